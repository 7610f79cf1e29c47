// The design studio's controls: its brushes, its five slots and the windows of pictures and crown jewels.
#include "level/GameBoard.h"

#include "framework/PCImage.h"
#include "framework/Transition.h"
#include "level/Jewels.h"
#include "level/Layout.h"
#include "platform/Utilities.h"
#include "shell/GameApp.h"
#include "shell/Resources.h"
#include "shell/StandardDialog.h"

#include <algorithm>

namespace {

// Runs the design studio's controls, from filling its slots and brushes to starting a new design.
// Each UpdateStudio lets a held piece follow the mouse or be set down, or else lets the open
// window, the tool or the brush act, and only then looks at the brush and slot buttons. The
// picture and crown jewel brushes paint nothing themselves: they open a window, and a pick there
// puts a piece in the player's hand. mDesignBrush and mDesignSlot count from 1 and use 0 for none,
// while the arrays behind them count from 0.
struct BrushInfo {
    const char* name;
    int value;
    int valuePerNumber = 0;
};
// The order matters: painting adds a gem brush's index to GEM_GOLD, and unlocks and screen
// positions use the same index. The value shown is value + valuePerNumber * number, so crown jewel
// 3 shows 400 + 100 * 3 = 700.
constexpr std::array<BrushInfo, PlayerProfile::kBrushCount> kBrushes{{
    {"Gold", 10},
    {"Amethyst", 20},
    {"Emerald", 30},
    {"Sapphire", 40},
    {"Ruby", 50},
    {"Moonstone", 60},
    {"Diamond", 70},
    {"Picture", 0, 250},
    {"Pearl", 100},
    {"Crown Jewel", 400, 100},
}};

// Places run row by row from `first`, 55 apart across and 48 down. In the picture window, index 5
// falls in column 1 of row 1, at x 464 + 55 = 519 and y 393 + 48 = 441.
struct WindowLayout {
    int places;
    int columns;
    Point first;
    BRRect area; // a press outside closes the window
};
constexpr WindowLayout kPictureWindow{PlayerProfile::kPictureCount, 4, {464, 393}, {420, 420, 310, 80}};
constexpr WindowLayout kCrownJewelWindow{PlayerProfile::kCrownJewelCount, 6, {442, 250}, {420, 230, 360, 270}};

constexpr int kEndlessCarverUses = 1000000;
constexpr int kStudioHint = 59;
constexpr int kStudioHelpText = 84;
constexpr int kBrightestBrushGlow = 65;

// Moves the glow by one step: from 1 up to 65 and back takes 128 calls. A brush asked to stop
// first fades down to 0 and then rests, since UpdateBrushButtons calls this only for a glow other
// than 0.
void Pulse(DesignBrush& brush)
{
    if (brush.mGlowRising) {
        brush.mGlowRising = ++brush.mGlow < kBrightestBrushGlow;
    } else if (--brush.mGlow <= 1) {
        brush.mGlowRising = !brush.mGlowStop;
        brush.mGlow = brush.mGlowStop ? 0 : 1;
        brush.mGlowStop = false;
    }
}

} // namespace

void GameBoard::OpenStudio()
{
    LoadJewelryDesignResources();
    mBackground = IMAGE_JEWELRY_DESIGN;
    mCarverUses = kEndlessCarverUses;
    for (int i = 0; i < PlayerProfile::kDesignCount; ++i) {
        mDesignSlots[i] = {.mUsed = Profile().mDesignUsed[i],
                           .mRect = {mDesignJewelriesX[i] - 50, mDesignJewelriesY[i] - 33, 100, 66}};
        if (!mDesignSlots[i].mUsed)
            continue;
        // A later used slot overrides an earlier one, so with slots 0 and 3 in use the studio
        // opens slot 4, counted from 1.
        mDesignSlot = i + 1;
        const std::string name = FormatString("designjewelrythumbkzt%d%d.png", Profile().mSaveSlot, i);
        // A slot whose picture cannot be read is still used and can be opened; it just gets no new
        // thumbnail.
        if (auto thumb = std::make_unique<PCImage>(FOLDER_DATA, name.c_str(), 0, false); thumb->IsValid())
            mDesignThumbs[i] = std::move(thumb);
    }
    mDesignSlot != 0 ? OpenDesign() : ResetLevel();

    // The gold brush needs no unlocking, so there is something to paint with from the start.
    for (int i = 0; i < PlayerProfile::kBrushCount; ++i)
        mDesignBrushes[i] = {.mActive = i == 0 || Profile().mBrushUnlocked[i],
                             .mRect = {mDesignBrushX[i] - 20, mDesignBrushY[i] - 20, 40, 40}};
    // Must follow the loop, which would otherwise overwrite the chosen brush's selection and glow.
    ChooseBrush(0);
}

// A design that cannot be read has already been replaced by an empty one.
void GameBoard::OpenDesign()
{
    if (LoadLevel())
        Reset(false);
}

// Shows the help only while the profile counts no showing of this hint.
void GameBoard::ShowStudioHelp()
{
    if (Profile().mHints[kStudioHint] != 0)
        return;
    RaiseFairyBalloon(BALLOON_WIDE, PORTRAIT_FAIRY,
                      {.text = mApp->mTutorialText[kStudioHelpText],
                       .pause = 50,
                       .hasOk = true,
                       .x = 600,
                       .y = 340,
                       .side = BALLOON_NO_POINTER});
    MarkHintShown(kStudioHint);
}

void GameBoard::UpdateStudio()
{
    if (IsFree() && mPieceHeld) {
        // Has to run before the piece is set down, because it marks the cells that
        // DesignAddPieceToPuzzle fills.
        DesignMouseOverUpate();
        if (IsPressed())
            DesignAddPieceToPuzzle(PieceCheckUpdate());
    } else if (IsFree()) {
        UseStudioTool();
    }
    // An open balloon holds back the brush and slot buttons, but not the tool work above.
    if (mBalloon) {
        mBalloon->update();
    } else {
        UpdateBrushButtons();
        UpdateJewelryButtons();
    }
    PuzzleUpdate();
    JewelryGlowUpdate();
    JewelrySparklesUpdate();
    JewelryValueUpdate();
}

void GameBoard::UseStudioTool()
{
    // Comes before painting: a press outside the window drops the brush, so that same press cannot
    // paint.
    if (mDesignWindow != DESIGN_WINDOW_NONE)
        UpdateDesignWindow();
    if (mMagicTool == TOOL_CARVER || mPressSecondary)
        MagicToolPuzzle();
    else if (mDesignBrush != 0)
        JewelryDesign();
    // The secondary press also puts the tool away, but only after MagicToolPuzzle has had its turn
    // with it.
    if (mMagicTool != TOOL_POINTER && (mPressSecondary || mPressSecondaryDouble)) {
        mMagicTool = TOOL_POINTER;
        mPressSecondary = mPressSecondaryDouble = false;
    }
}

void GameBoard::UpdateBrushButtons()
{
    for (int i = 0; i < PlayerProfile::kBrushCount; ++i) {
        DesignBrush& brush = mDesignBrushes[i];
        if (brush.mActive && !mPieceHeld && !mDialogOpen) {
            brush.mHover = brush.mRect.Contains(mMouseX, mMouseY);
            if (brush.mHover && IsPressed())
                ChooseBrush(i);
        }
        // Stands outside the test above, so glows go on rising and fading while a piece is held or
        // a dialog is open.
        if (brush.mGlow != 0)
            Pulse(brush);
    }
}

// Drops the old brush first, which asks every glow to stop; the chosen brush must then take that
// request back.
void GameBoard::ChooseBrush(int index)
{
    DropBrush();
    DesignBrush& brush = mDesignBrushes[index];
    brush.mSelected = brush.mGlowRising = true;
    brush.mGlowStop = false;
    brush.mGlow = 1;
    mDesignBrush = index + 1;
    mMagicTool = TOOL_POINTER;
    TakePress();
    ShowInfo(kBrushes[index].name, kBrushes[index].value + kBrushes[index].valuePerNumber * brush.mNumber);
    if (index == kPictureBrush)
        OpenDesignWindow(DESIGN_WINDOW_PICTURES, Profile().mPicturesUnlocked);
    else if (index == kCrownJewelBrush)
        OpenDesignWindow(DESIGN_WINDOW_CROWN_JEWELS, Profile().mCrownJewelsUnlocked);
}

void GameBoard::DropBrush()
{
    mDesignBrush = 0;
    for (DesignBrush& brush : mDesignBrushes) {
        // The glow itself is left alone here, so that Pulse can fade it out instead of cutting it
        // off.
        brush.mSelected = brush.mGlowRising = false;
        brush.mGlowStop = true;
    }
    ClearInfo();
}

void GameBoard::OpenDesignWindow(int window, int unlocked)
{
    const WindowLayout& layout = window == DESIGN_WINDOW_PICTURES ? kPictureWindow : kCrownJewelWindow;
    mDesignWindow = window;
    // The two windows differ in size and UpdateDesignWindow tests the whole array, so places left
    // from the larger one must not stay active.
    mWindowSlots = {};
    for (int i = 0; i < layout.places; ++i)
        mWindowSlots[i] = {
            .mActive = i < unlocked,
            .mRect = {layout.first.x + 55 * (i % layout.columns), layout.first.y + 48 * (i / layout.columns), 51, 44}};
}

void GameBoard::CloseDesignWindow()
{
    // With no window open the brush is kept, so closing is harmless to a brush that paints.
    if (mDesignWindow != DESIGN_WINDOW_NONE)
        DropBrush();
    mDesignWindow = DESIGN_WINDOW_NONE;
}

void GameBoard::UpdateDesignWindow()
{
    for (int i = 0; i < std::ssize(mWindowSlots); ++i) {
        DesignWindowSlot& place = mWindowSlots[i];
        place.mHover = place.mActive && place.mRect.Contains(mMouseX, mMouseY);
        // A successful pick clears all the places, so the rest of the loop finds none active and
        // one press takes one piece.
        if (place.mHover && IsPressed())
            PickFromWindow(i);
    }
    const WindowLayout& layout = mDesignWindow == DESIGN_WINDOW_PICTURES ? kPictureWindow : kCrownJewelWindow;
    // The press is not taken here, so one on a brush button outside the area can close the window
    // and then choose that brush in the same update.
    if (IsPressed() && !layout.area.Contains(mMouseX, mMouseY))
        CloseDesignWindow();
}

void GameBoard::PickFromWindow(int place)
{
    Grid* piece = TakeFreePiece();
    // With no piece free, the window stays open and the brush stays chosen.
    if (!piece)
        return;
    const bool isPicture = mDesignWindow == DESIGN_WINDOW_PICTURES;
    piece->SetSpecialPiece(isPicture ? SPECIAL_PICTURE : SPECIAL_CROWN_JEWEL,
                           place + (isPicture ? 1 : kFirstCrownJewel), 0);
    piece->mActive = piece->mHeld = piece->mHighlighted = mPieceHeld = true;
    CentreOn(*piece, mMouseX, mMouseY);
    ShowInfo(piece->mName, piece->mValue);
    // Kept from 1, as the brush's value and picture expect; place 0 becomes number 1.
    mDesignBrushes[isPicture ? kPictureBrush : kCrownJewelBrush].mNumber = place + 1;
    mWindowSlots = {};
    // Set directly, since CloseDesignWindow would also drop the brush that the piece came from.
    mDesignWindow = DESIGN_WINDOW_NONE;
    TakePress();
}

void GameBoard::UpdateJewelryButtons()
{
    for (int i = 0; i < PlayerProfile::kDesignCount && !mPieceHeld && !mDialogOpen; ++i) {
        DesignSlot& slot = mDesignSlots[i];
        slot.mHover = slot.mRect.Contains(mMouseX, mMouseY);
        if (!slot.mHover || !IsPressed())
            continue;
        TakePress();
        for (DesignSlot& other : mDesignSlots)
            other.mSelected = &other == &slot;
        // An empty slot asks for a shape just as the clear button does. It is already selected,
        // which is how StartNewDesign finds it after the answer.
        if (slot.mUsed) {
            mDesignSlot = i + 1;
            OpenDesign();
        } else {
            PressStudioButton(GAME_BUTTON_CLEAR);
        }
    }
}

void GameBoard::PressStudioButton(int id)
{
    if (id == GAME_BUTTON_GRID)
        mShowDesignGrid = !mShowDesignGrid;
    // The grid button ends here, so switching the lattice leaves the window, brush and tool as
    // they are.
    if (id != GAME_BUTTON_MENU && id != GAME_BUTTON_CLEAR && id != GAME_BUTTON_SAVE)
        return;
    CloseDesignWindow();
    // Saving lets go of the brush even with no pick window open; nothing is written then.
    if (id == GAME_BUTTON_SAVE)
        DropBrush();
    mMagicTool = TOOL_POINTER;
    if (id == GAME_BUTTON_MENU) {
        StartTransitionOut();
    } else if (id == GAME_BUTTON_CLEAR) {
        mDialogOpen = true;
        StandardDialog::Show(kNewJewelryDialog, this, "New Jewelry", "Choose shape of jewels.", "Diamond", "Triangle");
    }
}

void GameBoard::StartNewDesign(int gridType)
{
    // With no slot selected, the new design takes the place of the current one and mDesignSlot is
    // unchanged.
    const auto selected = std::ranges::find(mDesignSlots, true, &DesignSlot::mSelected);
    if (selected != mDesignSlots.end())
        mDesignSlot = static_cast<int>(selected - mDesignSlots.begin()) + 1;
    mGridType = gridType;
    ResetLevel();
}
