/*
 * Turns a journey into bytes and back, and moves the jewel case between the live game and its
 * snapshot. The header and the places each have one field list for both directions. Reading is
 * lenient by degrees: a broken header or an unknown mode loses the journey, a count out of bounds
 * is pulled back, and an unsound place is left empty. KeepPlace fills the snapshot before a save,
 * and RestoreSlot and RestorePiece bring it back into the live objects, which keep what belongs to
 * the running game.
 */
#include "level/SavedGame.h"

#include "framework/Board.h"
#include "framework/ByteStream.h"
#include "framework/GameFile.h"
#include "grid/Grid.h"
#include "level/SavedPiece.h"
#include "level/SoundCell.h"
#include "platform/Utilities.h"
#include "shell/PlayerProfile.h"

#include <algorithm>
#include <cstdio>

namespace {

// The largest file that the layout allows: every place holding a piece with every cell of the grid.
constexpr std::size_t kHeaderSize = 424;
// Two bytes and four numbers of 4 bytes, as SlotFields lists them.
constexpr std::size_t kPlaceSize = 18;
constexpr std::size_t kPieceSize = 325;
constexpr std::size_t kCellSize = 380;
constexpr std::size_t kLargestSize =
    kHeaderSize + kJewelCasePlaces * (kPlaceSize + kPieceSize + kCellSize * (Grid::kMaxCells + 1));

constexpr int kMostMedals = 7;
constexpr int kLargestCount = 100'000'000; // leaves room to add to
constexpr int kLongestEffect = 1000;

// The order of the calls is the file's layout, so changing it makes existing saves unreadable.
template <class Stream, class Game>
void HeaderFields(Stream& io, Game& game)
{
    for (auto field : {&SavedGame::mLevel, &SavedGame::mScore, &SavedGame::mCoins, &SavedGame::mLives})
        io.Int32(game.*field);
    for (auto& amulet : game.mAmulets)
        io.Int32(amulet);
    for (auto field :
         {&SavedGame::mPolisherUses, &SavedGame::mCarverUses, &SavedGame::mFillerUses, &SavedGame::mGoldenEyeTicks})
        io.Int32(game.*field);
    io.Text(game.mPlayerName);
    io.Int32(game.mMedals);
    io.Int32(game.mGameMode);
    for (auto& best : game.mLevelBest)
        io.Int32(best);
    io.Int32(game.mJourneyId);
}

template <class Stream, class Slot>
void SlotFields(Stream& io, Slot& slot)
{
    io.Byte(slot.mFlag);
    io.Int32(slot.mPieceIndex);
    io.Byte(slot.mHover);
    io.Int32(slot.mEffect);
    io.Int32(slot.mEffectTicks);
    io.Float(slot.mGlow);
}

// The level after the last one that the journey has a best value for. Contests may have been passed without one, so
// this can lie behind the level that was reached, never beyond it.
int LevelAfterBestValues(const SavedGame& game)
{
    // Searched from the back, so gaps before the last won level don't matter. If the fifth entry
    // is the last one above 0, the result is 6, and without any it is 1.
    const auto lastWon =
        std::find_if(game.mLevelBest.rbegin(), game.mLevelBest.rend(), [](int best) { return best > 0; });
    return int(game.mLevelBest.rend() - lastWon) + 1;
}

// A count that is out of bounds is not worth the whole journey.
void BoundCounts(SavedGame& game)
{
    for (int* count :
         {&game.mScore, &game.mCoins, &game.mPolisherUses, &game.mCarverUses, &game.mFillerUses, &game.mGoldenEyeTicks})
        *count = std::clamp(*count, 0, kLargestCount);
    // The limit is divided so that kLevelCount such values add up to no more than kLargestCount.
    for (int& best : game.mLevelBest)
        best = std::clamp(best, 0, kLargestCount / kLevelCount);
    for (int& amulet : game.mAmulets)
        amulet = amulet != 0;
    game.mMedals = std::clamp(game.mMedals, 0, kMostMedals);
    // A journey is never restored without a life.
    game.mLives = std::clamp(game.mLives, 1, SavedGame::kFullLives);
    // One past the last level is a valid value too.
    if (!InRange(game.mLevel, 1, kLevelCount + 1))
        game.mLevel = LevelAfterBestValues(game);
}

// A Magic Polisher whose Ticks are used up would never end.
bool IsEndlessEffect(const JewelCaseSlot& slot)
{
    return (slot.mEffect == CASE_EFFECT_POLISHER_FIRST_WAVE || slot.mEffect == CASE_EFFECT_POLISHER_SECOND_WAVE) &&
           slot.mEffectTicks == 0;
}

// Tells whether a place just read may join the game. An empty place needs no piece, but its effect
// is still checked.
bool IsSoundPlace(const SavedGame& game, const JewelCaseSlot& slot, const Grid* piece)
{
    // The game holds only the places accepted so far, not this one. When two places name the same
    // number, the earlier one keeps it.
    const bool numberIsFree = InRange(slot.mPieceIndex, 1, kPiecePoolSize) &&
                              std::ranges::count(game.mJewelCase, slot.mPieceIndex, &JewelCaseSlot::mPieceIndex) == 0;
    const bool holdsEye = piece && piece->mScroll == SCROLL_GOLDEN_EYE;
    return (slot.mPieceIndex == 0 || (piece && numberIsFree)) &&
           InRange(slot.mEffect, CASE_EFFECT_NONE, CASE_EFFECT_POLISHER_SECOND_WAVE) &&
           InRange(slot.mEffectTicks, 0, kLongestEffect) && (slot.mEffect != CASE_EFFECT_GOLDEN_EYE || holdsEye) &&
           !IsEndlessEffect(slot);
}

// The player may want the journey back, so a file that can't be read is kept under another name for them to see.
void SetAsideDamaged(const std::string& path)
{
    const std::string kept = SetAside(path, ".damaged");
    if (kept.empty())
        std::fprintf(stderr, "ormalis: the saved game %s can't be read, and can't be kept aside either\n",
                     path.c_str());
    else
        std::fprintf(stderr, "ormalis: the saved game %s can't be read; it is kept as %s\n", path.c_str(),
                     kept.c_str());
}

} // namespace

std::string SavedGame::Path()
{
    return FormatString("%ssavedgamekzt%d.dat", Board::GetDataFolder(), gPlayerProfile.mSaveSlot);
}

std::optional<SavedGame> SavedGame::Load()
{
    const std::string path = Path();
    std::optional<SavedGame> game = FromBytes(ReadWholeFile(path, kLargestSize));
    // Without a file there is simply no journey. Only something that exists but can't be read is
    // set aside.
    if (!game && SomethingAt(path))
        SetAsideDamaged(path);
    return game;
}

bool SavedGame::Save() const
{
    return WriteWholeFile(Path(), ToBytes());
}

std::optional<SavedGame> SavedGame::FromBytes(std::span<const std::uint8_t> bytes)
{
    ByteReader reader(bytes);
    SavedGame game;
    HeaderFields(reader, game);
    // Nothing else in the file tells the mode, and the levels' goals depend on it.
    if (!reader.Ok() || !InRange(game.mGameMode, 0, kGameModeCount - 1))
        return std::nullopt;
    BoundCounts(game);

    for (int place = 0; place < kJewelCasePlaces; ++place) {
        JewelCaseSlot slot;
        SlotFields(reader, slot);
        // The piece follows the slot whenever its number isn't 0. It has to be read even if the
        // place is then refused, or the next place would start at the wrong byte.
        std::shared_ptr<const Grid> piece = slot.mPieceIndex != 0 ? SavedPiece::Read(reader) : nullptr;
        // A refused place keeps its default values, so it is empty and its number stays free for a
        // later one.
        if (reader.Ok() && IsSoundPlace(game, slot, piece.get())) {
            game.mJewelCase[place] = slot;
            game.mCasePieces[place] = std::move(piece);
        }
    }
    return game;
}

std::vector<std::uint8_t> SavedGame::ToBytes() const
{
    ByteWriter writer;
    HeaderFields(writer, *this);
    for (int place = 0; place < kJewelCasePlaces; ++place) {
        SlotFields(writer, mJewelCase[place]);
        // The number alone decides whether a piece is written, since FromBytes decides by it too.
        if (mJewelCase[place].mPieceIndex != 0)
            SavedPiece::Write(writer, mCasePieces[place].get());
    }
    return writer.Bytes();
}

void SavedGame::KeepPlace(int place, const JewelCaseSlot& slot, const Grid* piece)
{
    mJewelCase[place] = slot;
    // Hovering is kept only along with an effect, so an idle place isn't restored as hovered.
    mJewelCase[place].mHover = slot.mHover && slot.mEffect != CASE_EFFECT_NONE;
    // The snapshot gets its own copy of the grid, so what happens to the live piece afterwards
    // doesn't change it.
    mCasePieces[place] = piece && piece->mActive ? std::make_shared<Grid>(*piece) : nullptr;
}

void SavedGame::RestoreSlot(int place, JewelCaseSlot& slot) const
{
    JewelCaseSlot restored = mJewelCase[place];
    // The rectangle and the offsets aren't in the file. They come from the live slot, or the place
    // would lose its position on the screen.
    restored.mRect = slot.mRect;
    restored.mOffsetX = slot.mOffsetX;
    restored.mOffsetY = slot.mOffsetY;
    slot = restored;
}

void SavedGame::RestorePiece(int place, Grid& piece) const
{
    if (!mCasePieces[place]) {
        // The grid is only marked as inactive, and its other contents stay as they were.
        piece.mActive = false;
        return;
    }
    // The assignment below copies the whole grid, including these three pointers. They are held
    // back and set again, so that the piece still refers to the objects it belongs to now.
    GameBoard* board = piece.mBoard;
    JewelStore* store = piece.mStore;
    HiddenJewels* hiddenJewels = piece.mHiddenJewels;
    piece = *mCasePieces[place];
    piece.mBoard = board;
    piece.mStore = store;
    piece.mHiddenJewels = hiddenJewels;
}
