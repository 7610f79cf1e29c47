// Every jewelry lies on the velvet of the board: none of its cells slips under the panels at the top, the coins or a
// button, where the player could neither see it whole nor be sure which of the two a touch would take.
#include "framework/AlphaButton.h"
#include "level/GameBoard.h"
#include "shell/GameApp.h"
#include "shell/Resources.h"
#include "support/Staging.h"

#include <gtest/gtest.h>

namespace {

struct Area {
    std::string name;
    int x, y, width, height;

    bool Meets(int left, int top, int w, int h) const
    {
        return left < x + width && x < left + w && top < y + height && y < top + h;
    }
};

std::vector<Area> PanelsAndButtons(const GameBoard& board)
{
    std::vector<Area> areas{
        {"the jewelry's value", 228, 86, 150, 38},
        {"the jewel case", 402, 0, 336, 123},
        {"the coin count", 729, 8, 60, 72},
        {"the progress meter", 152, 60, IMAGE_UI_PROGRESSBAR->GetWidth(), IMAGE_UI_PROGRESSBAR->GetHeight()},
    };
    const std::pair<const char*, const AlphaButton*> buttons[] = {
        {"Menu", board.mMenuButton},     {"feed", board.mFeedButton},     {"polisher", board.mPolisherButton},
        {"filler", board.mFillerButton}, {"carver", board.mCarverButton}, {"pointer", board.mPointerButton}};
    for (const auto& [name, button] : buttons)
        areas.push_back(
            {std::string("the ") + name + " button", button->mX, button->mY, button->mWidth, button->mHeight});
    return areas;
}

TEST(JewelryRoom, NoCellLiesUnderAPanelOrAButton)
{
    GameDriver game{{.drawEveryFrame = false}};
    game.Start();
    for (int level = 1; level <= kLevelCount; ++level) {
        GameBoard& board = StageLevel(level, GAME_MODE_NORMAL);
        ASSERT_TRUE(game.RunUntil([&] { return board.mIntroPhase == INTRO_OVER; }));
        const Grid& jewelry = board.mPuzzle;
        for (const Area& area : PanelsAndButtons(board)) {
            for (const Cell& cell : jewelry.FilledCells()) {
                const int x = jewelry.ScreenX(cell), y = jewelry.ScreenY(cell);
                if (area.Meets(x, y, cell.mWidth, cell.mHeight)) {
                    ADD_FAILURE() << "level " << level << ": cell " << jewelry.IndexOf(cell) << " at (" << x << ", "
                                  << y << ") lies under " << area.name;
                    break;
                }
            }
        }
    }
}

} // namespace
