// The order in which the board is drawn, and the things that move on it.
#include "level/GameBoard.h"

#include "framework/AlphaButton.h"
#include "framework/DrawScopes.h"
#include "framework/Graphics.h"
#include "level/Jewels.h"
#include "level/Layout.h"
#include "level/Motion.h"
#include "level/TutorialSteps.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

// Draws the board from back to front, in play or in the studio, with the overlay on top. DrawPlay
// keeps the backdrop and the jewelry's still parts in layers, draws the meter and panels over
// them, and repairs the places where these overlap. Moving things follow: tools, conveyor, jewel
// case, particles, fairy, enemy, held piece, sign and balloons. Later calls cover earlier ones, so
// their order is part of the picture. Clips, tints and additive mode are drawing state that has to
// end before the next part is drawn.
constexpr int kBeltOpeningX = 76;
// The lid state counts finer than the pictures: states 0 to 8 show cel 0, 9 to 17 show cel 1.
constexpr int kLidStatesPerCel = 9;
constexpr int kFewBursterUses = 10;

void DrawPiece(Graphics* g, const Grid& piece, bool shadow, int alpha = kOwnAlpha, int darkness = kNoDarkness)
{
    piece.Draw(g, darkness, false, alpha, shadow, true);
}

// The picture swings halfway towards the next rotation, the cells then move, and it swings the rest of the way.
float TurnAngle(int step, bool clockwise)
{
    // Step 3 gives 30 degrees and step 4 gives -20, a jump of 60 that the turn of the cells makes
    // up for. Step 6 ends at 0.
    const int degrees = step <= 3 ? 10 * step : 10 * step - 60;
    return clockwise ? -degrees : degrees;
}

// Returns what it covered.
DrawnBox DrawStillJewelry(Graphics* g, const Grid& jewelry, engine::Layer& layer)
{
    // Taking the box here throws away what was gathered before, so the one returned covers the
    // jewelry alone.
    g->TakeDrawnBox();
    g->BeginStillLayer(layer);
    jewelry.DrawJewelry(g, kNoDarkness, true, kOwnAlpha, 0, 0, 1, false);
    g->EndStillLayer();
    return g->TakeDrawnBox();
}

} // namespace

void GameBoard::Draw(Graphics* g)
{
    mDesignMode ? DrawStudio(g) : DrawPlay(g);
    DrawOverlay(g);
}

// The jewelry's still parts join the backdrop's picture, although the meter and the panels come between the two: where
// they meet the jewelry, all three are drawn again in their order.
void GameBoard::DrawPlay(Graphics* g)
{
    // The jewelry's layer is opened and closed inside the backdrop's, so the calls must stay
    // nested in this way.
    g->BeginStillLayer(mBackdropLayer);
    Draw3DBG(g);
    const DrawnBox jewelry = DrawStillJewelry(g, mPuzzle, mJewelryLayer);
    g->EndStillLayer();
    if (const DrawnBox meeting = DrawBetweenBackdropAndJewelry(g, jewelry); !meeting.IsEmpty()) {
        // The jewelry belongs above the meter and panels but was drawn before them. Inside the
        // overlap the three are laid down again in the right order; the clip must be lifted
        // afterwards, or the rest of the board would be cut to it.
        g->SetOuterClip(meeting);
        Draw3DBG(g);
        DrawBetweenBackdropAndJewelry(g, jewelry);
        mPuzzle.DrawJewelry(g, kNoDarkness, true, kOwnAlpha, 0, 0, 1, false);
        g->LiftOuterClip();
    }
    // The additive part comes after the repair and is drawn once. Inside the repair it would be
    // added a second time where the parts meet.
    mPuzzle.DrawAdd(g, kNoDarkness, true, kOwnAlpha);
    DrawValue(g);
    DrawMeterGlow(g);
    DrawAmulets(g);
    DrawBurster(g);
    DrawTools(g);
    mSpareFlyingText.draw(g);
    DrawConveyor(g);
    DrawJewelCase(g);

    mParticles.draw(g);
    for (const FlyingText& text : mFlyingTexts)
        text.draw(g);
    mFairy.Draw(g);
    if (mEnemy.mActive)
        mEnemy.Draw(g);
    for (const PowerUp& powerUp : mPowerUps)
        if (powerUp.mActive)
            powerUp.Draw(g);
    if (mTutorialPointerStep != 0)
        DrawTutorialPointer(g);
    mParticles2.draw(g);

    DrawHeldPiece(g);
    if (mSign->mActive)
        mSign->Draw(g);
    for (Balloon* balloon : {mBalloon.get(), mBalloon2.get(), mBalloon3.get()})
        if (balloon)
            balloon->draw(g);
}

// Returns where it met the jewelry.
DrawnBox GameBoard::DrawBetweenBackdropAndJewelry(Graphics* g, const DrawnBox& jewelry)
{
    g->TakeDrawnBox();
    RunsHourglass() ? DrawHourglass(g) : DrawBonusMeter(g);
    DrawnBox meeting = jewelry.Meeting(g->TakeDrawnBox());
    // The meter and the panels are compared with the jewelry one by one, and what they share with
    // it is gathered into one box.
    for (const DrawnBox& part : DrawPanels(g))
        meeting.Add(jewelry.Meeting(part));
    return meeting;
}

void GameBoard::DrawJewelry(Graphics* g) const
{
    DrawStillJewelry(g, mPuzzle, mJewelryLayer);
    mPuzzle.DrawAdd(g, kNoDarkness, true, kOwnAlpha);
}

// A button takes its alpha from the current colour.
void GameBoard::DrawButton(Graphics* g, AlphaButton* button)
{
    g->SetColor(255, 255, 255);
    button->draw(g);
    g->SetColorizeImages(false);
}

void GameBoard::DrawConveyor(Graphics* g)
{
    // The clip hides holders, particles and pieces left of x 76. The opening is drawn after it is
    // lifted, so that it covers the edge where they appear.
    g->SetClipRect(kBeltOpeningX, 0, GetWidth() - kBeltOpeningX, GetHeight());
    for (const BeltHolder& holder : mBeltHolders)
        if (holder.mActive)
            DrawHolder(g, holder);
    mParticles3.draw(g);
    for (const Grid& piece : mPieces) {
        // A running counter means the piece is fading: 5 of 20 gives alpha 63, with no shadow.
        // mCounterB must not be zero while mCounterA is set.
        if (IsRiding(piece) && piece.mCounterA != 0)
            DrawPiece(g, piece, false, piece.mCounterA * 255 / piece.mCounterB);
        else if (IsRiding(piece) && !IsPlaceholder(piece))
            DrawPiece(g, piece, true);
    }
    g->ClearClipRect();
    g->DrawImage(IMAGE_CONVEYER_OPENING, 74, 509);
    DrawButton(g, mFeedButton);
}

void GameBoard::DrawHolder(Graphics* g, const BeltHolder& holder) const
{
    PCImage* image = RunsHourglass() ? IMAGE_JEWEL_HOLDER_CONTEST : IMAGE_JEWEL_HOLDER;
    // The countdown scales size and alpha together, multiplying before dividing to keep precision.
    // Halfway down, the holder is half as wide and high and about half transparent, still centred
    // on mX and mY.
    const int width = image->GetWidth() * holder.mCountdown / BeltHolder::kFullSize;
    const int height = image->GetHeight() * holder.mCountdown / BeltHolder::kFullSize;
    const int shade = holder.mHover ? 196 : 255;
    const Tinted tinted(g, shade, shade, 255, 255 * holder.mCountdown / BeltHolder::kFullSize);
    g->DrawImage(image, holder.mX - width / 2, holder.mY - height / 2, width, height);
}

void GameBoard::DrawJewelCase(Graphics* g)
{
    g->BeginStillLayer(mCaseLayer);
    for (int place = 0; place < kJewelCasePlaces; ++place) {
        const JewelCaseSlot& slot = mJewelCase[place];
        const Grid* piece = PieceInCase(place);
        if (!piece)
            continue;
        // A golden eye at work is drawn live from its grid; the other pieces use the ready picture
        // of their place.
        if (slot.mEffect == CASE_EFFECT_GOLDEN_EYE) {
            DrawWorkingEye(g, *piece, slot);
            continue;
        }
        const int x = slot.mRect.x + slot.mOffsetX - 10;
        const int y = slot.mRect.y + slot.mOffsetY - 9;
        g->DrawImage(mCaseSlotImages[place].Image(), x, y);
        // The picture is drawn a second time, additively, to light it up. A glow of 90 adds 60,
        // and a glow of 1 rounds down to none.
        if (const int glow = piece->mGlow * 2 / 3; glow > 0) {
            const Tinted tinted(g, glow, glow, glow);
            const Additive additive(g);
            g->DrawImage(mCaseSlotImages[place].Image(), x, y);
        }
    }
    g->EndStillLayer();
}

void GameBoard::DrawWorkingEye(Graphics* g, const Grid& scroll, const JewelCaseSlot& slot)
{
    DrawPiece(g, scroll, false);
    if (slot.mEffectTicks != 0)
        return;
    PCImage* rays = IMAGE_SCROLL_GOLDENEYE_EFFECT_BLUE;
    const Additive additive(g);
    // For a working eye mGlow holds the angle of the rays in radians, not a brightness.
    g->DrawImageRotatedF(rays, scroll.mX + rays->GetWidth() / 2 - 3, scroll.mY + rays->GetHeight() / 2 - 2,
                         slot.mGlow * kDegreesPerRadian);
}

void GameBoard::DrawBurster(Graphics* g) const
{
    const int shut = mGemBursterState;
    // While the burster is at rest its state is 0, and the idle movement may lift the lid instead.
    const int lid = shut != 0 ? shut : mBursterLidIdle;
    g->DrawImageCel(IMAGE_GEM_DROP_FULL, 12, 52, lid / kLidStatesPerCel);
    if (mBursterGlow != 0 && lid != 0) {
        const Tinted tinted(g, mBursterGlow, mBursterGlow * 4 / 5, mBursterGlow * 4 / 5);
        const Additive additive(g);
        g->DrawImageCel(IMAGE_GEM_DROP_FULL, 12, 52, lid / kLidStatesPerCel);
    }
    DrawBursterMouth(g);

    const auto swallowed =
        std::ranges::find_if(mPieces, [](const Grid& piece) { return piece.mActive && piece.mReservedB; });
    if (swallowed != mPieces.end()) {
        // Past state 330 the piece is cut to the burster's mouth. The state also serves as its
        // darkness, so it dims as the lid shuts, and the top drawn last covers it.
        if (shut > 330)
            g->SetClipRect(41, 80, 62, 62);
        DrawPiece(g, *swallowed, false, kOwnAlpha, shut);
        g->ClearClipRect();
    }
    if (shut != 0)
        g->DrawImageCel(IMAGE_GEM_DROP_TOP, 12, 52, shut / kLidStatesPerCel);
}

// It darkens as the lid closes. Where the uses are few, it shows how many are left.
void GameBoard::DrawBursterMouth(Graphics* g) const
{
    // State 330 leaves a light of 41. From state 393 on none is left, and neither mouth nor number
    // is drawn.
    const int light = 255 - static_cast<int>(mGemBursterState * 0.65f);
    if (light <= 0)
        return;
    if (mGemBursterState != 0 || mBursterGlow != 0) {
        const Tinted tinted(g, light, light, light);
        g->DrawImage(IMAGE_GEM_DROP_MIDDLE, 35, 74);
    }
    if (mBursterUses < kFewBursterUses) {
        g->SetFont(FONT_AURIOL11);
        g->SetColor(255, 198, 197, light);
        // The comparison adds 1 while the lid is closing, so the number then reads one higher than
        // mBursterUses.
        g->WriteString(std::to_string(mBursterUses + (mBursterPhase == BURSTER_CLOSING)), 72, 96, -1, ALIGN_CENTER);
    }
}

void GameBoard::DrawTutorialPointer(Graphics* g) const
{
    PCImage* image = IMAGE_TUTORIAL_POINTERS;
    const int step = mTutorialPointerStep;
    const bool pointsUp = step == STEP_BURSTER || step == STEP_JEWEL_CASE || step == STEP_MISFIT;
    const int bob = static_cast<int>(mTutorialPointerBob);
    const int x = mTutorialPointerX - image->GetCelWidth() / 2 + 2;
    // Upward and downward pointers bob in opposite directions. The image height is subtracted for
    // the downward one, so its lower edge is what stays near the target.
    const int y = mTutorialPointerY + (pointsUp ? bob - 8 : 8 - bob - image->GetHeight());
    const Tinted faded(g, mTutorialPointerAlpha);
    g->DrawImageCel(image, x, y, pointsUp);
    if (mTutorialPointerAlpha > 253) {
        // The flash waits until the pointer has almost fully faded in. A bob of -10 gives 80, and
        // any bob from -1 upwards gives the minimum of 8.
        const int flash = 8 * std::max(-bob, 1);
        const Additive additive(g);
        g->SetColor(flash, flash, flash);
        g->DrawImageCel(image, x, y, pointsUp);
    }
}

void GameBoard::DrawHeldPiece(Graphics* g)
{
    const Grid* piece = HeldPiece();
    if (!piece)
        return;
    // mReservedA is the step of a rotation. At 0 the piece is drawn from its cells; during a turn
    // its prepared picture, margin included, is rotated about the piece's centre.
    if (piece->mReservedA == 0) {
        DrawPiece(g, *piece, true);
        return;
    }
    const FRect source(0, 0, piece->mWidth + 2 * kHeldPictureMargin, piece->mHeight + 2 * kHeldPictureMargin);
    g->DrawImageRotatedF(mPieceImage.Image(), piece->mX + piece->mWidth / 2.f, piece->mY + piece->mHeight / 2.f,
                         TurnAngle(piece->mReservedA, mRotateDirection), source);
}
