// The jewel case: storing pieces, taking them out, and the scrolls that are used from it.
#include "level/GameBoard.h"

#include "engine/Log.h"
#include "level/Jewels.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

constexpr int kLongestHighlight = 11;
constexpr Point kScrollMiddle{19, 29};

constexpr int kGoldenEyeFlight = 350;
constexpr int kGoldenEyeSoundAt = 140;
constexpr int kGoldenEyeTicks = 30000;
// From this many ticks down, a new golden eye scroll may be used although the old eye is still
// open.
constexpr int kGoldenEyeNearlyOver = 500;
constexpr int kFirstWaveTicks = 250;
constexpr int kPolisherSoundAt = 125;
constexpr int kSecondWaveTicks = 150;
constexpr int kFirstWaveFromX = 301;
// Far enough to the left that no piece on the belt is left out of the second wave.
constexpr int kWholeBelt = -100000;

void Seat(Grid& piece, const JewelCaseSlot& slot, int shiftY)
{
    constexpr int kSide = RecordedPicture::kSlotWidth;
    // Centres the piece in the square, then moves it 10 to the left. A piece larger than the
    // square gives a negative margin and sticks out evenly on both sides before that shift.
    piece.SetPosition(slot.mRect.x + (kSide - piece.mWidth) / 2 - 10,
                      slot.mRect.y + (kSide - piece.mHeight) / 2 + shiftY);
}

// Where the place's picture shows the scroll, which is where its effects start.
void SeatScroll(Grid& scroll, const JewelCaseSlot& slot, int place)
{
    Seat(scroll, slot, place < kJewelCaseColumns ? -11 : -18);
}

} // namespace

Grid* GameBoard::PieceInCase(int place)
{
    // Places hold the piece's index plus 1, so that 0 can mean empty: a 3 stands for mPieces[2].
    // StoreInCase adds the 1, and code that reads the number directly must take it off.
    const int number = mJewelCase[place].mPieceIndex;
    return number == 0 ? nullptr : &mPieces[number - 1];
}

// -1 when the middle of the piece is over none.
int GameBoard::FreeCasePlaceUnder(const Grid& piece) const
{
    // Only the middle 40 percent counts, so brushing a place with an edge does not store the
    // piece. A 50 by 100 piece at (100, 200) is tested as 20 by 40 at (115, 230). If that touches
    // several free places, the lowest number wins.
    const BRRect middle(piece.mX + piece.mWidth * 3 / 10, piece.mY + piece.mHeight * 3 / 10, piece.mWidth * 4 / 10,
                        piece.mHeight * 4 / 10);
    for (int place = 0; place < kJewelCasePlaces; ++place)
        if (mJewelCase[place].mPieceIndex == 0 && middle.Intersects(mJewelCase[place].mRect))
            return place;
    return -1;
}

void GameBoard::StoreInCase(Grid& piece, int place)
{
    // The picture is taken once, so nothing may be caught in mid-glow.
    piece.mGlow = std::min(piece.mGlow, 1);
    for (Cell& cell : piece.Cells()) {
        cell.mEffectScale = std::min(cell.mEffectScale, 1.f);
        for (std::size_t i = 0; i < std::size(cell.mSparkleSize); ++i)
            if (cell.mSparkleSize[i] != 0)
                cell.mSparkleDelay[i] = 1;
    }
    piece.mInJewelCase = true;
    mJewelCase[place].mPieceIndex = IndexOf(piece) + 1;
    ShowInCase(piece, place);
}

void GameBoard::ShowInCase(Grid& piece, int place)
{
    // Before Arrive a piece is only seated. Arrive sets the flag first and then comes back here
    // for each filled place, which is when the pictures are taken.
    if (mArrived)
        RecordSlotPicture(piece, CaseScale(piece), place, mJewelCase[place], mCasePieceImage, mCaseSlotImages[place]);
    Seat(piece, mJewelCase[place], -9);
}

void GameBoard::Arrive()
{
    mArrived = true;
    for (int place = 0; place < kJewelCasePlaces; ++place) {
        if (Grid* piece = PieceInCase(place))
            ShowInCase(*piece, place);
    }
}

// Pieces that come from another level take on this one's lattice and masks.
void GameBoard::SettleCasePieces()
{
    for (int place = 0; place < kJewelCasePlaces; ++place) {
        Grid* piece = PieceInCase(place);
        // A number may still point to a piece that is no longer active; the place is then emptied.
        // The picture comes last, as it must show the piece with its new masks and lattice.
        if (piece && piece->mActive) {
            ApplyLevelMasks(*piece);
            ConvertCasePiece(*piece, mGridType);
            ShowInCase(*piece, place);
        } else {
            mJewelCase[place].mPieceIndex = 0;
        }
    }
}

void GameBoard::CheckJewelCase()
{
    bool isOverPiece = false;
    bool hasLeftPiece = false;
    for (int place = 0; place < kJewelCasePlaces; ++place) {
        JewelCaseSlot& slot = mJewelCase[place];
        Grid* piece = PieceInCase(place);
        // A golden eye scroll at work takes neither hover nor press, so it cannot be used twice or
        // taken out.
        if (!piece || slot.mEffect == CASE_EFFECT_GOLDEN_EYE)
            continue;
        if (IsWithin(slot.mRect, mMouseX, mMouseY)) {
            isOverPiece = true;
            mPressPrimary ? UseCasePlace(*piece, place) : HoverCasePlace(*piece, slot);
        } else if (piece->mHighlightDelay > 0) {
            --piece->mHighlightDelay;
        } else {
            hasLeftPiece |= piece->mHighlighted != 0;
            piece->mHighlighted = slot.mHover = false;
        }
    }
    // Decided after the loop, so that moving from one place to the next does not wipe the info
    // that the new piece has just shown.
    if (hasLeftPiece && !isOverPiece && !mPieceHeld)
        ClearInfo();
}

void GameBoard::HoverCasePlace(Grid& piece, JewelCaseSlot& slot)
{
    if (piece.mHighlighted) {
        // The highlight outlasts the finger by about as long as it was there, up to 11 calls.
        // After 5 calls of hovering the delay is 5; it then counts down, and the next call drops
        // the highlight. This steadies it against a short slip.
        piece.mHighlightDelay = std::min(piece.mHighlightDelay + 1, kLongestHighlight);
        return;
    }
    piece.mHighlighted = slot.mHover = true;
    piece.mHighlightDelay = 1;
    ShowInfo(piece.mName, piece.mValue);
    mFairy.Chatter();
}

void GameBoard::UseCasePlace(Grid& piece, int place)
{
    // Relies on the order of the scroll kinds. Ordinary pieces, with 0, and the kinds up to
    // SCROLL_POLISHER are taken into the hand, and later ones are used on the spot. A new kind
    // must be put on the right side of that border.
    if (piece.mScroll <= SCROLL_POLISHER) {
        TakeFromCase(piece, place);
    } else if (CanUseScroll(piece)) {
        UseCaseScroll(piece, place);
    } else {
        // A scroll that cannot be used now leaves the press unspent.
        return;
    }
    mPressPrimary = false;
}

void GameBoard::TakeFromCase(Grid& piece, int place)
{
    mJewelCase[place].mPieceIndex = 0;
    // An egg is opened while being taken out. What is held is the piece inside, so the fit is
    // asked after OpenEgg, which also makes the sound.
    if (piece.mFabergeEgg) {
        const bool isSureToFit = OpenEgg(piece);
        Hold(piece, isSureToFit || piece.CheckPieceAll(mPuzzle));
        return;
    }
    piece.mHighlighted = false;
    CentreOn(piece, mMouseX, mMouseY);
    PlayPickUpSound(piece);
    Hold(piece, piece.CheckPieceAll(mPuzzle));
}

bool GameBoard::CanUseScroll(const Grid& scroll) const
{
    if (scroll.mScroll == SCROLL_TIME && !RunsHourglass()) {
        engine::Log("JEWELCASE, wut?");
        return false;
    }
    // An eye counts as open from the moment its scroll is used, as the slot's effect is set before
    // the flight ends. This stops a second scroll from being wasted during the flight.
    const bool eyeIsOpen = mGoldenEyeTicks > kGoldenEyeNearlyOver ||
                           std::ranges::count(mJewelCase, CASE_EFFECT_GOLDEN_EYE, &JewelCaseSlot::mEffect) > 0;
    return scroll.mScroll != SCROLL_GOLDEN_EYE || !eyeIsOpen;
}

void GameBoard::UseCaseScroll(Grid& scroll, int place)
{
    JewelCaseSlot& slot = mJewelCase[place];
    SeatScroll(scroll, slot, place);
    scroll.mHighlighted = false;
    PlayScrollSounds();
    const Point middle{scroll.mX + kScrollMiddle.x, scroll.mY + kScrollMiddle.y};
    switch (scroll.mScroll) {
    case SCROLL_GOLDEN_EYE:
        AddPowerUp(POWERUP_GOLDEN_EYE, middle.x, middle.y, mWitchAnim, 0);
        slot.mEffect = CASE_EFFECT_GOLDEN_EYE;
        slot.mEffectTicks = kGoldenEyeFlight;
        slot.mGlow = 0;
        return; // it stays in its place for as long as it works
    case SCROLL_MAGIC_POLISHER:
        AddPowerUp(POWERUP_MAGIC_POLISHER, middle.x, middle.y, mGoldDustAnim, 0);
        // The effect belongs to the slot and not to the scroll, so it runs on although the scroll
        // is released and the place emptied below.
        slot.mEffect = CASE_EFFECT_POLISHER_FIRST_WAVE;
        slot.mEffectTicks = kFirstWaveTicks;
        break;
    case SCROLL_TIME:
        UseTimeScroll(scroll, mParticles2, 200);
        break;
    case SCROLL_LUCKY:
        UseClover(scroll, 340);
        break;
    }
    // Must follow the effects above, which start from the scroll's position.
    Release(scroll);
    slot.mPieceIndex = 0;
}

void GameBoard::UseClover(const Grid& scroll, int flightTicks)
{
    AddPowerUp(POWERUP_CLOVER, scroll.mX + kScrollMiddle.x, scroll.mY + kScrollMiddle.y, mGoldDustAnim, 0);
    // The count matches the flight that the caller asks for: 255 from the belt and 340 from the
    // case.
    mCloverTicks = flightTicks;
}

void GameBoard::PlayScrollSounds()
{
    PlaySound(SOUND_PICK_UP_SCROLL);
    PlaySound(SOUND_SWOOSH);
}

// A scroll that is still on its way has not opened the eye that has just closed.
void GameBoard::UseUpGoldenEyeScroll()
{
    for (int place = 0; place < kJewelCasePlaces; ++place) {
        JewelCaseSlot& slot = mJewelCase[place];
        Grid* scroll = PieceInCase(place);
        if (!scroll || slot.mEffect != CASE_EFFECT_GOLDEN_EYE || slot.mEffectTicks > 0)
            continue;
        SeatScroll(*scroll, slot, place);
        AddSmokePuffEffect(scroll->mX, scroll->mY, scroll->mWidth, scroll->mHeight);
        EmptyPiece(*scroll);
        // Resets everything but the rectangle, so number and effect go together and the place is
        // free again.
        slot = {.mRect = slot.mRect};
        PlaySound(SOUND_SCROLL_DISSEPEAR);
        return;
    }
}

void GameBoard::JewelCasePieceEffectsUpdate()
{
    for (JewelCaseSlot& slot : mJewelCase) {
        if (slot.mEffect == CASE_EFFECT_NONE)
            continue;
        // Only a golden eye can stand at 0 with its effect still set, since the polisher's second
        // wave clears its effect in the same call that reaches 0.
        if (slot.mEffectTicks == 0) {
            slot.mGlow -= 0.03f;
            continue;
        }
        // Runs from 349 down to 0. The eye opens exactly once, because the next call finds 0 and
        // takes the branch above.
        const int left = --slot.mEffectTicks;
        if (slot.mEffect != CASE_EFFECT_GOLDEN_EYE)
            RunMagicPolisher(slot);
        else if (left == kGoldenEyeSoundAt)
            PlaySound(SOUND_GOLDEN_EYE);
        else if (left == 0)
            OpenScrollsGoldenEye();
    }
}

// The eye is the scroll's from now on, also when it opens during the idle tip: letting go of the piece in the hand
// must not close it, or the scroll would stay in its place at work for good.
void GameBoard::OpenScrollsGoldenEye()
{
    mGoldenEyeTicks = kGoldenEyeTicks;
    mTipIdleTicks = 0;
}

// The scroll sweeps the belt from right to left, so the pieces are polished in two waves.
void GameBoard::RunMagicPolisher(JewelCaseSlot& slot)
{
    const bool isFirstWave = slot.mEffect == CASE_EFFECT_POLISHER_FIRST_WAVE;
    if (isFirstWave && slot.mEffectTicks == kPolisherSoundAt)
        PlaySound(SOUND_MAGIC_POLISHER);
    if (slot.mEffectTicks > 0)
        return;
    for (Grid& piece : mPieces) {
        // The first wave comes after 250 ticks and takes pieces from x 301 on; the second follows
        // 150 ticks later and takes the whole belt. Pieces done in the first are skipped as
        // already polished, while pieces that have come onto the belt since are included.
        const bool isReached = IsRiding(piece) && piece.mX >= (isFirstWave ? kFirstWaveFromX : kWholeBelt);
        if (isReached && !IsPlaceholder(piece) && !piece.IsItem() && !piece.mPolished) {
            Polish(piece);
            piece.mGlow = 1;
        }
    }
    slot.mEffect = isFirstWave ? CASE_EFFECT_POLISHER_SECOND_WAVE : CASE_EFFECT_NONE;
    slot.mEffectTicks = isFirstWave ? kSecondWaveTicks : 0;
}

void GameBoard::JewelCasePieceGlowsUpdate()
{
    // Goes by the flag that StoreInCase sets, not by the places' numbers.
    for (Grid& piece : mPieces)
        if (piece.mActive && piece.mInJewelCase)
            SwingGlow(piece);
}
