/*
 * Turns a grid into a conveyor piece or a single item by filling in its cells, kind fields and
 * name. Begin comes first, because its reset would wipe out what the other steps write. Pieces
 * made of cells go through Cut, which copies a shape template, and pearls and pictures then add
 * their own marks and name. Eggs, scrolls, amulets and coins instead fill one item cell of fixed
 * size. Mix and Polish alter a piece that already has its cells. All results are kept in the grid
 * passed in.
 */
#include "grid/PieceBuilding.h"

#include "platform/Utilities.h"

void Grid::SetName(const char* name)
{
    CopyText(mName, name);
}

namespace piece {
namespace {

constexpr int kPearlSize = 12;
constexpr int kLastCoinCel = 47;

// Indexed by colour minus GEM_GOLD, so the order must follow the colour values.
constexpr std::array<const char*, kGemColorCount> kColorNames{"Gold", "Amethyst",  "Emerald", "Sapphire",
                                                              "Ruby", "Moonstone", "Diamond", "Opal"};
constexpr std::array<const char*, kScrollKindCount> kScrollNames{
    "Filler Scroll", "Carver Scroll", "Polisher Scroll", "Lucky Scroll", "Time Scroll", "Golden Eye", "Magic Polisher"};

Cell& FirstFilledCell(Grid& piece)
{
    // Cut does not update mFirstCell, so the size is worked out before the index is read.
    piece.CalcSize(false);
    return piece.mCells[piece.mFirstCell];
}

void FillItemCell(Grid& piece, int width, int height)
{
    Cell& cell = piece.mCells[Grid::kItemCell];
    cell.mFilled = 1;
    cell.mWidth = width;
    cell.mHeight = height;
    piece.mFilledCount = 1;
    piece.mShape = 0;
    piece.mValue = 0;
}

} // namespace

void Begin(Grid& piece)
{
    piece.CreatePieceGrid(piece.mType);
    piece.Reset();
}

void Cut(Grid& piece, int shape, int color)
{
    const Grid& pattern = Grid::ShapeTemplate(piece.mType, shape);
    // Cells count from 1, as index 0 stands for no neighbour. Those outside the shape are only
    // marked unfilled and keep their old content.
    for (int i = 1; i <= piece.mCellCount; ++i) {
        Cell& cell = piece.mCells[i];
        cell.mFilled = pattern.mCells[i].mFilled;
        if (cell.mFilled)
            cell.mContent = cell.mRequired = color;
    }
    piece.mShape = shape;
    piece.mFilledCount = pattern.mFilledCount;
    NameAfterColor(piece, color);
}

void MakePearl(Grid& piece, int color)
{
    Cut(piece, 0, color);
    Cell& cell = FirstFilledCell(piece);
    cell.mPearlSet = 1;
    cell.mWidth = cell.mHeight = kPearlSize;
    piece.mPearl = 1;
    // Set after Cut, which has already named the piece after its colour.
    piece.SetName("Pearl");
}

void MakePicture(Grid& piece, int pieceType, int number)
{
    Cut(piece, Grid::HexagonShape(piece.mType), GEM_GOLD);
    FirstFilledCell(piece).mPicture = number;
    piece.mPieceType = pieceType;
    piece.SetName(pieceType == PIECE_PICTURE ? kPictureName : "Crown Jewel");
}

void Mix(Grid& piece, int color)
{
    Cell& cell = FirstFilledCell(piece);
    // Only one cell changes: three Emerald cells mixed with Ruby become one Ruby and two Emerald.
    cell.mContent = cell.mRequired = color;
    piece.SetName(kMixedGemName);
}

bool IsMixable(const Grid& piece)
{
    return piece.mFilledCount >= 2 && piece.mFilledCount <= 4;
}

void MakeEgg(Grid& piece, int kind)
{
    piece.mFabergeEgg = kind;
    piece.SetName("Faberge Egg");
    FillItemCell(piece, 50, 62);
}

void MakeScroll(Grid& piece, int kind)
{
    piece.mScroll = kind;
    // Kinds count from 1, so kind 2 reads entry 1, "Carver Scroll". A kind out of range keeps the
    // old name but still gets its cell.
    if (kind >= 1 && kind <= kScrollKindCount)
        piece.SetName(kScrollNames[kind - 1]);
    FillItemCell(piece, 55, 55);
}

void MakeAmulet(Grid& piece, int kind)
{
    piece.mAmulet = kind;
    if (kind == AMULET_THIEF) {
        piece.SetName("Thief Amulet");
        FillItemCell(piece, 48, 40);
    } else if (kind == AMULET_WITCH) {
        piece.SetName("Witch Amulet");
        FillItemCell(piece, 56, 47);
    } else {
        piece.SetName("Dragon Amulet");
        FillItemCell(piece, 56, 53);
    }
}

void MakeCoin(Grid& piece, int amount)
{
    piece.mGoldCoin = 1;
    piece.SetName("Gold Coin");
    FillItemCell(piece, 44, 44);
    // Must follow FillItemCell, which sets the value to 0.
    piece.mValue = amount;
    piece.mCoinStep = 1;
    piece.mCoinCel = 0;
    piece.mCoinCelCount = kLastCoinCel;
}

void Polish(Grid& piece, int level)
{
    // Leaves the glow and the cells' polish as they were; only the sparkle limit changes.
    if (level == POLISH_NONE) {
        piece.mSparkleLimit = 1;
        return;
    }
    const bool high = level == POLISH_HIGH;
    piece.mGlow = 1;
    piece.mGlowPeriod = high ? 136 : 56 + Rand(8);
    piece.mSparkleLimit = high ? 5 : 3;
    // Cut alone does not bring the size up to date, so a freshly cut piece needs CalcSize before
    // this step.
    for (Cell& cell : piece.FilledCells())
        cell.mPolish = level;
}

void NameAfterColor(Grid& piece, int color)
{
    if (IsColor(color))
        piece.SetName(kColorNames[color - GEM_GOLD]);
}

} // namespace piece
