// The code sets of the puzzle. Level files and saved games store them as plain numbers, so the fields that hold them
// are ints and no value here may change.
#pragma once

// The "diamonds" are kites, six to a hexagon.
enum GridType : int { GRID_TRIANGLES = 0, GRID_DIAMONDS = 1 };

// A kite's orientation is its place in the hexagon: 0 to 5, clockwise from the upper left.
enum CellOrientation : int { TRIANGLE_UP = 0, TRIANGLE_DOWN = 1 };

enum FillMode : int { FILL_EMPTY = 0, FILL_RANDOM = 1, FILL_GOLD = 2 };

// What an empty slot of a jewelry takes.
enum SlotKind : int {
    SLOT_GOLD = 0,
    SLOT_ANY_GEM = 1,
    SLOT_AMETHYST = 2,
    SLOT_EMERALD = 3,
    SLOT_SAPPHIRE = 4,
    SLOT_RUBY = 5,
    SLOT_MOONSTONE = 6,
    SLOT_DIAMOND = 7,
};
inline constexpr int kSlotKindCount = 8;

enum GemColor : int {
    GEM_GOLD = 10,
    GEM_AMETHYST = 11,
    GEM_EMERALD = 12,
    GEM_SAPPHIRE = 13,
    GEM_RUBY = 14,
    GEM_MOONSTONE = 15,
    GEM_DIAMOND = 16,
    GEM_OPAL = 17,
};
inline constexpr int kGemColorCount = 8;

// Between the kinds SLOT_AMETHYST to SLOT_DIAMOND and their gems.
constexpr int GemForSlot(int kind)
{
    return kind + GEM_AMETHYST - SLOT_AMETHYST;
}
constexpr int SlotForGem(int color)
{
    return color - GEM_AMETHYST + SLOT_AMETHYST;
}

// Gold, a gem or an opal.
constexpr bool IsColor(int content)
{
    return content >= GEM_GOLD && content <= GEM_OPAL;
}
// A gem with a colour of its own: neither gold nor opal.
constexpr bool IsTrueGem(int content)
{
    return content >= GEM_AMETHYST && content <= GEM_DIAMOND;
}

// The values 2 to 7 are the SlotKind of the gem wanted.
enum WantedKind : int { WANTED_ANY = -1, WANTED_GOLD = 0, WANTED_OPAL = 1, WANTED_PEARL = 100 };

// The low eight bits are the ColorBit of each GemColor.
enum AllowedKindMask : int {
    KIND_PICTURE = 0x100,
    KIND_PEARL = 0x200,
    KIND_CROWN_JEWEL = 0x400,
    KIND_MIXED_GEM = 0x800,
};
constexpr int ColorBit(int color)
{
    return 1 << (color - GEM_GOLD);
}
// An egg's, a scroll's or an amulet's bit in the mask of its kinds.
constexpr int ItemBit(int kind)
{
    return 1 << (kind - 1);
}

enum PieceType : int { PIECE_PLAIN = 0, PIECE_PICTURE = 1, PIECE_CROWN_JEWEL = 2 };

enum SpecialPieceType : int {
    SPECIAL_FABERGE_EGG = 0,
    SPECIAL_SCROLL = 1,
    SPECIAL_AMULET = 2,
    SPECIAL_GOLD_COIN = 3,
    SPECIAL_PICTURE = 4,
    SPECIAL_CROWN_JEWEL = 5,
    SPECIAL_GEM = 6,
    SPECIAL_MIXED_GEM = 7,
};

enum FabergeEggKind : int { FABERGE_EGG_1 = 1, FABERGE_EGG_2, FABERGE_EGG_3, FABERGE_EGG_4, FABERGE_EGG_5 };
inline constexpr int kFabergeEggKindCount = 5;

enum ScrollKind : int {
    SCROLL_FILLER = 1,
    SCROLL_CARVER = 2,
    SCROLL_POLISHER = 3,
    SCROLL_LUCKY = 4,
    SCROLL_TIME = 5,
    SCROLL_GOLDEN_EYE = 6,
    SCROLL_MAGIC_POLISHER = 7,
};
inline constexpr int kScrollKindCount = 7;

enum AmuletKind : int { AMULET_THIEF = 1, AMULET_WITCH = 2, AMULET_DRAGON = 3 };
inline constexpr int kAmuletKindCount = 3;

// An unfit piece had no place in the jewelry when it was made, and is held back.
enum ConveyorState : int { CONVEYOR_OFF = 0, CONVEYOR_ON = 1, CONVEYOR_UNFIT = 2 };

enum BonusGroupState : int { BONUS_NONE = 0, BONUS_ACTIVE = 1, BONUS_OVER = 2, BONUS_COMPLETE = 3 };
// Only jewel groups with this id or a higher one become bonus groups.
inline constexpr int kFirstBonusGroup = 101;

// In quarters of its value that a cell gains.
enum PolishLevel : int { POLISH_NONE = 0, POLISH_NORMAL = 2, POLISH_HIGH = 10 };
enum PolishMode : int { POLISH_BY_CHANCE = 0, POLISH_ALWAYS = 1, POLISH_ALWAYS_HIGH = 2 };

// Equal to the EnemyKind of the witch and of the dragon.
enum AttackKind : int { ATTACK_CRACK = 1, ATTACK_BURN = 2 };

// Cell::mSlot marks the six cells that take a picture or a crown jewel. The first cell of holder n, from 1, carries
// its base plus n, and the other five carry 100 less.
inline constexpr int PICTURE_SLOT_BASE = 100;
inline constexpr int CROWN_JEWEL_SLOT_BASE = 300;
inline constexpr int kSlotFirstCellOffset = 100;
inline constexpr int kMaxSlotGroup = 98;

// In Cell::mPicture, pictures count from 1 and crown jewels from here.
inline constexpr int kFirstCrownJewel = 101;
inline constexpr int kPictureKindCount = 8;

// In Cell::mPendingContent: what a pearl adds to its colour, and the mark of a design piece's cells after the first.
inline constexpr int kPendingPearl = 100;
inline constexpr int kPendingDesignCell = 1000;

// Drawing arguments that leave a grid as it is.
inline constexpr int kNoDarkness = -10000;
inline constexpr int kOwnAlpha = -10000;
