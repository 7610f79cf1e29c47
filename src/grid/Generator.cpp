// The random pieces of the conveyor.
#include "grid/Grid.h"
#include "grid/Lattice.h"
#include "grid/PieceBuilding.h"
#include "platform/Chance.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int kBeltMiddleY = 530;
constexpr int kTallestOnBelt = 66;
constexpr int kFirstPolishLevel = 4;
constexpr int kGoldOnlyCellsInLevelOne = 7;
constexpr int kScrollFadeTicks = 1000;

constexpr int kEveryColor = 0xFF;
constexpr int kEveryEgg = (1 << kFabergeEggKindCount) - 1;
// Bits 0 to 4, for the kinds 1 to 5.
constexpr int kBeltScrolls = (1 << SCROLL_TIME) - 1; // the later kinds are sold only in stores

// Stands for the colour when a pearl was wanted and none came. Such a piece is gold, and stays long on the belt.
constexpr int kPearlStandIn = GemForSlot(WANTED_PEARL);

enum class Item { None, Egg, Scroll, Coin };

// Items thin out as the jewelry nears its end, when only the missing pieces matter.
bool ItemsHaveStopped(float progress)
{
    if (progress >= 0.9f)
        return true;
    return progress >= 0.8f && Rand(1.0f) > (progress >= 0.85f ? 0.1f : 0.05f);
}

// The kinds are tried in turn, so a coin gets its chance only when egg and scroll have both
// failed. In game mode 1 at level 10 the odds are 1 in 25, 1 in 35 and 1 in 35.
Item DrawItem(const Grid& piece, const PlayContext& context)
{
    const int rarer = 10 * context.gameMode;
    if ((piece.mAllowedEggs & kEveryEgg) && OneIn(25))
        return Item::Egg;
    if ((piece.mAllowedScrolls & kBeltScrolls) && OneIn(rarer + 25))
        return Item::Scroll;
    if (piece.mAllowCoins && OneIn(rarer + (context.level <= 6 ? 20 : 25)))
        return Item::Coin;
    return Item::None;
}

int DrawEgg(int allowed)
{
    // Draws until an allowed kind comes up, so `allowed` must hold at least one of the five;
    // DrawItem checks that before it returns an egg.
    for (;;) {
        const int kind = 1 + Rand(kFabergeEggKindCount);
        if (allowed & ItemBit(kind))
            return kind;
    }
}

int DrawScroll(int allowed)
{
    for (;;) {
        int kind = 1 + Rand(static_cast<int>(SCROLL_TIME));
        if (OneIn(10))
            kind = SCROLL_FILLER;
        if (OneIn(4))
            kind = SCROLL_CARVER;
        // Lucky and time scrolls are mostly thrown back even when allowed, and the whole draw
        // starts over.
        const bool dropped = (kind == SCROLL_LUCKY && !OneIn(4)) || (kind == SCROLL_TIME && !OneIn(5));
        if (!dropped && (allowed & ItemBit(kind)))
            return kind;
    }
}

int DrawCoinAmount(int level)
{
    // At level 90 this gives 10 to 54, and anything below 30 is redrawn as 30 to 39. Amounts over
    // 50 lose their last digit, so 54 becomes 50. The max keeps Rand from getting a zero range at
    // the lowest levels.
    int amount = 10 + Rand(std::max(level / 2, 1));
    if (amount < level / 3)
        amount = level / 3 + Rand(10);
    if (amount < 15)
        amount = 15 + Rand(10);
    return amount > 50 ? amount / 10 * 10 : amount;
}

void MakeItem(Grid& piece, const PlayContext& context)
{
    Item item = Item::None;
    // Draws afresh, so the item may differ from the one SetPiece drew. The loop ends only if some
    // item is allowed, which that first draw has proved.
    while (item == Item::None)
        item = DrawItem(piece, context);
    if (item == Item::Egg) {
        piece::MakeEgg(piece, DrawEgg(piece.mAllowedEggs));
    } else if (item == Item::Scroll) {
        piece::MakeScroll(piece, DrawScroll(piece.mAllowedScrolls));
        piece.mCounterA = piece.mCounterB = kScrollFadeTicks;
    } else {
        piece::MakeCoin(piece, DrawCoinAmount(context.level));
    }
}

// One that the player already has at hand makes another less likely.
bool IsBlockedByAnother(int pieceType, const PlayContext& context)
{
    const bool late = context.jewelry->Progress() > 0.7f;
    // A held piece of the type always blocks; one on the belt or in the jewel case blocks by
    // chance, each with its own draw. Early in game mode 0 that is three times in four.
    return std::any_of(context.pieces.begin(), context.pieces.end(), [&](const Grid& other) {
        if (!other.mActive || other.mPieceType != pieceType)
            return false;
        if (other.mHeld)
            return true;
        if (other.mConveyorState != CONVEYOR_ON && !other.mInJewelCase)
            return false;
        return late ? Rand(static_cast<float>(context.gameMode) / 6 + 2.5f) > 1.0f : !OneIn(2 * context.gameMode + 4);
    });
}

struct HolderOdds {
    int kindBit;
    int lastGenerousLevel;
    int luckyLevel; // has many holders, and gets a second chance
    int luckyOdds;
};
constexpr HolderOdds kPictureOdds{KIND_PICTURE, 12, 54, 45};
constexpr HolderOdds kCrownJewelOdds{KIND_CROWN_JEWEL, 14, 57, 30};

int DrawPieceType(const Grid& piece, const PlayContext& context)
{
    const int type = Rand(2) == 1 ? PIECE_CROWN_JEWEL : PIECE_PICTURE;
    const HolderOdds& odds = type == PIECE_PICTURE ? kPictureOdds : kCrownJewelOdds;
    if (!(piece.mAllowedKinds & odds.kindBit) || !context.jewelry->HasFreeHolder(type) ||
        IsBlockedByAnother(type, context))
        return PIECE_PLAIN;
    // Pictures come 1 in 12 up to level 12 and 1 in 15 after it, with a further 1 in 45 at level
    // 54.
    const bool comes = OneIn(context.level <= odds.lastGenerousLevel ? 12 : 15) ||
                       (context.level == odds.luckyLevel && OneIn(odds.luckyOdds));
    return comes ? type : PIECE_PLAIN;
}

int DrawPictureNumber(const Grid& piece, int pieceType, int level)
{
    // Level 30 draws from pictures 1 to 3, and all eight are reached from level 64.
    if (pieceType == PIECE_PICTURE)
        return 1 + Rand(std::clamp(level / 8, 1, kPictureKindCount));
    return kFirstCrownJewel + Rand(std::max(piece.mCrownJewelRange / 2, 1));
}

int ColorOfKind(int wanted)
{
    return wanted == WANTED_GOLD ? GEM_GOLD : wanted == WANTED_OPAL ? GEM_OPAL : GemForSlot(wanted);
}

int DrawAnyColor(bool noGold, int wanted, int gameMode)
{
    if (noGold)
        return wanted > WANTED_GOLD && !OneIn(8) ? ColorOfKind(wanted) : GEM_AMETHYST + Rand(kGemColorCount - 1);
    const int color = wanted == WANTED_ANY || OneIn(8) ? GEM_GOLD + Rand(kGemColorCount) : ColorOfKind(wanted);
    return OneIn(12 - 2 * gameMode) ? GEM_GOLD : color;
}

int DrawColor(int allowedKinds, bool noGold, int wanted, const PlayContext& context)
{
    const bool onlyGold = context.level == 1 && context.jewelry->mGemCount < kGoldOnlyCellsInLevelOne;
    const int reachable = onlyGold ? ColorBit(GEM_GOLD) : noGold ? kEveryColor & ~ColorBit(GEM_GOLD) : kEveryColor;
    const auto allowed = static_cast<unsigned>(allowedKinds & kEveryColor);
    // If no allowed colour can be drawn, the loop below would never end. The lowest allowed one is
    // taken instead, or gold for an empty mask: a mask with only bit 2 gives 12, the emerald.
    if (!(allowed & reachable))
        return GEM_GOLD + (allowed ? std::countr_zero(allowed) : 0);
    for (;;) {
        const int color = onlyGold ? GEM_GOLD : DrawAnyColor(noGold, wanted, context.gameMode);
        if (color == kPearlStandIn || (IsColor(color) && (allowed & ColorBit(color))))
            return color;
    }
}

// The rarest stones wait longer on the belt.
int DrawVanishTime(int color)
{
    const int rarity = (color - GEM_GOLD) / 5;
    return 3000 + 1000 * rarity + Rand(1000 + 500 * rarity);
}

enum class Material { Gold, Mixed, Other };

Material MakePlainPiece(Grid& piece, int shape, bool noGold, int wanted, const PlayContext& context)
{
    const int drawn = DrawColor(piece.mAllowedKinds, noGold, wanted, context);
    const int color = drawn == kPearlStandIn ? GEM_GOLD : drawn;
    piece::Cut(piece, shape, color);
    piece.mVanishTimer = DrawVanishTime(drawn);

    if (!noGold && piece::IsMixable(piece) && (piece.mAllowedKinds & KIND_MIXED_GEM) &&
        OneIn(17 - context.level / 20)) {
        // Gold is always mixed with opal and opal with gold; other gems get opal one time in
        // three, else gold.
        const bool withOpal = drawn != GEM_OPAL && (OneIn(3) || drawn == GEM_GOLD);
        const int second = withOpal ? GEM_OPAL : GEM_GOLD;
        if (second != color) {
            piece::Mix(piece, second);
            return Material::Mixed;
        }
    }
    return color == GEM_GOLD ? Material::Gold : Material::Other;
}

Material MakeJewelPiece(Grid& piece, int shape, bool noGold, int wanted, const PlayContext& context)
{
    const int pieceType = DrawPieceType(piece, context);
    // A pearl takes precedence over a picture or crown jewel drawn just before.
    if ((piece.mAllowedKinds & KIND_PEARL) && OneIn(wanted == WANTED_PEARL ? 2 : 35))
        piece::MakePearl(piece);
    else if (pieceType != PIECE_PLAIN)
        piece::MakePicture(piece, pieceType, DrawPictureNumber(piece, pieceType, context.level));
    else
        return MakePlainPiece(piece, shape, noGold, wanted, context);
    return Material::Other;
}

int DrawPolish(Material material, int polishMode)
{
    // Mixed pieces are always polished, and gold never gets the high polish.
    if (polishMode == POLISH_BY_CHANCE && !OneIn(15) && material != Material::Mixed)
        return POLISH_NONE;
    const bool high = material != Material::Gold && (polishMode == POLISH_ALWAYS_HIGH || OneIn(20));
    return high ? POLISH_HIGH : POLISH_NORMAL;
}

} // namespace

void Grid::SetPiece(int shape, bool noSpecials, bool noGold, int polishMode, int wanted, const PlayContext& context)
{
    piece::Begin(*this);
    Material material = Material::Other;
    if (!ItemsHaveStopped(context.jewelry->Progress()) && !noSpecials && DrawItem(*this, context) != Item::None)
        MakeItem(*this, context);
    else
        material = MakeJewelPiece(*this, shape, noGold, wanted, context);
    CalcSize();
    SetBorders();

    if (context.level >= kFirstPolishLevel && !IsItem()) {
        const int polish = DrawPolish(material, polishMode);
        piece::Polish(*this, polish);
        // Polished pieces wait twice as long, but the mark for never vanishing must not be doubled
        // into an ordinary time.
        if (polish != POLISH_NONE && mVanishTimer != kNeverVanishes)
            mVanishTimer *= 2;
    }
    // Comes last because the polish adds to the value of the cells.
    CalcValue();
}

void Grid::CreateConveyerPiece(Grid& jewelry, float speed, const PlayContext& context)
{
    mActive = 1;
    SetShape(jewelry, true);
    SetPiece(mShape, false, false, POLISH_BY_CHANCE, jewelry.mWantedKind, context);
    mSpeed = speed;
    mSpeedAux = 0;
    // Starts just beyond the left edge, which needs the size that SetPiece has worked out.
    SetPosition(-mWidth, kBeltMiddleY - mHeight / 2);
    mPosX = static_cast<float>(mX);

    // Only some pieces are checked, more of them the higher fitPercent is; the rest go on the belt
    // whether or not they have a place.
    const bool unfit = !IsItem() && Rand(100) <= context.fitPercent && !CheckPieceAll(jewelry);
    mConveyorState = unfit ? CONVEYOR_UNFIT : CONVEYOR_ON;
    if (!unfit)
        TurnForBelt();
}

void Grid::TurnForBelt()
{
    if (IsItem())
        return;
    if (mPieceType == PIECE_PLAIN && !mPearl) {
        for (int turns = Rand(lattice::kTurnsInCircle); turns > 0; --turns)
            Rotate();
        CalcSize();
    }
    // Up to two more turns while the piece is taller than 66, with the size renewed each time for
    // the next test.
    for (int turn = 0; turn < 2 && mHeight > kTallestOnBelt; ++turn) {
        Rotate();
        CalcSize();
    }
    SetBorders();
}
