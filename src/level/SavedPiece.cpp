/*
 * Turns one jewel case piece into bytes and back. PieceFields and CellFields each fix the order of
 * the stored fields once, and the reader, the writer and MagnitudeCheck all run over these same
 * lists, so reading and writing stay in step. Reading takes the piece's own fields, checks its
 * cell range, lays out a fresh grid, puts the stored cells over it, and only then judges the
 * whole. A piece found damaged there still has its cells consumed, so the reader stands at the
 * record that follows.
 */
#include "level/SavedPiece.h"

#include "framework/ByteStream.h"
#include "grid/Grid.h"
#include "level/SoundCell.h"

#include <algorithm>

namespace {

// In place of a field that only matters while the pointer is on the piece.
constexpr std::size_t kZeroWord = 4;

// The comma fold runs strictly from left to right, so the order of the arguments is the order in
// the file.
template <class Stream, class... Ints>
void Words(Stream& io, Ints&... values)
{
    (io.Int32(values), ...);
}

// All that follows mActive.
template <class Stream, class Piece>
void PieceFields(Stream& io, Piece& p)
{
    // From here on the order is the file format: moving, adding or dropping a field shifts all
    // that follows it in saved games already written.
    Words(io, p.mType, p.mCellCount, p.mX, p.mY, p.mMinX, p.mMinY);
    io.Float(p.mPosX);
    io.Float(p.mPosY);
    Words(io, p.mWidth, p.mHeight, p.mCols, p.mRows);
    io.Float(p.mSpeed);
    Words(io, p.mSpeedAux, p.mAdvanced, p.mConveyorState, p.mHeld);
    io.Padding(kZeroWord);
    Words(io, p.mFilledCount, p.mPieceType, p.mShape, p.mAllowedKinds, p.mCrownJewelRange, p.mPearl, p.mFirstCell,
          p.mEndCell, p.mFits, p.mReservedA);
    io.Padding(kZeroWord);
    Words(io, p.mValue, p.mMaxValue, p.mBonusValue, p.mAllowedEggs, p.mAllowedScrolls, p.mAllowedAmulets, p.mAllowCoins,
          p.mFabergeEgg, p.mScroll, p.mAmulet, p.mGoldCoin, p.mCoinStep, p.mCoinCel, p.mCoinCelCount);
    io.Text(p.mName);
    Words(io, p.mCounterA, p.mCounterB);
    io.Byte(p.mRedraw);
    Words(io, p.mGlow, p.mGlowStep, p.mGlowPeriod, p.mSparkleLimit, p.mSparkleCount, p.mGemCount, p.mPolished);
    for (auto& needed : p.mNeeded)
        io.Int32(needed);
    Words(io, p.mWantedKind, p.mReservedB, p.mInJewelCase, p.mReservedC);
}

template <class Stream, class StoredCell>
void CellFields(Stream& io, StoredCell& c)
{
    Words(io, c.mFilled, c.mType, c.mX, c.mY, c.mWidth, c.mHeight, c.mRow, c.mCol, c.mContent, c.mRequired,
          c.mDesignRequired, c.mPendingContent, c.mOpalColor, c.mOpalGroup, c.mVisited, c.mOrientation);
    io.Padding(kZeroWord);
    Words(io, c.mGroup, c.mSpareA, c.mGroupKind, c.mBusy, c.mGroupScored, c.mGroupScored2, c.mGroupComplete, c.mAuxA,
          c.mAuxB, c.mBonusState, c.mShattered, c.mEditorTag, c.mSlot, c.mPicture, c.mDamageMark, c.mHitDelay,
          c.mCrackTimer, c.mCrackStart, c.mAuxC, c.mPearlSlot, c.mPearlSet, c.mCut, c.mBorders, c.mSpareB, c.mCorners,
          c.mBorderCel, c.mCornerCel, c.mBorderCel2, c.mValue, c.mPolish, c.mPendingPolish, c.mBurning, c.mBurned);
    for (int i = 0; i < Cell::kSparkleSlots; ++i)
        Words(io, c.mSparkleX[i], c.mSparkleY[i], c.mSparkleSize[i], c.mSparkleFrame[i], c.mSparkleDuration[i],
              c.mSparkleDelay[i]);
    io.Float(c.mEffectScale);
    Words(io, c.mEffectSize, c.mEffectOn, c.mEffectValue);
    io.Float(c.mScale);
    Words(io, c.mEffectFlag, c.mAlpha, c.mFadeDelay);
    io.Padding(kZeroWord);
    Words(io, c.mHint, c.mPreview, c.mHintCounter, c.mHintGlow, c.mJewelryBorders, c.mJewelryBorderCel);
}

// Run over a field list, it finds any number so large that arithmetic on it could overflow.
struct MagnitudeCheck {
    // A failure sticks, since ok is only ever combined with and. Both limits pass: 1000000 is
    // accepted, 1000001 is not.
    void Int32(int value) { ok &= InRange(value, -1'000'000, 1'000'000); }
    void Byte(int) {}
    void Float(float) {}
    void Text(std::span<const char>) {}
    void Padding(std::size_t) {}

    bool ok = true;
};

// A cell of a piece holds a colour or, in an item, nothing; it is never damaged or on its way to another colour.
bool IsSoundPieceCell(const Cell& cell, const Cell& onLattice)
{
    constexpr int kSparkleSizes = 4;
    MagnitudeCheck magnitudes;
    // The cell is const here: the check takes its numbers by value, so the shared field list
    // changes nothing.
    CellFields(magnitudes, cell);
    // onLattice is the same cell as the fresh layout made it, so type and orientation must agree
    // with the lattice and not merely lie in range.
    return magnitudes.ok && IsSoundCell(cell, onLattice.mType) && cell.mOrientation == onLattice.mOrientation &&
           InRange(cell.mPolish, POLISH_NONE, POLISH_HIGH) && InRange(cell.mCut, 0, 4) && cell.mCrackTimer == 0 &&
           cell.mOpalGroup == 0 && cell.mBusy == 0 &&
           std::ranges::all_of(cell.mSparkleSize, [](int size) { return InRange(size, 0, kSparkleSizes); });
}

// Read asks this last, when mType has already matched a fresh layout, so ShapeCount gets a known
// type. The final test also refuses a piece without a single filled cell; an item passes with any
// filled cell, while other pieces need one that holds a colour.
bool IsSoundPiece(const Grid& piece)
{
    constexpr int kLargestSide = 200;
    MagnitudeCheck magnitudes;
    PieceFields(magnitudes, piece);
    return magnitudes.ok && InRange(piece.mWidth, 1, kLargestSide) && InRange(piece.mHeight, 1, kLargestSide) &&
           InRange(piece.mPieceType, PIECE_PLAIN, PIECE_CROWN_JEWEL) &&
           InRange(piece.mShape, 0, Grid::ShapeCount(piece.mType) - 1) &&
           InRange(piece.mFabergeEgg, 0, kFabergeEggKindCount) && InRange(piece.mScroll, 0, kScrollKindCount) &&
           InRange(piece.mAmulet, 0, kAmuletKindCount) && InRange(piece.mCounterA, 0, piece.mCounterB) &&
           piece.mSparkleLimit >= 0 &&
           piece.FilledCells().Any([&](const Cell& cell) { return piece.IsItem() || IsColor(cell.mContent); });
}

// Lays the grid out anew, which gives the cells that are not stored their geometry. False when the stored layout is not
// that of a piece.
bool LayOutAsStored(Grid& piece)
{
    // Copied before CreatePieceGrid replaces these fields; afterwards the grid would only be
    // compared with itself.
    const std::array stored{piece.mType, piece.mCols, piece.mRows, piece.mCellCount};
    // Whatever is not diamonds is laid out as triangles, so an unknown stored type differs from
    // the result and fails the comparison below.
    piece.CreatePieceGrid(piece.mType == GRID_DIAMONDS ? GRID_DIAMONDS : GRID_TRIANGLES);
    // Cells count from 1 and mEndCell is one past the last: with 40 cells, a range from 1 to 41 is
    // the widest that passes.
    return stored == std::array{piece.mType, piece.mCols, piece.mRows, piece.mCellCount} && piece.mFirstCell >= 1 &&
           piece.mEndCell <= piece.mCellCount + 1;
}

// Overrides the stored state, so that a piece saved in the middle of a drag or on the belt comes
// back at rest in the case. The picture number is not among the stored fields; it is taken from
// the first filled cell that has a picture and stays as it was if none has.
void LayInCase(Grid& piece)
{
    piece.mActive = piece.mInJewelCase = piece.mRedraw = true;
    piece.mHeld = piece.mFits = piece.mReservedA = piece.mReservedB = 0;
    piece.mConveyorState = CONVEYOR_OFF;
    if (const Cell* anchor = piece.FilledCells().Find([](const Cell& cell) { return cell.mPicture != 0; }))
        piece.mPictureNumber = anchor->mPicture;
}

} // namespace

std::unique_ptr<Grid> SavedPiece::Read(ByteReader& reader)
{
    // A record without a piece consists of this one word, so returning at once leaves the reader
    // in the right place.
    bool isActive = false;
    reader.Int32(isActive);
    if (!isActive)
        return nullptr;
    auto piece = std::make_unique<Grid>();
    PieceFields(reader, *piece);
    // These numbers bound the run of cells, so they are checked before anything walks the cells.
    if (!InRange(piece->mFirstCell, 0, Grid::kMaxCells) || !InRange(piece->mEndCell, 0, Grid::kMaxCells + 1)) {
        // With the length unknown, the start of the next record is unknown too. Asking for one
        // byte more than is left makes the reader fail, instead of letting it go on from a wrong
        // place.
        reader.Padding(reader.Remaining() + 1);
        return nullptr;
    }
    // The layout comes first because the stored fields are laid over it. A mismatch does not
    // return here: the cells must still be read to reach the next record.
    bool isSound = LayOutAsStored(*piece);
    for (Cell& cell : piece->Cells()) {
        // Kept before CellFields overwrites the cell, as the measure for the stored values.
        const Cell onLattice = cell;
        CellFields(reader, cell);
        // Unlike a short-circuiting test, this never skips the reading above, so the loop consumes
        // each cell even after a bad one.
        isSound &= IsSoundPieceCell(cell, onLattice);
    }
    if (!isSound || !IsSoundPiece(*piece))
        return nullptr;
    LayInCase(*piece);
    return piece;
}

void SavedPiece::Write(ByteWriter& writer, const Grid* piece)
{
    // Stored as 1 or 0, which Read takes as its isActive word. The pointer decides this, not the
    // piece's mActive.
    writer.Int32(piece != nullptr);
    if (!piece)
        return;
    PieceFields(writer, *piece);
    for (const Cell& cell : piece->Cells())
        CellFields(writer, cell);
}
