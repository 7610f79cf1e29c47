// Every jewelry lies on the velvet of the board: none of its cells slips under the panels at the top, the coins or a
// button, where the player could neither see it whole nor be sure which of the two a touch would take.
#include "framework/AlphaButton.h"
#include "level/GameBoard.h"
#include "shell/GameApp.h"
#include "shell/Resources.h"
#include "support/Staging.h"

#include <functional>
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

// Checks every level in turn, staged in Normal mode and played past its intro, as the player first meets its jewelry.
void ForEveryLevelInPlay(GameDriver& game, const std::function<void(int level, GameBoard& board)>& check)
{
    for (int level = 1; level <= kLevelCount; ++level) {
        GameBoard& board = StageLevel(level, GAME_MODE_NORMAL);
        ASSERT_TRUE(game.RunUntil([&] { return board.mIntroPhase == INTRO_OVER; })) << "level " << level;
        check(level, board);
    }
}

TEST(JewelryRoom, NoCellLiesUnderAPanelOrAButton)
{
    GameDriver game{{.drawEveryFrame = false}};
    game.Start();
    ForEveryLevelInPlay(game, [&](int level, GameBoard& board) {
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
    });
}

struct Remark {
    const char* text;
    int size;
};
constexpr Remark kRemarks[]{
    {"Well Done!", BALLOON_SMALL},
    {"Ohh, you were doing great. Give it another try!", BALLOON_MEDIUM},
    {"Our jewelry is all messed up! At least I hope he'll stay away for a while.", BALLOON_MEDIUM_LARGE},
    {"A tip as long as the longest: it runs on and on about the tools and the pieces and the jewel case, so that it "
     "needs the largest picture.",
     BALLOON_NORMAL},
};

std::vector<BRRect> AreasOf(const Balloon& balloon)
{
    return {{balloon.mBalloonX, balloon.mBalloonY, balloon.mImage->GetWidth(), balloon.mImage->GetHeight()},
            {balloon.mPointerX, balloon.mPointerY, BALLON_POINTERS->GetCelWidth(0), BALLON_POINTERS->GetCelHeight(0)}};
}

// Pim's remarks come while the player goes on: after an enemy, at a level's end, as tips.
TEST(JewelryRoom, PimsRemarksLeaveTheButtonsFreeAndTheJewelryWhereTheyCan)
{
    GameDriver game{{.drawEveryFrame = false}};
    game.Start();
    ForEveryLevelInPlay(game, [&](int level, GameBoard& board) {
        for (const Remark& remark : kRemarks) {
            board.AddFairyBalloon(remark.text, 0, BALLOON_BELOW_LEFT, true);
            ASSERT_EQ(board.mBalloon->mSize, remark.size) << remark.text;
            for (const BRRect& part : AreasOf(*board.mBalloon)) {
                for (const Area& area : PanelsAndButtons(board)) {
                    const bool covers = area.Meets(part.x, part.y, part.width, part.height);
                    EXPECT_FALSE(covers && area.name.ends_with("button"))
                        << "level " << level << ": \"" << remark.text << "\" covers " << area.name;
                }
            }
        }
    });

    // Where the jewelry leaves room beside her, a remark takes it, and no cell is hidden.
    const std::pair<int, Remark> roomy[]{{26, kRemarks[1]}, {50, kRemarks[1]}, {21, kRemarks[0]}};
    for (const auto& [level, remark] : roomy) {
        GameBoard& board = StageLevel(level, GAME_MODE_NORMAL);
        ASSERT_TRUE(game.RunUntil([&] { return board.mIntroPhase == INTRO_OVER; }));
        board.AddFairyBalloon(remark.text, 0, BALLOON_BELOW_LEFT, true);
        const BRRect picture = AreasOf(*board.mBalloon)[0];
        const Area balloon{"the balloon", picture.x, picture.y, picture.width, picture.height};
        const Grid& jewelry = board.mPuzzle;
        for (const Cell& cell : jewelry.FilledCells()) {
            const bool hidden = balloon.Meets(jewelry.ScreenX(cell), jewelry.ScreenY(cell), cell.mWidth, cell.mHeight);
            EXPECT_FALSE(hidden) << "level " << level << ": cell " << jewelry.IndexOf(cell) << " under \""
                                 << remark.text << "\"";
        }
    }
}

} // namespace
