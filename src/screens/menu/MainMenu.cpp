/*
 * Runs the title screen: its buttons, its popups and the way out to other screens. UpdateF turns
 * frame time into whole ticks for Update and passes the raw step to the smooth motion in Animate.
 * Leaving takes two stages: LeaveFor stores an action and starts the cover, and Transition carries
 * the action out once PollCovered reports the screen hidden. While a rating prompt is pending,
 * touches and the back button are ignored.
 */
#include "screens/MainMenu.h"

#include "framework/AlphaButton.h"
#include "framework/PCImage.h"
#include "framework/TickClock.h"
#include "platform/BuildSettings.h"
#include "platform/DeviceBridge.h"
#include "platform/RateManager.h"
#include "screens/HelpDialog.h"
#include "screens/HighScores.h"
#include "screens/OptionsDialog.h"
#include "shell/GameApp.h"
#include "shell/OMTransition.h"
#include "shell/Resources.h"
#include "shell/StandardDialog.h"
#include "shell/Widgets.h"

#include <utility>

namespace {

// Marks the quit question, so that standardDialogClosed can tell its answer from those of other
// dialogs.
constexpr int kQuitQuestionId = 7;
constexpr float kRatePromptDelay = 100;

// Belongs to the file and not to a menu object, so a menu built later carries on with the same
// clock.
TickClock sClock;

AlphaButton* AddLinkButton(AlphaButtonManager& buttons, int id, PCImage* picture, int x, int y)
{
    AlphaButton* button = AddPictureButton(buttons, id, picture, x, y);
    button->setCel(BUTTON_STATE_NORMAL, 0, true);
    button->setPressedOffset(2, 2);
    return button;
}

} // namespace

MainMenu::MainMenu(GameApp* app) : Screen(app)
{
    mMovesWhileCovered = true;
    // The rate manager is updated before it is asked whether the prompt is due, so the answer
    // takes this visit into account.
    RateManager::Update();
    mRatePending = RateManager::TimeForDialog();
    mRateDelay = mRatePending ? kRatePromptDelay : 0;

    // The pictures are held before the animations and buttons are built from them; InitButtons
    // already needs their widths.
    Hold(sMainMenuResources);
    InitParticleAnimations();
    AddedToManager();
    StartMusic(MUSIC_MAIN_MENU, "music/mainmenu.ogg");
    StartFadeIn();
}

MainMenu::~MainMenu()
{
    mApp->UnloadMusic(MUSIC_MAIN_MENU);
}

void MainMenu::AddedToManager()
{
    InitButtons();
}

void MainMenu::InitButtons()
{
    // Centres a picture 3 to the right of mFrameX. With mFrameX at 400, a picture 200 wide gets
    // its left edge at 303.
    const auto addToColumn = [this](int id, PCImage* picture, int y) {
        return AddPictureButton(mButtons, id, picture, static_cast<int>(mFrameX + 3) - picture->GetWidth() / 2, y);
    };
    // The picture is chosen when the buttons are built, whereas Transition reads the flag again
    // when the screen is left.
    PCImage* journey = Profile().mJourneyStarted ? MAINMENU_CONTINUE_JOURNEY : MAINMENU_START_JOURNEY;
    mJourneyButton = addToColumn(BUTTON_JOURNEY, journey, 247);
    // The welcome line reaches this far into the journey button's picture, whose face lies below it: a touch on the
    // greeting is not a press.
    constexpr int kWelcomeReach = 13;
    mJourneyButton->setPadding(0, kWelcomeReach, 0, 0);
    mHighScoresButton = addToColumn(BUTTON_HIGH_SCORES, MAINMENU_HIGH_SCORES, 327);
    mOptionsButton = addToColumn(BUTTON_OPTIONS, MAINMENU_OPTIONS, 367);
    mHowToPlayButton = addToColumn(BUTTON_HOW_TO_PLAY, MAINMENU_HOW_TO_PLAY, 407);
    mStudioButton = AddLinkButton(mButtons, BUTTON_STUDIO, MAINMENU_BRINDEL_BUTTON, 432, 514);
    mShareButton = AddLinkButton(mButtons, BUTTON_SHARE, MAINMENU_SHARE_BUTTON, 622, 514);
}

Board* MainMenu::UpdateF(float step)
{
    // A frame may owe no tick, one or several; the loop runs them all before the motion is
    // advanced by the frame's step.
    for (int ticks = sClock.NextFrame(); ticks > 0; --ticks)
        Update();
    if (!ShowDueRatePrompt(step))
        Animate(step);
    return nullptr;
}

// The screen stays alive under its dialogs and under the consent flow.
void MainMenu::UpdateIdleF(float step)
{
    UpdateF(step);
}

void MainMenu::Update()
{
    Transition();
    ++mTick;
    EmitParticles();
}

// Acts on a stored action when the cover is complete. The exchange empties mAction first, so one
// press cannot change screens twice.
void MainMenu::Transition()
{
    if (!PollCovered())
        return;
    switch (std::exchange(mAction, BUTTON_NONE)) {
    case BUTTON_JOURNEY:
        if (Profile().mJourneyStarted)
            mApp->MainMenuToMap();
        else
            mApp->MainMenuToStory();
        break;
    case BUTTON_DESIGN:
        mApp->MainMenuToBoard();
        break;
    case BUTTON_HIGH_SCORES:
        mApp->MainMenuToHighScores(HIGH_SCORES_FROM_TITLE, 0, 0, 0, 0);
        break;
    case BUTTON_QUIT:
        CloseApp();
        break;
    }
}

// Counts the delay down only while this menu is the top board, so time spent under a dialog does
// not count. With steps of 1, the delay of 100 reaches 0 on the hundredth frame and passes the
// test on the next. If input is not being taken then, the prompt stays pending and is tried again
// on later frames.
bool MainMenu::ShowDueRatePrompt(float step)
{
    if (!mRatePending || GetTopBoard() != this)
        return false;
    mRateDelay -= step;
    if (mRateDelay >= 0 || !TakesInput())
        return false;
    // Cleared before the dialog opens: this makes the prompt appear once and lets touches through
    // again.
    mRatePending = false;
    RateManager::ShowNativeDialog(
        "Rate Ormalis", "If you enjoy playing Ormalis, please support us by rating it!\nThanks for your support!",
        STORE_RATING_URL, RateManager::ShouldHaveNoButton());
    return true;
}

// Touches are dropped from construction until the prompt has been shown, so no button press can
// start a screen change ahead of it. TouchMoved and TouchEnded must keep the same test, or a
// button would see part of a touch.
void MainMenu::TouchBegan(int x, int y, unsigned touchId)
{
    if (!mRatePending)
        Screen::TouchBegan(x, y, touchId);
}

void MainMenu::TouchMoved(int x, int y, unsigned touchId)
{
    if (!mRatePending)
        Screen::TouchMoved(x, y, touchId);
}

void MainMenu::TouchEnded(int x, int y, unsigned touchId)
{
    if (!mRatePending)
        Screen::TouchEnded(x, y, touchId);
}

void MainMenu::ButtonDepress(int id)
{
    // A second press during the cover would overwrite mAction and change the destination.
    if (IsLeaving())
        return;
    PlaySound(SOUND_MOUSE_CLICK);
    switch (id) {
    case BUTTON_JOURNEY:
        StartJourney();
        break;
    case BUTTON_DESIGN:
    case BUTTON_HIGH_SCORES:
        LeaveFor(id, Cover::Glitter);
        break;
    case BUTTON_OPTIONS:
        ShowPopup(new OptionsDialog(OptionsDialog::kBoardId, this, this, true, true, "Options"));
        break;
    case BUTTON_HOW_TO_PLAY:
        ShowPopup(new HelpDialog(this, true, true));
        break;
    case BUTTON_QUIT:
        StandardDialog::Show(kQuitQuestionId, this, "Quit Game", "Are you sure you want to leave\nOrmalis?", "Yes",
                             "No");
        break;
    case BUTTON_STUDIO:
        OpenURL(STUDIO_PAGE_URL);
        break;
    case BUTTON_SHARE:
        Share("Ormalis", STORE_PAGE_URL);
        break;
    }
}

// A player without a name is asked for one first. InputEnded stores the name but does not start
// the journey, which takes another press. A new journey leaves under black for the story, a
// running one under glitter for the map.
void MainMenu::StartJourney()
{
    if (Profile().mName[0] == '\0')
        ShowInputDialog(this, 0, "Please enter your name", "");
    else
        LeaveFor(BUTTON_JOURNEY, Profile().mJourneyStarted ? Cover::Glitter : Cover::Black);
}

void MainMenu::LeaveFor(int action, Cover cover)
{
    mAction = action;
    StartLeaving(MUSIC_MAIN_MENU, cover);
}

void MainMenu::InputEnded(int, const char* text)
{
    // A missing or empty text leaves the profile as it was, so the next press on the journey
    // button asks again.
    if (!text || text[0] == '\0')
        return;
    Profile().setName(text);
    mApp->saveProfiles();
}

void MainMenu::standardDialogClosed(Board* dialog, int result)
{
    if (dialog->mBoardId != kQuitQuestionId || result != 1)
        return;
    // Set before LeaveFor, which starts the transition this flag applies to.
    mApp->mTransition->mSilent = true;
    LeaveFor(BUTTON_QUIT, Cover::Glitter);
}

void MainMenu::BackButtonPressed()
{
    if (!mRatePending && TakesInput())
        CloseApp();
}
