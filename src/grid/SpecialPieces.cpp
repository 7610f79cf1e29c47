// Pieces made to order, a piece's name, and carrying a piece over to the other lattice.
#include "grid/Grid.h"
#include "grid/PieceBuilding.h"
#include "platform/Chance.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// By kind: a drawn one is kept one time in so many.
constexpr std::array<int, kFabergeEggKindCount> kEggRarity{1, 1, 1, 1, 1};
// Kind 6, with a 3, turns up a third as often as kind 1 when both are allowed.
constexpr std::array<int, kScrollKindCount> kScrollRarity{1, 1, 1, 2, 2, 3, 2};
constexpr std::array<int, kAmuletKindCount> kAmuletRarity{1, 2, 3};

// The nearest shape on the other lattice.
constexpr std::array<int, Grid::kTriShapeCount> kKiteShapeFor{0, 1, 3, 5, 4, 9, 5, 7, 10, 12, 9};
// The tables are not inverses: kite shapes 1 and 2 both become triangle shape 1, which turns back
// into kite shape 1. A piece carried over and back may therefore change its shape.
constexpr std::array<int, Grid::kDiaShapeCount> kTriangleShapeFor{0, 1, 1, 2, 4, 3, 3, 7, 4, 5, 8, 9, 9};

// Draws an allowed kind that is not excluded. Failing that it gives the lowest allowed, or the first of all.
int DrawKind(std::span<const int> rarity, int allowedMask, int excludedMask = 0)
{
    // Bits beyond the last kind are cut off, so a mask with too many bits can't yield a kind
    // outside the table.
    const int kindCount = static_cast<int>(rarity.size());
    const int allowed = allowedMask & ((1 << kindCount) - 1);
    const int candidates = allowed & ~excludedMask;
    // This must come before the loop, which would never end without a candidate. If kinds 2 and 3
    // are allowed but both excluded, the result is 2; with nothing allowed it is 1.
    if (!candidates)
        return 1 + (allowed ? std::countr_zero(static_cast<unsigned>(allowed)) : 0);
    // Draws again until a kind passes both its rarity and the mask, so the rarities keep their
    // proportions among the candidates.
    for (;;) {
        const int kind = 1 + Rand(kindCount);
        if (OneIn(rarity[kind - 1]) && (candidates & ItemBit(kind)))
            return kind;
    }
}

// Entry 0 of hasAmulet belongs to kind 1, and the mask uses the same ItemBit numbering as the
// allowed masks.
int OwnedAmulets(const PlayContext& context)
{
    int mask = 0;
    for (int kind = 1; kind <= kAmuletKindCount; ++kind)
        mask |= context.hasAmulet[kind - 1] ? ItemBit(kind) : 0;
    return mask;
}

// At level 5 a coin draws 10 to 19. At level 9 with four levels per picture, 9 / 4 = 2 motifs are
// open; below level 4 the clamp still leaves one. levelsPerPicture must not be 0.
int DrawSpecialKind(const Grid& piece, int type, const PlayContext& context)
{
    switch (type) {
    case SPECIAL_FABERGE_EGG:
        return DrawKind(kEggRarity, piece.mAllowedEggs);
    case SPECIAL_SCROLL:
        return DrawKind(kScrollRarity, piece.mAllowedScrolls);
    case SPECIAL_AMULET:
        return DrawKind(kAmuletRarity, piece.mAllowedAmulets, OwnedAmulets(context));
    case SPECIAL_GOLD_COIN:
        return 10 + Rand(std::max(2 * context.level, 1));
    case SPECIAL_PICTURE:
        return 1 + Rand(std::clamp(context.level / context.levelsPerPicture, 1, kPictureKindCount));
    case SPECIAL_CROWN_JEWEL:
        return kFirstCrownJewel + Rand(std::max(piece.mCrownJewelRange, 1));
    default:
        return 0;
    }
}

// The target lattice picks the table, while the index is the shape on the old lattice. Anything
// out of range becomes shape 0.
int ConvertShape(int shape, int toGridType)
{
    const std::span<const int> table =
        toGridType == GRID_DIAMONDS ? std::span<const int>(kKiteShapeFor) : kTriangleShapeFor;
    return shape >= 0 && shape < std::ssize(table) ? table[shape] : 0;
}

// What a piece is, whatever its lattice.
struct Essence {
    int shape = 0;
    int pieceType = PIECE_PLAIN;
    bool pearl = false;
    bool mixed = false;
    int egg = 0;
    int scroll = 0;
    // Picture 1 and gold stand in when the piece has no filled cell to read them from.
    int picture = 1;
    int color = GEM_GOLD;
    int polish = POLISH_NONE;
    int bonusValue = 0;
    int inJewelCase = 0;
};

// Colour, polish and picture are read from the first filled cell alone. A mixed gem is known only
// by its name, so the name must be up to date before this runs.
Essence EssenceOf(const Grid& piece)
{
    Essence essence{.shape = piece.mShape,
                    .pieceType = piece.mPieceType,
                    .pearl = piece.mPearl != 0,
                    .mixed = std::strcmp(piece.mName, piece::kMixedGemName) == 0,
                    .egg = piece.mFabergeEgg,
                    .scroll = piece.mScroll,
                    .bonusValue = piece.mBonusValue,
                    .inJewelCase = piece.mInJewelCase};
    const Cell* first = piece.FilledCells().Find([](const Cell&) { return true; });
    if (first && first->mPicture) {
        essence.picture = first->mPicture;
    } else if (first) {
        essence.color = first->mRequired;
        essence.polish = first->mPolish;
    }
    return essence;
}

// Keeps the settings that steer later draws across Init, which clears the rest of the piece for
// rebuilding. A new setting of this sort has to join the list.
void InitKeepingMasks(Grid& piece)
{
    constexpr std::array kMasks{&Grid::mAllowedKinds,   &Grid::mCrownJewelRange, &Grid::mAllowedEggs,
                                &Grid::mAllowedScrolls, &Grid::mAllowedAmulets,  &Grid::mAllowCoins};
    std::array<int, kMasks.size()> kept{};
    for (std::size_t i = 0; i < kMasks.size(); ++i)
        kept[i] = piece.*kMasks[i];
    piece.Init();
    for (std::size_t i = 0; i < kMasks.size(); ++i)
        piece.*kMasks[i] = kept[i];
}

// piece.mType must already be the new lattice, since the shape is looked up by it. The bonus goes
// in before CalcValue, which adds it to the sum of the cells.
void RebuildJewelPiece(Grid& piece, const Essence& essence)
{
    piece::Begin(piece);
    if (essence.pieceType != PIECE_PLAIN)
        piece::MakePicture(piece, essence.pieceType, essence.picture);
    else if (essence.pearl)
        piece::MakePearl(piece, essence.color);
    else
        piece::Cut(piece, ConvertShape(essence.shape, piece.mType), essence.color);
    // Only the first colour was remembered, so the second is always opal here, whatever it was
    // before.
    if (essence.mixed && piece::IsMixable(piece) && essence.color != GEM_OPAL)
        piece::Mix(piece, GEM_OPAL);

    piece.CalcSize();
    piece.SetBorders();
    piece::Polish(piece, essence.polish);
    piece.mBonusValue = essence.bonusValue;
    piece.CalcValue();
}

} // namespace

// A kind of 0 asks for a draw, the only use of the context; with a given kind an empty context
// will do. The shape matters only for gems.
void Grid::SetSpecialPiece(int type, int kind, int shape, const PlayContext& context)
{
    piece::Begin(*this);
    if (kind == 0)
        kind = DrawSpecialKind(*this, type, context);
    switch (type) {
    case SPECIAL_FABERGE_EGG:
        piece::MakeEgg(*this, kind);
        break;
    case SPECIAL_SCROLL:
        piece::MakeScroll(*this, kind);
        break;
    case SPECIAL_AMULET:
        piece::MakeAmulet(*this, kind);
        break;
    case SPECIAL_GOLD_COIN:
        // Amounts above 20 are rounded down to tens: 27 becomes 20 and 35 becomes 30, while 17
        // stays.
        piece::MakeCoin(*this, kind > 20 ? kind / 10 * 10 : kind);
        break;
    case SPECIAL_PICTURE:
    case SPECIAL_CROWN_JEWEL:
        piece::MakePicture(*this, type == SPECIAL_PICTURE ? PIECE_PICTURE : PIECE_CROWN_JEWEL, kind);
        mPictureNumber = kind;
        break;
    case SPECIAL_GEM:
    case SPECIAL_MIXED_GEM:
        piece::Cut(*this, shape, kind);
        mVanishTimer = 0;
        // The second colour must differ from the first, so gold is mixed with opal and all others
        // with gold.
        if (type == SPECIAL_MIXED_GEM)
            piece::Mix(*this, kind == GEM_GOLD ? GEM_OPAL : GEM_GOLD);
        break;
    }

    mActive = 1;
    CalcSize();
    SetBorders();
    if (mPieceType != PIECE_PLAIN)
        CalcValue();
}

// Later names override earlier ones: first the colour, then pearl, picture or crown jewel, or
// mixed gem. An empty piece keeps its name.
void Grid::CheckPieceType()
{
    const Cell* first = FilledCells().Find([](const Cell&) { return true; });
    if (!first)
        return;
    piece::NameAfterColor(*this, first->mRequired);
    const bool mixed = FilledCells().Any([first](const Cell& cell) { return cell.mRequired != first->mRequired; });
    if (mPearl)
        SetName("Pearl");
    else if (mPieceType != PIECE_PLAIN)
        SetName(mPieceType == PIECE_PICTURE ? piece::kPictureName : "Crown Jewel");
    // A colour of no name leaves the old one, and a picture stays a picture.
    else if (mixed && std::strcmp(mName, piece::kPictureName) != 0)
        SetName(piece::kMixedGemName);
}

// The order matters: the essence is read before Init wipes the piece, and the new lattice is set
// after Init but before the rebuilding that reads it.
void Grid::ConvertPiece(int gridType)
{
    CalcSize(false);
    const Essence essence = EssenceOf(*this);
    InitKeepingMasks(*this);
    mType = gridType;
    if (essence.scroll)
        SetSpecialPiece(SPECIAL_SCROLL, essence.scroll, 0, {});
    else if (essence.egg)
        SetSpecialPiece(SPECIAL_FABERGE_EGG, essence.egg, 0, {});
    else
        RebuildJewelPiece(*this, essence);
    mInJewelCase = essence.inJewelCase;
    mActive = 1;
}
