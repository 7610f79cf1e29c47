/*
 * Plays the hidden jewels and jewel memory games through the driver, from a saved journey to the
 * level that follows. Enter leads over the map, the card and the introduction and hands back the
 * running game; the test makes its moves, and ExpectEnding waits for the end, checks the coins on
 * the map and goes on to the level. The carried coins link the two: Enter puts them in the profile
 * and ExpectEnding adds them to the winnings. Two tests skip that path and go into the game
 * directly.
 */
#include "level/GameSign.h"
#include "screens/HiddenJewels.h"
#include "screens/JewelMemory.h"
#include "screens/ScreenTest.h"
#include "shell/Resources.h"

#include <algorithm>
#include <map>

namespace {

class MiniGames : public ScreenTest {
protected:
    static constexpr int kCarried = 7; // left from an earlier game

    // From the map through the card and the fairy's introduction.
    template <typename Game>
    Game& Enter(int level)
    {
        // JourneyAt marks every mini-game as seen and fills every hint, so it has to run before
        // the lines that clear them. The other way round, the introduction that the rest of Enter
        // waits for would count as seen.
        const SavedGame journey = JourneyAt(level);
        gPlayerProfile.mMiniGameSeen.fill(false);
        gPlayerProfile.mHints[35] = gPlayerProfile.mHints[36] = gPlayerProfile.mHints[57] = 0;
        gPlayerProfile.mCarriedCoins = kCarried;
        Press(Resume(journey).mContinueButton);
        const Story& story = Await<Story>();
        Await([&] { return story.mPictureAlpha == 255; }, "the card");
        Shot("mini-game-card");
        mGame->Tap(50, 50);

        Game& game = Await<Game>();
        mGame->Frames(150);
        EXPECT_EQ(game.mTimeElapsed, 0) << "the clock runs under the introduction";
        Shot("mini-game-" + std::to_string(level));
        Answer(*game.mBalloon, BALLOON_YES);
        return game;
    }

    void ExpectEnding(MiniGame& game, GameSignKind sign, int winnings)
    {
        // Waits for either ending, so that a game that ends the wrong way fails at the sign below
        // instead of waiting in vain.
        Await([&] { return game.mWellDoneTicks + game.mTimeUpTicks > 0; }, "the end");
        EXPECT_EQ(game.mSign->mKind, sign);
        // The first tap comes as soon as the end is reached and must not leave the game; the same
        // tap 120 frames later leads to the map.
        mGame->Tap(400, 20);
        EXPECT_TRUE(GameDriver::TransitionIsIdle()) << "a tap left at once";
        mGame->Frames(120);
        Shot("mini-game-end" + std::to_string(sign));
        mGame->Tap(400, 20);

        GameMap& map = Await<GameMap>();
        EXPECT_EQ(map.mCoins, kCarried + winnings);
        Press(map.mContinueButton);
        Await<GameBoard>();
    }

    // Moves whatever lies on the piece out of the way, and leaves the finger down on it.
    void PickUp(HiddenJewels& game, int index)
    {
        const Grid& piece = *game.mPieces[index];
        // Aims at the middle of a filled cell, as the middle of the whole piece may be a gap in
        // its shape.
        const Cell& cell = *piece.FilledCells().begin();
        const int x = piece.ScreenX(cell) + cell.mWidth / 2;
        const int y = piece.ScreenY(cell) + cell.mHeight / 2;
        // Each drag carries the piece in the way to the other half of the screen: from x 300 it
        // goes to 650, from x 500 to 150. The loop looks again each time, since several pieces may
        // lie on the wanted one.
        while (game.PieceAt(x, y) != index)
            mGame->Drag(x, y, x < 400 ? 650 : 150, 250);
        mGame->TouchDown(x, y);
        mGame->Frame();
    }

    // Ends the touch that PickUp began. The move gets a frame of its own before the finger lifts.
    void DropOn(const HiddenTarget& target)
    {
        mGame->TouchMove(target.mBox.x, target.mBox.y);
        mGame->Frame();
        mGame->TouchUp(target.mBox.x, target.mBox.y);
    }

    void Open(const MemoryEgg& egg) { mGame->Tap(egg.CentreX(), egg.CentreY()); }
};

TEST_F(MiniGames, FindingEveryHiddenJewelPaysAndAWrongSlotDoesNot)
{
    HiddenJewels& game = Enter<HiddenJewels>(21);
    PickUp(game, game.mTargets[0].mPiece);
    DropOn(game.mTargets[1]);
    EXPECT_TRUE(game.mHolding);
    const int elapsed = game.mTimeElapsed;
    mGame->Frames(100);
    EXPECT_EQ(game.mTimeElapsed, elapsed) << "the clock runs under the hint";
    Shot("hidden-hint");
    // The refused piece is still in hand, so a tap on its own slot is enough to place it, and the
    // loop below can start at slot 1.
    mGame->Tap(game.mTargets[0].mBox.x, game.mTargets[0].mBox.y);

    for (int slot = 1; slot < HiddenJewels::kTargetCount; ++slot) {
        PickUp(game, game.mTargets[slot].mPiece);
        DropOn(game.mTargets[slot]);
    }
    // Winnings of 200 on top of the 7 carried coins must show as 207 on the map.
    ExpectEnding(game, SIGN_WELL_DONE, 5 * 40);
}

TEST_F(MiniGames, HiddenJewelsRunsOutOfTimeOnce)
{
    HiddenJewels& game = Enter<HiddenJewels>(5);
    PickUp(game, game.mTargets[0].mPiece);
    DropOn(game.mTargets[0]);
    // The one jewel found before the time ran out still pays its 20, so the map must show 27.
    ExpectEnding(game, SIGN_TIMES_UP, 20);
    EXPECT_EQ(mGame->mAudio.Count("times_up"), 1);
}

TEST_F(MiniGames, EachHiddenTargetLooksLikeOnePieceOnly)
{
    // Everything that tells two pieces apart here. The colors go into a multiset, so pieces that
    // differ only in the order of their colors count as alike.
    const auto look = [](const Grid& piece) {
        std::multiset<int> colors;
        for (const Cell& cell : piece.FilledCells())
            colors.insert(cell.mContent);
        return std::tuple(std::string(piece.mName), piece.mShape, piece.mPictureNumber, colors);
    };
    for (const int level : {5, 21, 32, 40, 54}) {
        ASSERT_TRUE(JourneyAt(level).Save());
        HiddenJewels game(gGameApp);
        game.Arrive();
        for (const std::unique_ptr<Grid>& target : game.mTargetGrids) {
            ASSERT_TRUE(target);
            const auto matches = [&](const std::unique_ptr<Grid>& piece) { return look(*piece) == look(*target); };
            // With no match a target could never be filled, and with two the player could not tell
            // which piece it asks for.
            EXPECT_EQ(std::count_if(game.mPieces.begin(), game.mPieces.end(), matches), 1) << "level " << level;
        }
    }
}

// The heap is dealt once the card has let go of its pictures, and shows from the game's first frame on.
TEST_F(MiniGames, TheHeapIsDealtAfterTheCardHasGoneAndShowsInTheFirstFrame)
{
    ASSERT_TRUE(JourneyAt(21).Save());
    gGameApp->MapToStory(-1, MINI_GAME_HIDDEN_JEWELS);
    mGame->Frames(2);
    ASSERT_TRUE(sMiniGameResources.IsLoaded());
    gGameApp->StoryToHiddenJewels();
    const auto* game = GameDriver::Top<HiddenJewels>();
    ASSERT_TRUE(game);
    mGame->mRenderer.mKeepDraws = true;
    mGame->Frame();
    EXPECT_FALSE(sMiniGameResources.IsLoaded());
    ASSERT_EQ(std::ssize(game->mPieces), game->mPieceCount);
    // Every piece and target is drawn from a picture painted on a render target.
    size_t shown = 0;
    for (const RecordingRenderer::Draw& draw : mGame->mRenderer.mDraws)
        shown += !draw.intoTarget && draw.texture == "<target>" ? draw.vertices.size() : 0;
    // A picture takes at least two triangles, which is six vertices, so this asks for one picture
    // for each piece and each target.
    EXPECT_GE(shown, 6 * size_t(game->mPieceCount + HiddenJewels::kTargetCount));
}

TEST_F(MiniGames, JewelMemoryShowsTheJewelsThenPaysForEveryPair)
{
    JewelMemory& game = Enter<JewelMemory>(29);
    Await([&] { return game.mEggs.back().mOpen == MemoryEgg::kFullyOpen; }, "the preview");
    mGame->Frames(60);
    Shot("memory-preview");
    std::map<int, std::vector<const MemoryEgg*>> pairs;
    for (const MemoryEgg& egg : game.mEggs)
        pairs[egg.mJewel].push_back(&egg);
    ASSERT_EQ(pairs.size(), 10u);
    Await([&] { return game.mPreviewTicks == 230; }, "play");

    // A wrong pair stays open until a third egg is chosen.
    Open(*pairs[10][0]);
    Open(*pairs[11][0]);
    mGame->Frames(100);
    EXPECT_EQ(pairs[10][0]->mOpen, MemoryEgg::kFullyOpen);
    Open(*pairs[12][0]);
    mGame->Frames(30);
    EXPECT_EQ(pairs[10][0]->mOpen + pairs[11][0]->mOpen, 0);
    Open(*pairs[12][1]);
    // This pair is found already, so the loop must not tap its eggs again.
    pairs.erase(12);

    for (const auto& pair : pairs) {
        mGame->Frames(30);
        Open(*pair.second[0]);
        Open(*pair.second[1]);
    }
    ExpectEnding(game, SIGN_WELL_DONE, 400);
}

TEST_F(MiniGames, JewelMemoryRunsOutOfTime)
{
    JewelMemory& game = Enter<JewelMemory>(43);
    Open(game.mEggs[0]);
    EXPECT_EQ(game.mEggs[0].mOpen, 0) << "an egg opened under the get-ready sign";
    EXPECT_EQ(game.mTimeLimit, 6000);
    ExpectEnding(game, SIGN_TIMES_UP, 0);
}

} // namespace
