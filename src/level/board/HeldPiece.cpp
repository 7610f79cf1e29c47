// The piece in the player's hand: turning it, carrying it, and where it goes when it is let go.
#include "level/GameBoard.h"

#include "framework/BufferedGraphics.h"
#include "level/Jewels.h"
#include "level/Layout.h"
#include "platform/Chance.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

// Grid::mReservedA runs from 1 to kLastTurnStep while a piece turns; its cells move at kTurnStep.
constexpr int kTurnStep = 4;
// StartTurn() sets step 1 and AnimateTurn() adds one per call. The cells move on reaching 4, and
// the call that finds 5 goes back to 0, which means at rest, and throws the sparkles.
constexpr int kLastTurnStep = 5;

constexpr int kLift = 48; // keeps the piece in sight above the finger
constexpr int kHolderHoverY = 451;
// Five pixels lower than kHolderHoverY, so the holder lights up shortly before PutDown() accepts
// the drop. At y = 453 it is lit, but not yet accepting.
constexpr int kHolderDropY = 456;
constexpr int kBursterZoneY = 240;

// What a piece sounds like when it is put down somewhere.
struct PutSounds {
    SoundEffect* const* picture;
    SoundEffect* const* small[2];
    SoundEffect* const* large[2]; // a crown jewel always makes the second
};
constexpr PutSounds kIntoJewelry{
    &SOUND_PUT_PIECE_PICTURE, {&SOUND_PUT_PIECE2, &SOUND_PUT_PIECE}, {&SOUND_PUT_PIECE3, &SOUND_PUT_PIECE4}};
constexpr PutSounds kIntoCase{&SOUND_PUT_PIECE_JEWEL_CASE_SMALL,
                              {&SOUND_PUT_PIECE_JEWEL_CASE, &SOUND_PUT_PIECE_JEWEL_CASE_SMALL},
                              {&SOUND_PUT_PIECE_JEWEL_CASE, &SOUND_PUT_PIECE_LARGE_JEWEL_CASE}};
constexpr PutSounds kOntoBelt{&SOUND_PUT_PIECE_CONVEYER_SMALL,
                              {&SOUND_PUT_PIECE_CONVEYER, &SOUND_PUT_PIECE_CONVEYER_SMALL},
                              {&SOUND_PUT_PIECE_CONVEYER, &SOUND_PUT_PIECE_LARGE_CONVEYER}};

void PlayPutSound(const PutSounds& sounds, const Grid& piece)
{
    // The type decides before the size. Of the remaining pieces, one with three filled cells
    // sounds small and one with four sounds large.
    if (piece.mPieceType == PIECE_PICTURE)
        Board::PlaySound(*sounds.picture);
    else if (piece.mPieceType == PIECE_CROWN_JEWEL)
        Board::PlaySound(*sounds.large[1]);
    else
        Board::PlaySound(*AnyOf(piece.mFilledCount > 3 ? sounds.large : sounds.small));
}

// Touching the burster with a corner of the piece's box is enough, filled or not.
bool IsOverBurster(const Grid& piece)
{
    return Overlap(BoxOf(piece), {52, 92, 39, 37});
}

// A holder's mX and mY are its middle, unlike a piece's, so half its size is taken off to get the
// box.
bool IsOverHolder(const Grid& piece, const BeltHolder& holder)
{
    return Overlap(BoxOf(piece),
                   {holder.mX - holder.mWidth / 2, holder.mY - holder.mHeight / 2, holder.mWidth, holder.mHeight});
}

void ClearLandingMarks(Grid& jewelry)
{
    for (Cell& cell : jewelry.Cells())
        cell.mPending = false;
}

} // namespace

// Null when the hand is empty. The first match wins, so no more than one piece may have mHeld set;
// mPieceHeld repeats the answer as a flag, and Hold() and LetGo() change both together.
Grid* GameBoard::HeldPiece()
{
    for (Grid& piece : mPieces)
        if (piece.mActive && piece.mHeld)
            return &piece;
    return nullptr;
}

void GameBoard::Hold(Grid& piece, bool fitsSomewhere)
{
    piece.mConveyorState = CONVEYOR_OFF;
    piece.mHeld = mPieceHeld = true;
    piece.mInJewelCase = false;
    ShowInfo(piece.mName, piece.mValue);
    // A piece that fits nowhere is offered the burster; the golden eye is of use just for one that
    // does fit.
    if (!fitsSomewhere)
        LightBurster();
    else if (mGoldenEyeTicks > 0)
        piece.GoldenEye(mPuzzle);
    RecordHeldPiece(piece);
}

void GameBoard::PlayPickUpSound(const Grid& piece)
{
    if (piece.mPieceType != PIECE_PLAIN)
        PlaySound(SOUND_PICK_UP_PICTURE);
    else
        PlaySound(piece.mScroll ? SOUND_PICK_UP_SCROLL : Either(SOUND_PICK_UP_PIECE1, SOUND_PICK_UP_PIECE2));
}

void GameBoard::RecordHeldPiece(Grid& piece)
{
    // The piece is moved to the corner of the picture for drawing and then put back, so callers
    // see its position unchanged.
    const Point place{piece.mX, piece.mY};
    piece.SetPosition(kHeldPictureMargin, kHeldPictureMargin);
    mPieceImage.Recorder()->BeginDraw();
    piece.Draw(mPieceImage.Recorder(), kNoDarkness, false, kOwnAlpha, true, true);
    mPieceImage.Recorder()->EndDraw();
    piece.SetPosition(place.x, place.y);
}

void GameBoard::CarryHeldPiece()
{
    // Turning goes on even while the game is not running; moving and dropping do not.
    MouseRotateUpdate();
    if (!IsRunning())
        return;
    // Has to come before the drop: it moves the piece to the pointer, and PutDown() judges by that
    // position.
    MouseOverUpate();
    if (!IsPressed())
        return;
    if (const int index = PieceCheckUpdate(); index >= 0)
        AddPieceToPuzzle(index);
}

void GameBoard::MouseRotateUpdate()
{
    ++mRotateIdleCount;
    Grid* piece = HeldPiece();
    if (!piece)
        return;
    // A request that the piece cannot follow is not cleared here. It stays set and is tried again
    // on the next call.
    const bool isAsked = mRotateRequest != 0 && CanTurn(*piece);
    if (piece->mReservedA == 0 && !isAsked)
        return;
    mRotateIdleCount = 0;
    mHasRotated = true;
    // The running turn advances first, so a new request on the same call starts from the step it
    // has reached.
    if (piece->mReservedA != 0)
        AnimateTurn(*piece);
    if (isAsked)
        StartTurn(*piece);
}

void GameBoard::AnimateTurn(Grid& piece)
{
    if (piece.mReservedA < kLastTurnStep) {
        if (++piece.mReservedA == kTurnStep)
            CompleteTurn(piece);
        return;
    }
    piece.mReservedA = 0;
    for (Cell& cell : piece.FilledCells())
        AddSparkles(piece, cell, 1, SparkleSize::Small, 5);
}

void GameBoard::StartTurn(Grid& piece)
{
    // Before step 4 the cells have not moved yet. They are turned at once, so that a second
    // request at step 2 adds a turn instead of replacing the first.
    if (piece.mReservedA > 0 && piece.mReservedA < kTurnStep)
        CompleteTurn(piece);
    for (Cell& cell : piece.Cells())
        ClearSparkles(piece, cell);
    // Records the piece as it lies before the turn; CompleteTurn() records it again once the cells
    // have moved.
    RecordHeldPiece(piece);
    // Just 1 turns forward. Other requests turn back, including the -1 from MouseWheel().
    mRotateDirection = mRotateRequest == 1;
    mRotateRequest = 0;
    piece.mReservedA = 1;
    PlaySound(Either(SOUND_ROTATE_PIECE, SOUND_ROTATE_PIECE2));
}

void GameBoard::CompleteTurn(Grid& piece)
{
    Turn(piece, mRotateDirection ? 1 : 5);
    RecordHeldPiece(piece);
}

void GameBoard::MouseOverUpate()
{
    // The marks are rebuilt on each call, so one from an earlier position cannot linger.
    for (Grid& piece : mPieces)
        piece.mHighlighted = false;
    for (BeltHolder& holder : mBeltHolders)
        holder.mHover = false;
    Grid* piece = HeldPiece();
    if (!piece)
        return;

    // The lift shrinks towards the top, or the jewel case could not be reached.
    const int lift = std::clamp((mMouseY - 32) * kLift / 200, 0, kLift);
    // The piece hangs centred above the pointer. At mMouseY 132 the lift is 100 * 48 / 200 = 24;
    // from 232 down it is the full 48, and at 32 or higher it is 0.
    piece->SetPosition(mMouseX - piece->mWidth / 2, mMouseY - piece->mHeight - lift);
    ClearLandingMarks(mPuzzle);
    // The jewelry comes first, and its landing marks stay when the piece fits. Marks from a failed
    // try are wiped before the other places are tested.
    if (piece->CheckPiece(mPuzzle, false, 0, false))
        return;
    ClearLandingMarks(mPuzzle);

    if (FreeCasePlaceUnder(*piece) >= 0) {
        piece->mHighlighted = true;
    } else if (piece->mY < kBursterZoneY) {
        piece->mHighlighted = IsOverBurster(*piece) && BursterTakes(*piece);
    } else if (BeltHolder* holder = HolderOf(*piece); holder && piece->mY >= kHolderHoverY) {
        holder->mHover = IsOverHolder(*piece, *holder);
        piece->mHighlighted = holder->mHover;
    }
}

// Returns an index just for a piece that went into the jewelry, because CarryHeldPiece() passes it
// to AddPieceToPuzzle(). Burst, stored and refused pieces give -1.
int GameBoard::PieceCheckUpdate()
{
    Grid* piece = HeldPiece();
    if (!piece)
        return -1;
    const bool isPlaced = PutDown(*piece);
    // The press is used up whether or not the drop worked, so one press makes one attempt. If
    // mPieceHeld is still set after it, no place took the piece.
    TakePress();
    if (mPieceHeld)
        PlaySound(SOUND_PUT_PIECE_ERROR);
    return isPlaced ? IndexOf(*piece) : -1;
}

// True when the piece goes into the jewelry. The studio has neither a burster nor a case.
bool GameBoard::PutDown(Grid& piece)
{
    BeltHolder* holder = HolderOf(piece);
    if (!mDesignMode && IsOverBurster(piece)) {
        // A piece that the burster refuses stays in the hand; no other place is tried while it is
        // over the burster.
        if (BursterTakes(piece)) {
            LetGo(piece);
            Burst(piece);
            PlayPutSound(kIntoCase, piece);
        }
    } else if (piece.mFits) {
        LetGo(piece);
        Release(piece);
        ClearInfo();
        if (mDesignMode)
            DropBrush();
        PlayPutSound(kIntoJewelry, piece);
        return true;
    } else if (const int place = FreeCasePlaceUnder(piece); place >= 0 && !mDesignMode) {
        LetGo(piece);
        StoreInCase(piece, place);
        PlayPutSound(kIntoCase, piece);
    } else if (holder && piece.mY >= kHolderDropY && IsOverHolder(piece, *holder)) {
        // Unlike the other branches, this needs no LetGo() and no sound here, as ReturnToBelt()
        // does both.
        ReturnToBelt(piece, *holder);
    }
    return false;
}

// What every way out of the hand has in common. The piece's place on the belt closes.
void GameBoard::LetGo(Grid& piece)
{
    if (BeltHolder* holder = HolderOf(piece))
        holder->mHeld = false;
    piece.mHeld = piece.mFits = false;
    mPieceHeld = false;
    // Abandons a running turn. If it had not reached kTurnStep, the cells stay as they were.
    piece.mReservedA = 0;
    DimBurster();
    EndHint();
}

void GameBoard::ReturnToBelt(Grid& piece, BeltHolder& holder)
{
    LetGo(piece);
    ClearLandingMarks(mPuzzle);
    holder.mActive = false;
    // The placeholder has kept the piece's spot on the belt. The piece is lined up by its middle,
    // since turning may have changed its size, and the placeholder is released after its box has
    // been read.
    Grid& placeholder = mPieces[holder.mPlaceholderIndex];
    const Point centre = CentreOf(BoxOf(placeholder));
    CentreOn(piece, centre.x, centre.y);
    piece.mConveyorState = CONVEYOR_ON;
    Release(placeholder);
    PlayPutSound(kOntoBelt, piece);
}

// Does nothing with an empty hand. The piece goes without a sound and without passing through the
// burster, the case or the belt.
void GameBoard::LoseHeldPiece()
{
    if (Grid* piece = HeldPiece()) {
        LetGo(*piece);
        Release(*piece);
        ClearLandingMarks(mPuzzle);
        ClearInfo();
    }
}
