/*
 * Shows a scroll with a checkbox and a short description for each game mode, and makes the boxes
 * act as a radio group. AddedToManager creates the controls, and Resize dereferences them, so it
 * has to come later. Touching a box changes only mChoice; Continue rolls the scroll up, and
 * RolledUp writes the choice into the map. The map is held by a plain pointer and must still exist
 * at that point.
 */
#include "screens/GameModeDialog.h"

#include "framework/AlphaButton.h"
#include "screens/GameMap.h"
#include "screens/common/Lettering.h"
#include "shell/GameMode.h"
#include "shell/Resources.h"
#include "shell/Widgets.h"

#include <array>

namespace {

struct ModeRow {
    int boxY;  // from the dialog's top
    int nameY; // from the box's top
    Tint color;
    std::array<const char*, 3> traits;
};

// Indexed by game mode, in the same order as the box ids that start at BOX_RELAXED. Resize,
// TickChosenBox and DrawContent all rely on that match.
constexpr std::array<ModeRow, kGameModeCount> kRows{{
    {160, 0, {31, 125, 31}, {"* No Time Limits", "* No Enemies", ""}},
    {250, 0, {31, 62, 125}, {"* Time Limits in Contests", "* Enemies", ""}},
    {340, -5, {125, 31, 36}, {"* Tough Time Limits in Contests", "* Strong Enemies", "* High Jewelry Value Goals"}},
}};

constexpr int kBoxX = 170;
constexpr int kTraitStep = 15;

} // namespace

GameModeDialog::GameModeDialog(GameMap* map, bool dim, bool fadeDim)
    : ScrollDialog(kBoardId, Size::Large, dim, fadeDim), mMap(map), mChoice(GAME_MODE_NORMAL)
{
    mButtons.SetDisabled(false);
    Show();
}

void GameModeDialog::AddedToManager()
{
    mContinueButton = AddDialogButton(mButtons, BUTTON_CONTINUE, "Continue");
    mRelaxedBox = AddCheckbox(mButtons, BOX_RELAXED);
    mNormalBox = AddCheckbox(mButtons, BOX_NORMAL);
    mIntenseBox = AddCheckbox(mButtons, BOX_INTENSE);
    TickChosenBox();
}

void GameModeDialog::Resize(int x, int y, int width, int height)
{
    ScrollDialog::Resize(x, y, width, height);
    mContinueButton->setPosition(x + (width - mContinueButton->mWidth) / 2, y + 405);
    for (int mode = 0; mode < kGameModeCount; ++mode)
        mButtons.GetButton(BOX_RELAXED + mode)->setPosition(x + kBoxX, y + kRows[mode].boxY);
}

void GameModeDialog::TouchBegan(int x, int y, unsigned)
{
    const int id = mButtons.TouchBegan(x, y, 0);
    AlphaButton* control = mButtons.GetButton(id);
    // Subtracting the first box id gives the mode, so BOX_INTENSE, 9, becomes 2. Continue is no
    // checkbox and falls through to nothing here.
    if (control && control->isCheckbox())
        CheckboxChecked(id - BOX_RELAXED, control->checked());
}

// Touching the ticked box leaves it ticked, so that there is always a choice.
void GameModeDialog::CheckboxChecked(int index, bool)
{
    mChoice = index;
    TickChosenBox();
    PlaySound(SOUND_RADIO_ON);
}

void GameModeDialog::TickChosenBox()
{
    // Sets every box, not just the touched one, which clears the previous choice and restores a
    // tick that the touch itself may have removed.
    for (int mode = 0; mode < kGameModeCount; ++mode)
        mButtons.GetButton(BOX_RELAXED + mode)->setChecked(mode == mChoice);
}

void GameModeDialog::ButtonDepress(int id)
{
    if (AcceptPress() && id == BUTTON_CONTINUE)
        RollUp();
}

void GameModeDialog::RolledUp()
{
    ScrollDialog::RolledUp();
    // The mode is stored before the start request is raised, so whoever acts on the request finds
    // the new mode in place.
    mMap->mGameMode = mChoice;
    mMap->mDialogOpen = false;
    mMap->mStartRequest = true;
}

void GameModeDialog::DrawContent(Graphics* g, int alpha)
{
    for (int mode = 0; mode < kGameModeCount; ++mode) {
        const ModeRow& row = kRows[mode];
        const int nameY = mY + row.boxY + row.nameY;
        g->SetFont(FONT_AURIOL14);
        SetInk(g, row.color, alpha);
        Write(g, kGameModeNames[mode], mX + kBoxX + 15, nameY);

        g->SetFont(FONT_AURIOL11);
        SetInk(g, kInk, alpha);
        // Traits start 20 below the name and follow 15 apart. In the last row the name is at 340 -
        // 5 = 335 from the dialog's top, and its traits at 355, 370 and 385.
        int traitY = nameY + 20;
        for (const char* trait : row.traits) {
            Write(g, trait, mX + kBoxX + 50, traitY);
            traitY += kTraitStep;
        }
    }
}

void GameModeDialog::DrawTitle(Graphics* g, int capY)
{
    g->SetFont(FONT_AURIOL12);
    Write(g, "Select Game Mode", mX + mWidth / 2 - 7, capY + 78, ALIGN_CENTER);
}
