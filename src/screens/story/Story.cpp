// Which page is told, and what a tap or Continue does on it.
#include "screens/Story.h"

#include "framework/AlphaButton.h"
#include "framework/PCImage.h"
#include "framework/TickClock.h"
#include "level/PowerUp.h"
#include "platform/Utilities.h"
#include "screens/HighScores.h"
#include "screens/common/Journey.h"
#include "screens/common/Lettering.h"
#include "shell/GameApp.h"
#include "shell/Resources.h"
#include "shell/Widgets.h"

#include <algorithm>
#include <utility>

namespace {

// Pages without a button move on by themselves.
constexpr int kCardTicks = 1500;
constexpr int kLetteringTicks = 2000;

constexpr float kCardFadeSpeed = 1.5f;
constexpr float kBrightEnoughToSkip = 164;

TickClock sClock;

} // namespace

Story::Story(GameApp* app, int index, int value) : Screen(app), mIndex(index)
{
    if (index == STORY_MINI_GAME) {
        mMiniGameKind = value;
        mTextPicture = Rand(kMiniGameLetterings);
    } else {
        mOutcome = value;
    }
    // First, because without a journey there is nothing to tell but the opening.
    LoadGame();
    TakeResources();
    BuildCelAnimation(mGoldDustAnimation, IMAGE_PARTICLE_GOLDDUST, 5, Playback::Looped);
    if (mIndex != STORY_MINI_GAME)
        LoadStory();
    AddedToManager();
    StartFadeIn();
}

Story::~Story()
{
    mApp->UnloadMusic(MUSIC_WEDDING);
    mApp->UnloadMusic(MUSIC_ROYAL_MAIL);
    if (mIndex == STORY_MINI_GAME)
        mApp->UnloadMusic(MUSIC_MAP); // the map left it playing
}

void Story::LoadGame()
{
    const std::optional<SavedGame> saved = LoadJourney(Profile());
    if (!saved)
        mIndex = STORY_OPENING;
    const SavedGame journey = saved.value_or(FreshJourney(Profile()));
    mLevel = journey.mLevel;
    mScore = journey.mScore;
    mName = journey.mPlayerName;
    mMedals = journey.mMedals;
    mGameMode = journey.mGameMode;
    mBestValues = journey.mLevelBest;
    if (mIndex == STORY_FINALE)
        LoadJewelryPictures();
}

void Story::TakeResources()
{
    if (mIndex == STORY_MINI_GAME) {
        Hold(sMiniGameResources);
        return;
    }
    Hold(sScrollResources);
    mApp->LoadMusic(MUSIC_ROYAL_MAIL, "music/royalmail.ogg");

    if (mIndex == STORY_OPENING) {
        Hold(sBackgroundStoryResources);
        mApp->LoadMusic(MUSIC_OPENING_STORY, "music/bgstory.ogg");
        mApp->FadeInMusic(MUSIC_OPENING_STORY, -1, kMusicSlowFadeInRate);
    } else if (mIndex == STORY_FINALE) {
        Hold(sEntranceCastleResources);
        Hold(sWeddingResources);
        mApp->LoadMusic(MUSIC_WEDDING, "music/wedding.ogg");
    } else if (mIndex == STORY_CASTLE_ANNOUNCEMENT) {
        Hold(sEntranceCastleResources);
    } else {
        Hold(IsResult(mIndex) ? sLeaveVillageResources : sEntranceVillageResources);
    }
}

void Story::LoadStory()
{
    StoryText text = ReadStoryText({.index = mIndex,
                                    .page = mPage,
                                    .won = mOutcome == CONTEST_WON,
                                    .relaxed = mGameMode == GAME_MODE_RELAXED,
                                    .medals = mMedals,
                                    .playerName = UTF8ToExtendedASCII(mName.c_str())});
    mHeadings = std::move(text.headings);
    mBody = std::move(text.body);
    if (mIndex != STORY_OPENING && !IsWedding())
        PlaySound(IsResult(mIndex) ? SOUND_ROYAL_FANFARE2 : SOUND_ROYAL_FANFARE);
}

bool Story::IsOpening(int page) const
{
    return mIndex == STORY_OPENING && mPage == page;
}

bool Story::IsFinaleResult() const
{
    return mIndex == STORY_FINALE && mPage < kWeddingPage;
}

bool Story::IsWedding() const
{
    return mIndex == STORY_FINALE && mPage >= kWeddingPage;
}

void Story::AddedToManager()
{
    AddButtons();
}

void Story::AddButtons()
{
    if (!mContinueButton)
        InitButtons();
}

// The button is drawn with its scroll, so that it is clipped and fades with it.
void Story::InitButtons()
{
    mContinueButton = AddLargeButton(mButtons, kContinueButtonId, "Continue", 302, 438);
    mContinueButton->setLetManagerDraw(false);
}

Board* Story::UpdateF(float step)
{
    for (int ticks = sClock.NextFrame(); ticks > 0; --ticks)
        Update();
    Animate(step);
    return nullptr;
}

void Story::Update()
{
    Transition();
    ++mTick;
    ++mPageTicks;
    if (mMouseDown.IsPressed() || mPageTicks > kCardTicks)
        HandleTapOrTimeout();
    UISparklesUpdate();
}

void Story::MouseDown(int, int, int code)
{
    mMouseDown.Press(code);
}

void Story::MouseUp(int, int, int code)
{
    mMouseDown.Release(code);
}

void Story::HandleTapOrTimeout()
{
    const bool tapped = mMouseDown.IsPressed();
    const bool bright = mFade > kBrightEnoughToSkip;

    if (IsFinaleResult() && mCastleTint > 0) {
        FadeToNextPage(kCardFadeSpeed);
    } else if (mIndex == STORY_MINI_GAME) {
        if (mFade <= 128 || !mFadingIn || IsLeaving())
            return;
        FadeToNextPage(kCardFadeSpeed);
        StartTransitionOut();
    } else if (IsOpening(kLetteringPage)) {
        if (!bright || (!tapped && mPageTicks < kLetteringTicks))
            return;
        OpenProclamation();
    } else {
        const bool unrolling = mScrollScale > 0.5f && mUnroll < kUnrollReadable && !mClosing && !IsWedding();
        if (!tapped || !bright || !unrolling)
            return;
        SkipScrollOpening();
    }
    mMouseDown.Consume();
}

void Story::ButtonDepress(int id)
{
    if (IsLeaving() || id != kContinueButtonId)
        return;
    PlaySound(SOUND_MOUSE_CLICK);
    mContinueButton->mHitEnabled = false;

    if ((mIndex == STORY_OPENING && mPage < kDeparturePage) || (IsWedding() && mPage < kFarewellPage)) {
        TurnPage();
    } else if (IsOpening(kDeparturePage)) {
        FadeToNextPage(2);
        mApp->FadeOutMusic(MUSIC_OPENING_STORY);
        PlaySound(SOUND_HORSE_RIDING);
        mPageTicks = 0;
    } else if (IsFinaleResult()) {
        ShowWeddingCard();
        mPageTicks = 0;
    } else {
        StartTransitionOut();
    }
}

void Story::StartTransitionOut()
{
    mLeaveId = kContinueButtonId;
    mApp->FadeOutMusic(MUSIC_LEVEL); // any slot stops whichever track plays
    mContinueButton->mHitEnabled = false;
    StartFadeOut(mIndex == STORY_MINI_GAME || IsAnnouncement(mIndex) ? Cover::Black : Cover::Glitter);
}

void Story::Transition()
{
    if (!PollCovered() || std::exchange(mLeaveId, 0) != kContinueButtonId)
        return;
    if (mIndex == STORY_OPENING)
        mApp->StoryToMap(true, CONTEST_NONE);
    else if (mIndex == STORY_MINI_GAME && mMiniGameKind == MINI_GAME_HIDDEN_JEWELS)
        mApp->StoryToHiddenJewels();
    else if (mIndex == STORY_MINI_GAME)
        mApp->StoryToJewelMemory();
    else if (IsAnnouncement(mIndex))
        mApp->StoryToBoard();
    else if (mIndex == STORY_FINALE)
        LeaveFinale();
    else
        mApp->StoryToMap(false, mOutcome);
}

void Story::LeaveFinale()
{
    if (mScore < mApp->mHiscores[mGameMode].back().mScore)
        mApp->StoryToMap(false, CONTEST_NONE);
    else
        mApp->StoryToHighScores(HIGH_SCORES_AFTER_FINALE, mScore, mGameMode, mMedals, std::min(mLevel, kLevelCount));
}
