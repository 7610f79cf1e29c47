/*
 * Runs the memory game in ticks: it deals pairs of jewels into a grid of eggs, may show them all
 * for a while, then lets the player open eggs and collects two that match. UpdateF turns a frame
 * into ticks, and each tick animates places and eggs before it looks for a match and reads the
 * pointer. Choosing an egg only sets its opening, closing and glow state; Animate carries the
 * movement out over the following ticks.
 */
#include "screens/JewelMemory.h"

#include "framework/TickClock.h"
#include "platform/Utilities.h"
#include "shell/LevelRecord.h"
#include "shell/MusicSlot.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

struct EggDesign {
    int lastLevel;
    // Refers to the global pointer itself, so the constructor reads what it holds then, not what
    // it held when the table was built.
    PCImage*& picture;
    int relaxedTicks;
    int previewTicks; // how long every egg stands open at the start
};

// Must stay sorted by lastLevel, since the constructor stops at the first entry that reaches the
// level: 43 passes 25 and 41 and gets the third.
const std::array<EggDesign, 3> kDesigns{{
    {25, JEWEL_MEMORY_FABERGE_EGG1, 9000, 300},
    {41, JEWEL_MEMORY_FABERGE_EGG2, 8000, 200},
    {kLevelCount + 1, JEWEL_MEMORY_FABERGE_EGG3, 7000, 0},
}};

constexpr int kTicksLessPerMode = 1000;
constexpr int kPreviewClosingTicks = 30;
constexpr int kColumns = 5;
constexpr int kBrightestPairGlow = 164;

TickClock sClock;

// The glow climbs from 1 to 164 and sinks back to 0, one step a tick, then rests, because a glow
// of 0 is never raised here.
void Animate(FoundPair& place)
{
    place.mGrow = std::min(place.mGrow + 1, FoundPair::kFullyGrown);
    if (place.mGlowFading)
        place.mGlowFading = --place.mGlow > 0;
    else if (place.mGlow != 0)
        place.mGlowFading = ++place.mGlow == kBrightestPairGlow;
}

// Zero means at rest for both mOpen and mGlow, so opening or lighting an egg takes a first value
// above zero from elsewhere.
void Animate(MemoryEgg& egg)
{
    if (egg.mClosing) {
        egg.mOpen = std::max(egg.mOpen - 1, 0);
        egg.mClosing = egg.mOpen > 0;
    } else if (egg.mOpen != 0) {
        egg.mOpen = std::min(egg.mOpen + 1, MemoryEgg::kFullyOpen);
    }

    if (egg.mGlowFading) {
        egg.mGlow = std::max(egg.mGlow - 4, 0);
        egg.mGlowFading = egg.mGlow > 0;
    } else if (egg.mGlow != 0) {
        egg.mGlow = std::min(egg.mGlow + 8, 255);
    }

    egg.mDelay = std::max(egg.mDelay - 1, 0);
    if (egg.mDelay == 0)
        egg.mAppear = std::min(egg.mAppear + 1, MemoryEgg::kFullyGrown);
}

bool IsFullyOpen(const MemoryEgg& egg)
{
    return egg.mActive && egg.mOpen == MemoryEgg::kFullyOpen;
}

} // namespace

JewelMemory::JewelMemory(GameApp* app)
    : MiniGame(app, {.group = &sJewelMemoryResources,
                     .musicSlot = MUSIC_JEWEL_MEMORY,
                     .intro = 36,
                     .introBalloonY = 375,
                     .exitX = 0,
                     .exitY = 528,
                     .coinFlightTicks = 142})
{
    while (mLevel > kDesigns[mDesign - 1].lastLevel)
        ++mDesign;
    mEggPicture = kDesigns[mDesign - 1].picture;
    CreateMemoryGame();
    Begin();
}

void JewelMemory::CreateMemoryGame()
{
    // The third design in game mode 2 gets 7000 - 2000 = 5000 ticks.
    mTimeLimit = kDesigns[mDesign - 1].relaxedTicks - kTicksLessPerMode * mGameMode;

    // Each jewel goes into exactly two eggs. Until the last egg is filled some jewel has been
    // dealt fewer than two times, so the redraw can end.
    std::array<int, kPairCount> dealt{};
    for (int i = 0; i < 2 * kPairCount; ++i) {
        int jewel = Rand(kPairCount);
        while (dealt[jewel] == 2)
            jewel = Rand(kPairCount);
        ++dealt[jewel];
        mEggs[i].mJewel = jewel + kPairCount * (mDesign - 1);
        // Egg 7 falls in column 2 of row 1, at x 347 and y 184.
        mEggs[i].mBox = {149 + 99 * (i % kColumns), 77 + 107 * (i / kColumns), 92, 103};
        mEggs[i].mDelay = 7 * i;
    }

    constexpr int kPlacesPerSide = kPairCount / 2;
    for (int i = 0; i < kPairCount; ++i) {
        mPairs[i].mX = i < kPlacesPerSide ? 69 : 724;
        mPairs[i].mY = 129 + 80 * (i % kPlacesPerSide);
    }
}

Board* JewelMemory::UpdateF(float step)
{
    for (int ticks = sClock.NextFrame(); ticks > 0; --ticks)
        Update();
    UpdateEffects(step);
    return nullptr;
}

void JewelMemory::Update()
{
    BeginTick();
    if (ClockRuns() && mTick >= kGetReadyTicks) {
        DismissSign();
        mStarted = true;
        ++mTimeElapsed;
    }
    UpdateEnding();
    UpdateBalloon();
    UpdateMemoryGame();
    EndTick();
}

void JewelMemory::UpdateMemoryGame()
{
    for (FoundPair& place : mPairs) {
        if (place.mActive)
            Animate(place);
    }
    for (MemoryEgg& egg : mEggs) {
        if (egg.mActive)
            Animate(egg);
    }
    UpdatePreview();
    if (!CanPlay())
        return;

    // The last pair is collected further down, after this test, so the win comes on a later tick.
    if (std::all_of(mPairs.begin(), mPairs.end(), [](const FoundPair& place) { return place.mActive; }))
        Win();
    FindMatch();
    FollowPointer();
}

int JewelMemory::PreviewLength() const
{
    return kDesigns[mDesign - 1].previewTicks;
}

void JewelMemory::UpdatePreview()
{
    if (!mStarted)
        return;
    if (mPreviewTicks == 0) {
        mPreviewTicks = 1;
        for (MemoryEgg& egg : mEggs)
            egg.mOpen = PreviewLength() > 0 ? 1 : 0;
    }
    // With a length of 300 the eggs start closing when the count reaches 300, and it runs on to
    // 330, where the first test stops it; with 0 it stays at 1.
    if (PreviewIsOver() || ++mPreviewTicks != PreviewLength())
        return;
    for (MemoryEgg& egg : mEggs)
        egg.mClosing = true;
}

bool JewelMemory::PreviewIsOver() const
{
    // The count is 0 until the game has started, so this is false before then even for a design
    // without a preview.
    return mPreviewTicks >= (PreviewLength() > 0 ? PreviewLength() + kPreviewClosingTicks : 1);
}

// Also keeps FindMatch from collecting pairs that stand open during the preview.
bool JewelMemory::CanPlay() const
{
    return mTransitionState == TRANSITION_IDLE && !HasEnded() && PreviewIsOver();
}

// Two open eggs that differ simply stay open until the next choice.
void JewelMemory::FindMatch()
{
    const auto first = std::find_if(mEggs.begin(), mEggs.end(), IsFullyOpen);
    if (first == mEggs.end())
        return;
    const auto second = std::find_if(first + 1, mEggs.end(), [&first](const MemoryEgg& egg) {
        return IsFullyOpen(egg) && egg.mJewel == first->mJewel;
    });
    if (second != mEggs.end())
        CollectPair(*first, *second);
}

void JewelMemory::CollectPair(MemoryEgg& first, MemoryEgg& second)
{
    for (MemoryEgg* egg : {&second, &first}) {
        egg->mActive = false;
        PayForEgg(*egg);
    }

    // There are as many places as pairs, so a free one is left for every pair.
    FoundPair* place = &mPairs[Rand(kPairCount)];
    while (place->mActive)
        place = &mPairs[Rand(kPairCount)];
    place->mActive = true;
    place->mJewel = first.mJewel;
    place->mGlow = 1;
    BurstPlace(*place);
    PlaySound(SOUND_MINI_GAME_GOOD);
}

void JewelMemory::FollowPointer()
{
    constexpr int kFirstGlow = 32;

    for (MemoryEgg& egg : mEggs) {
        if (!egg.mActive)
            continue;
        if (!egg.mBox.Contains(mPointerX, mPointerY)) {
            egg.mGlowFading = egg.mGlow != 0;
        } else if (egg.mOpen == 0 || egg.mClosing) {
            // Animate raises only a glow above zero, so the first value is given here; a glow
            // already under way is kept.
            egg.mGlow = egg.mGlow == 0 ? kFirstGlow : egg.mGlow;
            egg.mGlowFading = false;
            if (mMouseDown.IsPressed())
                Choose(egg);
        }
    }
}

void JewelMemory::Choose(MemoryEgg& egg)
{
    const auto isOpen = [](const MemoryEgg& other) { return other.mActive && other.mOpen != 0; };
    // Eggs still closing count as open too, so a quick further choice also shuts the one opened
    // just before.
    if (std::count_if(mEggs.begin(), mEggs.end(), isOpen) >= 2) {
        for (MemoryEgg& other : mEggs)
            other.mClosing = isOpen(other);
    }
    // Has to follow the loop, which marks this egg as closing too if it was chosen while still
    // falling shut.
    egg.mClosing = false;
    egg.mGlowFading = true;
    egg.mOpen = 1;
    mMouseDown.Consume();
    PlaySound(SOUND_JEWEL_MEMORY_FABERGE_OPEN);
}
