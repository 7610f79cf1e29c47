/*
 * Checks the saved journey both as bytes and through play. Some tests write mJourney to bytes,
 * change a word at a known offset and see what is read back; others enter a level, act, leave, and
 * look at the file the game wrote. The file is a fixed header followed by ten places of the jewel
 * case, and a place that holds a piece is followed at once by that piece and its cells. The
 * position of a later place therefore depends on the length of the pieces before it, which decides
 * how far damage spreads.
 */
#include "level/LevelTest.h"

#include "framework/GameFile.h"

#include <algorithm>
#include <cstring>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Saving = LevelTest;

// Sizes in bytes. kPiece covers a piece without its cells, and kCell is added for each cell from
// mFirstCell up to, but not including, mEndCell.
constexpr std::size_t kHeader = 424;
constexpr std::size_t kPlace = 18;
constexpr std::size_t kPiece = 325;
constexpr std::size_t kCell = 380;

// Reads four bytes, lowest first. The highest is shifted as unsigned so that its top bit lands in
// the sign: four bytes of FF give -1.
int WordAt(const Bytes& bytes, std::size_t offset)
{
    return static_cast<int>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                            static_cast<unsigned>(bytes[offset + 3]) << 24);
}

// Works on its own copy, so the same sound bytes can serve for many kinds of damage. The offset
// need not be a multiple of 4, but four bytes must follow it.
Bytes With(Bytes bytes, std::size_t offset, int word)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(word >> 8 * i);
    return bytes;
}

TEST_F(Saving, TheFileHasItsFixedLayout)
{
    // Most numbers differ from each other, so that two fields written in the wrong order show up
    // in the table below.
    mJourney = {.mLevel = 12,
                .mScore = 2,
                .mCoins = 3,
                .mLives = 4,
                .mAmulets = {1, 0, 1},
                .mPolisherUses = 8,
                .mCarverUses = 9,
                .mFillerUses = 10,
                .mGoldenEyeTicks = 11,
                .mPlayerName = "Robin",
                .mMedals = 1,
                .mGameMode = GAME_MODE_INTENSE,
                .mLevelBest = {15},
                .mJourneyId = 16};
    PackInJourney(1, SPECIAL_GEM, GEM_RUBY, 1);
    const Grid& ruby = *mJourney.mCasePieces[1];
    const Bytes bytes = mJourney.ToBytes();

    ASSERT_EQ(bytes.size(), kHeader + 10 * kPlace + kPiece + kCell * (ruby.mEndCell - ruby.mFirstCell));
    // Places 0 and 1 come first, and the ruby follows its own place 1. The other eight places come
    // after its cells.
    const std::size_t piece = kHeader + 2 * kPlace;
    const std::size_t cell = piece + kPiece;
    // Each row is an offset and the word expected there. The piece number in place 1 is 2, because
    // these numbers start at 1 and 0 means an empty place.
    const std::pair<std::size_t, int> words[]{
        {0, 12},
        {4, 2},
        {8, 3},
        {12, 4},
        {24, 1},
        {28, 8},
        {36, 10},
        {40, 11},
        {108, 1},
        {112, 2},
        {116, 15},
        {420, 16},
        {kHeader + kPlace + 1, 2},
        {piece, 1},
        {piece + 8, 66},
        {piece + 44, 11},
        {piece + 76, 2},
        {piece + 100, ruby.mFirstCell},
        {piece + 120, ruby.mValue},
        {piece + 317, 1},
        {cell, 1},
        {cell + 32, GEM_RUBY},
        {cell + 180, ruby.Cells()[0].mValue},
        {cell + 336, 1250000},
        {cell + 344, 255},
    };
    for (const auto& [offset, word] : words)
        EXPECT_EQ(WordAt(bytes, offset), word) << "at " << offset;
    EXPECT_EQ(std::memcmp(&bytes[44], "Robin", 6), 0);
    EXPECT_EQ(std::memcmp(&bytes[piece + 176], "Ruby", 5), 0);
    // Reading and writing again must give the same bytes, which also covers what the table leaves
    // out.
    EXPECT_EQ(SavedGame::FromBytes(bytes)->ToBytes(), bytes);
}

TEST_F(Saving, EveryKindOfPieceSurvivesTheFile)
{
    for (const int lattice : {GRID_TRIANGLES, GRID_DIAMONDS}) {
        // The record allows many more kinds than SetUp does, so that the belt's own generator can
        // produce them. It must be changed before Enter.
        Record(30).mAllowedKinds = 0x3FF;
        Record(30).mPieceMasks = {31, 127, 7, 1};
        Enter(30, lattice);
        // The last grid serves only as a workspace, filled anew in each round.
        Grid& piece = mBoard->mPieces.back();
        for (int roll = 0; roll < 500; ++roll) {
            piece.CreateConveyerPiece(mBoard->mPuzzle, 1);
            SavedGame game;
            // The place needs a piece number other than 0 to count as occupied. A piece refused on
            // reading would leave its pointer empty and fail the test.
            game.KeepPlace(0, {.mPieceIndex = 1}, &piece);
            ASSERT_TRUE(SavedGame::FromBytes(game.ToBytes())->mCasePieces[0]) << piece.mName;
        }
    }
}

TEST_F(Saving, DamageCostsAsLittleAsPossible)
{
    PackInJourney(0, SPECIAL_GEM, GEM_RUBY);
    PackInJourney(1, SPECIAL_PICTURE, 3);
    mJourney.mLevel = 9;
    mJourney.mLevelBest[4] = 700; // level 5, the last that this journey has a best value for
    const Bytes sound = mJourney.ToBytes();
    // These give no game at all: no bytes, a header one byte short, and a game mode outside 0 to
    // 2.
    for (const Bytes& bytes :
         {Bytes{}, Bytes(sound.begin(), sound.begin() + kHeader - 1), With(sound, 112, 3), With(sound, 112, -1)})
        EXPECT_FALSE(SavedGame::FromBytes(bytes));

    // The rest of a header is kept: the level is rebuilt from the best values, the lives kept within bounds.
    const struct {
        Bytes bytes;
        std::array<int, 2> levelAndLives;
    } headers[]{
        {sound, {9, 5}},
        {With(sound, 0, 0), {6, 5}},
        {With(sound, 0, 78), {6, 5}},
        {With(sound, 0, -5), {6, 5}},
        {With(sound, 12, 0), {9, 1}},
        {With(sound, 12, 99), {9, 5}},
        {With(With(sound, 0, 0), 116 + 4 * 4, 0), {1, 5}},
        {With(With(sound, 0, 0), 116 + 75 * 4, 1), {77, 5}},
    };
    for (const auto& row : headers) {
        const auto game = SavedGame::FromBytes(row.bytes);
        ASSERT_TRUE(game) << &row - headers;
        EXPECT_EQ((std::array{game->mLevel, game->mLives}), row.levelAndLives) << &row - headers;
        EXPECT_EQ(game->mJewelCase[0].mPieceIndex, 1) << &row - headers;
    }

    const std::size_t piece = kHeader + kPlace;
    // The first piece has a single cell, so the second place begins right after one kCell.
    const std::size_t second = piece + kPiece + kCell;
    const struct {
        Bytes bytes;
        std::array<int, 2> numbers;
    } cases[]{
        {sound, {1, 2}},
        {With(sound, kHeader + 1, 31), {0, 2}},
        {With(sound, second + 1, 1), {1, 0}},           // the same grid twice
        {With(sound, kHeader + 6, 1), {0, 2}},          // a ruby at work as a Golden Eye
        {With(sound, piece + 4, 5), {0, 2}},            // lattice
        {With(sound, piece + 44, 0), {0, 2}},           // columns
        {With(sound, piece + 152, 99), {0, 2}},         // scroll
        {With(sound, piece + 240, 5), {0, 2}},          // a fade that would divide by 0
        {With(sound, piece + kPiece + 60, 6), {0, 2}},  // orientation
        {With(sound, piece + kPiece + 208, 9), {0, 2}}, // sparkle size
        {With(sound, piece + 104, 5000), {0, 0}},       // the end cell, and with it the record's length
        {Bytes(sound.begin(), sound.begin() + second + 100), {1, 0}},
    };
    for (const auto& row : cases) {
        const auto game = SavedGame::FromBytes(row.bytes);
        ASSERT_TRUE(game);
        EXPECT_EQ((std::array{game->mJewelCase[0].mPieceIndex, game->mJewelCase[1].mPieceIndex}), row.numbers)
            << &row - cases;
    }
}

TEST_F(Saving, NoWordOfAStoredPieceCanBreakTheBoard)
{
    SetJewelry(3, *Block(GRID_TRIANGLES));
    PackInJourney(0, SPECIAL_GEM, GEM_GOLD);
    mJourney.mLevel = 3;
    const Bytes sound = mJourney.ToBytes();
    Enter(3);
    StopBelt();
    // Every byte offset of the piece and its cell is tried, odd ones included. Runs of four
    // offsets alternate between a negative word and a large one.
    for (std::size_t offset = kHeader + kPlace; offset < kHeader + kPlace + kPiece + kCell; ++offset) {
        const auto game = SavedGame::FromBytes(With(sound, offset, offset % 8 < 4 ? -77 : 7777));
        // A piece that is refused can do no harm on the board. One that is accepted has to
        // withstand being picked up, turned, converted to the other lattice and released.
        if (!game->mCasePieces[0])
            continue;
        Grid& piece = mBoard->mPieces[0];
        game->RestorePiece(0, piece);
        // The piece was restored into mPieces[0], whose number is 1.
        mBoard->mJewelCase[0].mPieceIndex = 1;
        mFinger = CasePlace(0);
        mEngine.TouchDown(mFinger.x, mFinger.y);
        mEngine.Frame();
        ASSERT_TRUE(mBoard->mPieceHeld) << offset;
        TurnPiece();
        ConvertCasePiece(piece, GRID_DIAMONDS);
        Release(piece);
        // The finger is never lifted in this loop, so the hold is ended by hand before the next
        // round.
        mBoard->mPieceHeld = false;
    }
}

TEST_F(Saving, ACarriedPieceTakesOnTheNextLevelsLatticeAndMasks)
{
    Enter(3);
    StopBelt();
    Grab(PutOnBelt(SPECIAL_GEM, GEM_EMERALD));
    // The finger goes 30 below the middle of the place because a held piece hangs above it.
    MoveFinger({CasePlace(8).x, CasePlace(8).y + 30});
    Lift();
    // Takes over the journey with the emerald in its case; Enter below saves it again at level 4.
    mJourney = Quit();

    // This mask differs from the one SetUp gives to every level, so the comparison below shows
    // that the piece took it from level 4 and did not bring it along.
    Record(4).mAllowedKinds = 0x31;
    Enter(4, GRID_DIAMONDS);
    Grid* piece = mBoard->PieceInCase(8);
    ASSERT_NE(piece, nullptr);
    EXPECT_STREQ(piece->mName, "Emerald");
    EXPECT_EQ(piece->mType, GRID_DIAMONDS);
    EXPECT_EQ(piece->mAllowedKinds, 0x31);
    EXPECT_TRUE(Place(*piece));
}

TEST_F(Saving, AnUnfinishedLevelGivesToolsBackAndKeepsCoins)
{
    mJourney.mFillerUses = 3;
    Enter(12);
    StopBelt();
    Tap(kFillerButton);
    Tap(PointOn(FirstSlot(SLOT_GOLD)));
    Tap(kFillerButton);
    Tap(CentreOf(BoxOf(PutOnBelt(SPECIAL_GOLD_COIN, 20))));
    // One of the three uses is spent on the board at this point. Quitting must give it back, while
    // the 10 coins from the tapped piece stay with the journey.
    ASSERT_EQ(mBoard->mFillerUses, 2);
    const SavedGame saved = Quit();
    EXPECT_EQ((std::array{saved.mLevel, saved.mFillerUses, saved.mCoins}), (std::array{12, 3, 10}));
}

TEST_F(Saving, CarriedCoinsArePaidOnceEvenIfTheDiskFails)
{
    // Reloads the profile from disk as a restart would, and adds the coins still carried to those
    // in the journey. The sum has to be 75 wherever the coins are: less would mean that some were
    // lost, more that some were paid twice.
    const auto coinsAfterRestart = [] {
        gGameApp->loadProfiles();
        return SavedGame::Load()->mCoins + gPlayerProfile.mCarriedCoins;
    };
    gPlayerProfile.mCarriedCoins = 70;
    mJourney.mCoins = 5;
    Enter(3);
    // The failing file step keeps the journey at its 5 coins, so the 70 must still be in the
    // profile. The second attempt goes through and moves them over.
    mEngine.mFiles.FailStep(1);
    mBoard->StartTransitionOut();
    EXPECT_EQ(SavedGame::Load()->mCoins, 5);
    EXPECT_EQ(coinsAfterRestart(), 75);

    Continue();
    mBoard->StartTransitionOut();
    EXPECT_EQ(SavedGame::Load()->mCoins, 75);
    EXPECT_EQ(coinsAfterRestart(), 75);
}

TEST_F(Saving, ANewJourneyKeepsOnlyTheCoins)
{
    SetJewelry(1, *Block(GRID_TRIANGLES));
    // Every value here differs from what a new journey starts with, so whatever is carried over by
    // mistake shows in the comparison.
    mJourney = {.mLevel = 40, .mScore = 9, .mCoins = 123, .mLives = 2, .mFillerUses = 4};
    mJourney.Save();
    gGameApp->MapToBoard(true, 0, GAME_MODE_INTENSE);
    WaitForPlay();
    const SavedGame saved = Quit();
    EXPECT_EQ((std::array{saved.mLevel, saved.mScore, saved.mCoins, saved.mLives, saved.mFillerUses, saved.mGameMode}),
              (std::array{1, 0, 123, 5, 0, 2}));
}

// Coins won in a mini-game before any journey was saved, or left carried when it could not be.
TEST_F(Saving, ANewJourneyWithoutASavedGameTakesTheCarriedCoins)
{
    SetJewelry(1, *Block(GRID_TRIANGLES));
    // Without a file there are no earlier coins to take over, so the 45 can only come from the
    // profile. They must be gone from there afterwards, or the next journey would get them again.
    GameFileDelete(SavedGame::Path().c_str());
    gPlayerProfile.mCarriedCoins = 45;
    gGameApp->MapToBoard(true, 0, GAME_MODE_NORMAL);
    WaitForPlay();
    EXPECT_EQ(Quit().mCoins, 45);
    EXPECT_EQ(gPlayerProfile.mCarriedCoins, 0);
}

// A journey that can't be read is given up, but never written over: the player keeps it, and is told where.
TEST_F(Saving, AnUnreadableJourneyIsKeptAsideAndANewOneBegins)
{
    SetJewelry(1, *Block(GRID_TRIANGLES));
    const std::string path = SavedGame::Path();
    // Word 112 is the game mode, and 9 is out of range, which makes the whole file unreadable
    // instead of costing a single piece.
    const Bytes damaged = With(mJourney.ToBytes(), 112, 9);
    WriteWholeFile(path, damaged);
    // The first name for the copy is already taken, so the journey has to go to the next one and
    // leave this older file as it was.
    WriteWholeFile(path + ".damaged", Bytes{1, 2, 3});
    testing::internal::CaptureStderr();
    // Asks for a replay of level 30, but the new journey opens at level 1.
    Continue(30);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(mBoard->mLevel, 1);
    EXPECT_EQ(said, "ormalis: the saved game " + path + " can't be read; it is kept as " + path + ".damaged2\n");
    EXPECT_EQ(ReadWholeFile(path + ".damaged2"), damaged);
    EXPECT_EQ(ReadWholeFile(path + ".damaged"), (Bytes{1, 2, 3}));
    EXPECT_EQ(Quit().mLevel, 1);
}

// A Magic Polisher whose Ticks have run out would never end.
TEST_F(Saving, AnEndlessPolisherLeavesAnEmptyPlace)
{
    for (const int effect : {CASE_EFFECT_POLISHER_FIRST_WAVE, CASE_EFFECT_POLISHER_SECOND_WAVE}) {
        // With 0 ticks the effect and the hover are both cleared, giving 0, 0, 0. With 40 ticks
        // left the place must come back just as it was stored.
        for (const int ticks : {0, 40}) {
            mJourney.mJewelCase[3] = {.mHover = true, .mEffect = effect, .mEffectTicks = ticks};
            const auto game = SavedGame::FromBytes(mJourney.ToBytes());
            ASSERT_TRUE(game);
            const JewelCaseSlot& place = game->mJewelCase[3];
            const std::array expected = ticks == 0 ? std::array{0, 0, 0} : std::array{effect, ticks, 1};
            EXPECT_EQ((std::array{place.mEffect, place.mEffectTicks, int(place.mHover)}), expected)
                << effect << " " << ticks;
        }
    }
}

} // namespace
