/*
 * Plays by repeating one step: look at the top board, make the move that suits it, and ask again
 * whether the goal is reached. A move can be a single tap or, through LevelPlayer, a whole level.
 * The moves note what they saw in mDiary, and PlayUntil reads the same diary to tell whether to
 * give up.
 */
#include "support/autoplay/JourneyPlayer.h"

#include "screens/GameMap.h"
#include "screens/GameModeDialog.h"
#include "screens/HighScores.h"
#include "screens/JewelStore.h"
#include "screens/MainMenu.h"
#include "screens/MiniGame.h"
#include "screens/Story.h"
#include "support/autoplay/LevelPlayer.h"

namespace {

constexpr int kLevelsBetweenShopping = 3;
constexpr int kEnoughUses = 20;
constexpr int kMostMovesBetweenLevels = 2000;
constexpr int kMostLevelsLost = 30;
constexpr Point kMiddle{400, 300};

// Scrolls for the three tools are bought only below 20 uses, so 19 still buys and 20 does not.
// Other scrolls and amulets are wanted whatever is in stock, and a plain piece never is.
bool IsWorthBuying(const JewelStore& store, const Grid& item)
{
    switch (item.mScroll) {
    case SCROLL_FILLER:
        return store.mFillerUses < kEnoughUses;
    case SCROLL_CARVER:
        return store.mCarverUses < kEnoughUses;
    case SCROLL_POLISHER:
        return store.mPolisherUses < kEnoughUses;
    default:
        return item.mScroll != 0 || item.mAmulet != 0;
    }
}

} // namespace

bool JourneyPlayer::PlayUntil(const std::function<bool()>& done)
{
    // Counts the moves since the last level played, not since the start, so a long journey does
    // not run into the limit. `done` is asked first, so a goal reached by the last move counts
    // even if that move also got stuck.
    for (int moves = 0; !done(); ++moves) {
        const std::size_t levels = mDiary.levelsPlayed.size();
        if (mDiary.gotStuck || mDiary.levelsLost > kMostLevelsLost || moves > kMostMovesBetweenLevels)
            return false;
        Move();
        if (mDiary.levelsPlayed.size() != levels)
            moves = 0;
    }
    return true;
}

void JourneyPlayer::Move()
{
    // The transition is checked before the screen's type, so no button is pressed while one screen
    // gives way to another.
    const Board* top = Board::GetTopBoard();
    if (!GameDriver::TransitionIsIdle())
        mHand.Wait(0.1f);
    else if (const auto* menu = dynamic_cast<const MainMenu*>(top))
        mHand.Press(*menu->mJourneyButton);
    else if (const auto* dialog = dynamic_cast<const GameModeDialog*>(top))
        ChooseMode(*dialog);
    else if (const auto* map = dynamic_cast<const GameMap*>(top))
        Travel(*map);
    else if (const auto* story = dynamic_cast<const Story*>(top))
        Read(*story);
    else if (const auto* board = dynamic_cast<const GameBoard*>(top))
        PlayLevel(*board);
    else if (const auto* store = dynamic_cast<const JewelStore*>(top))
        Shop(*store);
    else if (const auto* miniGame = dynamic_cast<const MiniGame*>(top))
        PlayMiniGame(*miniGame);
    else if (const auto* scores = dynamic_cast<const HighScores*>(top); scores && scores->mContinueButton)
        mHand.Press(*scores->mContinueButton);
    else
        mHand.Think();
}

void JourneyPlayer::ChooseMode(const GameModeDialog& dialog)
{
    // mMode is the index here, so the boxes must stand in the order of GameMode's values. The
    // first press ticks the box, and a later move finds it checked and presses Continue.
    const AlphaButton& box = *std::array{dialog.mRelaxedBox, dialog.mNormalBox, dialog.mIntenseBox}[mMode];
    if (dialog.mState == ScrollDialog::State::Open)
        mHand.Press(box.checked() ? *dialog.mContinueButton : box);
    else
        mHand.Wait(0.1f);
}

void JourneyPlayer::Travel(const GameMap& map)
{
    // The order matters: a balloon is left to become opaque, then answered, and only then do the
    // map's buttons count. The store comes before Continue once three levels have passed: after
    // shopping at level 3, the next visit is from level 6.
    if (map.mBalloon && map.mBalloon->mAlpha < 255)
        mHand.Think();
    else if (map.mBalloon && !map.mBalloonTapCloses)
        mHand.Press(*Balloon::m_YesButton);
    else if (map.mPlayButton)
        mHand.Press(*map.mPlayButton);
    else if (map.mStoreButton && map.mLevel >= mLevelOfLastShopping + kLevelsBetweenShopping)
        mHand.Press(*map.mStoreButton);
    else
        mHand.Press(map.mContinueButton ? *map.mContinueButton : *map.mMainMenuButton);
}

void JourneyPlayer::Read(const Story& story)
{
    // One story can take several moves, and the set keeps a single entry for it.
    mDiary.stories.insert(story.mIndex);
    mDiary.sawWedding |= story.mWeddingWidth > 0;
    if (story.mContinueButton && story.mContinueButton->mHitEnabled)
        mHand.Press(*story.mContinueButton);
    else
        mHand.Wait(0.5f);
}

void JourneyPlayer::PlayLevel(const GameBoard& board)
{
    if (board.mLevelEndState == LEVEL_PLAYING) {
        // The player is made anew for each level, so no idle time carries over. A level without a
        // verdict sets gotStuck, which ends PlayUntil before its next move.
        mDiary.gotStuck = !LevelPlayer(mGame, board, PlayStyle::Careful).PlayToVerdict();
        mDiary.levelsPlayed.push_back(board.mLevel);
        mDiary.levelsLost += !board.HasWon();
    } else if (board.mSign->mActive && board.mSign->mState == GameSign::HOLDING) {
        mHand.Tap(kMiddle);
    } else {
        mHand.Wait(0.1f);
    }
}

void JourneyPlayer::PlayMiniGame(const MiniGame& game)
{
    // Noted before the move, because the game may be gone after it.
    if (game.mWellDoneTicks != 0)
        mDiary.miniGamesWon.insert(game.mLevel);
    mMiniGames.Move(game);
}

// Sells what the salesman will take of the leftovers in the case, and buys scrolls and amulets while the coins last.
void JourneyPlayer::Shop(const JewelStore& store)
{
    mLevelOfLastShopping = store.mLevel;
    mHand.Wait(3);
    // The case's slots come before the store's, so sales are made before anything is bought. The
    // coins are read again at each slot.
    for (int slot = 0; slot < JewelStore::kSlotCount; ++slot) {
        const Grid* item = store.ItemIn(slot);
        if (item && slot < kJewelCasePlaces && !item->IsItem())
            mDiary.sales += Trade(store, slot);
        else if (item && slot >= kJewelCasePlaces && item->mValue <= store.mCoins && IsWorthBuying(store, *item))
            mDiary.purchases += Trade(store, slot);
    }
    mHand.Press(*store.mButtons.GetButton(JewelStore::kExitButtonId));
}

// True when the item has changed hands.
bool JourneyPlayer::Trade(const JewelStore& store, int slot)
{
    mHand.Tap(CentreOf(store.mSlots[slot].mRect));
    mHand.Wait(1);
    if (store.mBalloon && store.mBalloon->mHasYes)
        mHand.Press(*Balloon::m_YesButton);
    mHand.Wait(2);
    // An emptied slot is the proof of a trade. If the item is still there, the caller adds 0 to
    // its count.
    return store.ItemIn(slot) == nullptr;
}
