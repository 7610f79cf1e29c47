// The screens show their still parts from pictures that they keep while those stay the same. Whatever moves, a frame
// must look as it would if it were drawn afresh, from its first frame on the screen to long after it settled.
#include "framework/BoardScene.h"
#include "framework/DrawScopes.h"
#include "grid/Grid.h"
#include "level/GameBoard.h"
#include "screens/GameMap.h"
#include "screens/HighScores.h"
#include "screens/JewelMemory.h"
#include "screens/JewelStore.h"
#include "screens/MainMenu.h"
#include "screens/ScrollDialog.h"
#include "screens/Story.h"
#include "shell/GameApp.h"
#include "shell/MessageScroll.h"
#include "support/PixelCompare.h"
#include "support/Staging.h"

#include <array>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>

namespace {

struct ShownScreen {
    const char* name;
    const char* stage; // as the tour names it; null for the title as the game starts
    void (*over)();    // opens a dialog over the screen, or null
    std::vector<engine::Layer*> (*layers)();
};

// The screen under test, which may lie below a dialog.
Board* sScreen = nullptr;

template <typename Screen>
Screen* Shown()
{
    return dynamic_cast<Screen*>(sScreen);
}

std::vector<engine::Layer*> TitleLayers()
{
    MainMenu* menu = Shown<MainMenu>();
    if (!menu)
        return {};
    return {&menu->mSceneryLayer, &menu->mWaterEdgeLayer, &menu->mCoupleLayer, &menu->mPanelLayer, &menu->mTitleLayer};
}

std::vector<engine::Layer*> BackdropLayer()
{
    Screen* screen = Shown<Screen>();
    if (!screen)
        return {};
    return {&screen->mBackdropLayer};
}

std::vector<engine::Layer*> StoryLayers()
{
    Story* story = Shown<Story>();
    if (!story)
        return {};
    return {&story->mBackdropLayer, &story->mScrollLayer};
}

std::vector<engine::Layer*> LevelLayers()
{
    GameBoard* board = Shown<GameBoard>();
    if (!board)
        return {};
    return {&board->mBackdropLayer, &board->mJewelryLayer, &board->mCaseLayer};
}

// The dialog on top, a scroll of choices or a question, with its picture and whether the boards below leave out what
// it covers.
std::pair<engine::Layer*, bool*> TopDialog()
{
    if (auto* scroll = GameDriver::Top<ScrollDialog>())
        return {&scroll->mLayer, &scroll->mCoverBelow};
    if (auto* question = GameDriver::Top<MessageScroll>())
        return {&question->mLayer, &question->mCoverBelow};
    return {};
}

// With the picture of all that lies below the dialog.
template <std::vector<engine::Layer*> (*Beneath)()>
std::vector<engine::Layer*> DialogLayers()
{
    engine::Layer* dialog = TopDialog().first;
    std::vector<engine::Layer*> layers = Beneath();
    if (!dialog || layers.empty())
        return {};
    layers.push_back(dialog);
    layers.push_back(&Board::GetBoardScene()->belowLayer());
    return layers;
}

// The window of the picture's own size, and windows where it is scaled by no whole number, with bars at its sides or
// none.
constexpr std::array kOddWindows{engine::Size{800, 600}, engine::Size{640, 480}, engine::Size{1023, 767},
                                 engine::Size{1600, 700}};

class StillLayers : public testing::TestWithParam<std::tuple<ShownScreen, engine::Size>> {
protected:
    // The frame as the screen's layers show it, and then drawn through layers that have kept nothing.
    std::pair<engine::Pixels, engine::Pixels> ShownAndAfresh(const std::vector<engine::Layer*>& layers)
    {
        mGame.Draw();
        engine::Pixels shown = mGame.ReadPixels();
        std::vector<engine::Layer> empty(layers.size());
        for (size_t i = 0; i < layers.size(); ++i)
            std::swap(layers[i]->kept, empty[i].kept);
        mGame.Draw();
        engine::Pixels afresh = mGame.ReadPixels();
        for (size_t i = 0; i < layers.size(); ++i)
            std::swap(layers[i]->kept, empty[i].kept);
        return {std::move(shown), std::move(afresh)};
    }

    GameDriver mGame{{.drawEveryFrame = false, .realGl = true, .glWindow = std::get<engine::Size>(GetParam())}};
};

TEST_P(StillLayers, EveryFrameLooksAsDrawnAfresh)
{
    ASSERT_TRUE(mGame.Start());
    const ShownScreen& screen = std::get<ShownScreen>(GetParam());
    if (screen.stage) {
        const auto& stages = EveryStage();
        const auto stage =
            std::ranges::find_if(stages, [&](const Stage& s) { return s.name == std::string_view(screen.stage); });
        ASSERT_NE(stage, stages.end());
        const int level = LevelFor(*stage, 12);
        StageJourney(RichJourney(level, GAME_MODE_NORMAL));
        stage->open(level);
    }
    mGame.Frame();
    sScreen = Board::GetTopBoard();
    if (screen.over)
        screen.over();
    // Drawn twice in a row at first, so that the layers keep their pictures; then at moments through the screen's
    // coming in and its settled life.
    for (int check = 0; check < 40; ++check) {
        mGame.Frames(check < 10 ? 1 : 17);
        const std::vector<engine::Layer*> layers = screen.layers();
        ASSERT_FALSE(layers.empty());
        mGame.Draw();
        const auto [shown, afresh] = ShownAndAfresh(layers);
        ASSERT_EQ(CountDifferences(shown, afresh), 0) << "check " << check;
        // The boards below an open scroll leave out what its parchment covers, which must not show.
        if (bool* coverBelow = TopDialog().second) {
            *coverBelow = false;
            mGame.Draw();
            *coverBelow = true;
            ASSERT_EQ(CountDifferences(shown, mGame.ReadPixels()), 0) << "check " << check << " drawn whole below";
        }
    }
}

void OpenOverTitle(int button)
{
    GameDriver::Top<MainMenu>()->ButtonDepress(button);
}

// A see-through board over the title, which goes on moving below it, that darkens it either as the scene does or under
// a veil of its own. Gold that adds up to white must stop at the veil's shade.
class Darkening : public Board {
public:
    static constexpr int kDarkness = 96;

    Darkening() { mSeeThrough = true; }
    int VeilDarkness() const override { return mVeil ? 0 : kDarkness; }
    void Draw(Graphics* g) override
    {
        if (!mVeil)
            return;
        g->SetColor(0, 0, 0, kDarkness);
        g->FillRect(0, 0, GetWidth(), GetHeight());
    }

    bool mVeil = false;
};

TEST(DarkenedBoards, LookAsUnderAVeil)
{
    GameDriver game{{.drawEveryFrame = false, .realGl = true}};
    ASSERT_TRUE(game.Start());
    ASSERT_NE(GameDriver::Top<MainMenu>(), nullptr);
    auto* over = new Darkening;
    Board::PushBoard();
    Board::SetBoard(over, false);
    for (int check = 0; check < 8; ++check) {
        game.Frames(37);
        const auto drawn = [&](bool veil) {
            over->mVeil = veil;
            game.Draw();
            return game.ReadPixels();
        };
        const engine::Pixels veiled = drawn(true);
        ASSERT_EQ(CountDifferences(drawn(false), veiled), 0) << "check " << check;
    }
    over->mVeil = false;
    game.Draw();
    const engine::Pixels darkened = game.ReadPixels();
    Board::PopBoard(0, true);
    game.Draw();
    EXPECT_GT(CountDifferences(darkened, game.ReadPixels()), 100'000) << "the darkening shows";
}

// A moving board that lays light over a grey field from the same picture, first blended and then added, so that the two
// go to the renderer as one run whose first draw blends.
class GlowOverGrey : public Board {
public:
    GlowOverGrey() { mMovesWhileCovered = true; }
    void Draw(Graphics* g) override
    {
        g->SetColor(200, 200, 200);
        g->FillRect(100, 100, 300, 200);
        const Additive additive(g);
        g->FillRect(250, 150, 300, 200);
    }
};

TEST(DarkenedBoards, LightAddedAfterBlendingStopsAtTheShade)
{
    GameDriver game{{.drawEveryFrame = false, .realGl = true}};
    ASSERT_TRUE(game.Start());
    Board::PushBoard();
    Board::SetBoard(new GlowOverGrey, false);
    auto* over = new Darkening;
    Board::PushBoard();
    Board::SetBoard(over, false);
    const auto drawn = [&](bool veil) {
        over->mVeil = veil;
        game.Draw();
        return game.ReadPixels();
    };
    const engine::Pixels veiled = drawn(true);
    EXPECT_EQ(CountDifferences(drawn(false), veiled), 0);
}

// The title leaves out the parts of its pictures that don't show, the middles of the panel's and the clear margin of
// the lettering's: while they grow in, as the panel breathes, its glow comes and goes and the lettering shines, it must
// look as it does drawn whole.
TEST(TitlePictures, LookAsDrawnWhole)
{
    GameDriver game{{.drawEveryFrame = false, .realGl = true}};
    ASSERT_TRUE(game.Start());
    game.Frame();
    auto* menu = GameDriver::Top<MainMenu>();
    ASSERT_NE(menu, nullptr);
    for (int check = 0; check < 40; ++check) {
        game.Frames(check < 10 ? 3 : 23);
        const auto drawn = [&](bool whole) {
            menu->mDrawWhole = whole;
            game.Draw();
            return game.ReadPixels();
        };
        const engine::Pixels partly = drawn(false);
        ASSERT_EQ(CountDifferences(partly, drawn(true)), 0) << "check " << check;
    }
}

// The store and jewel memory draw their still wares and eggs with the backdrop, out of their own order. With some of
// them glowing or open, a frame must look as it does drawn in order.
TEST(StillWares, LookAsDrawnInOrder)
{
    struct Case {
        const char* stage;
        bool& (*inOrder)();
        void (*stir)(int check); // sets one ware or egg glowing or open, and the rest still
    };
    const Case cases[]{
        {"store", []() -> bool& { return GameDriver::Top<JewelStore>()->mDrawInOrder; },
         [](int check) {
             auto* store = GameDriver::Top<JewelStore>();
             for (int slot = 0; slot < JewelStore::kSlotCount; ++slot) {
                 if (Grid* item = store->ItemIn(slot))
                     item->mGlow = slot == check * 7 % JewelStore::kSlotCount ? 90 : 0;
             }
         }},
        {"memory", []() -> bool& { return GameDriver::Top<JewelMemory>()->mDrawInOrder; },
         [](int check) {
             auto& eggs = GameDriver::Top<JewelMemory>()->mEggs;
             for (MemoryEgg& egg : eggs)
                 egg.mGlow = egg.mOpen = 0;
             MemoryEgg& egg = eggs[size_t(check * 7) % eggs.size()];
             (check % 2 ? egg.mGlow : egg.mOpen) = check % 2 ? 200 : MemoryEgg::kFullyOpen;
         }},
    };
    for (const Case& c : cases) {
        GameDriver game{{.drawEveryFrame = false, .realGl = true}};
        ASSERT_TRUE(game.Start());
        StageJourney(RichJourney(12, GAME_MODE_NORMAL));
        std::ranges::find_if(EveryStage(), [&](const Stage& s) {
            return s.name == std::string_view(c.stage);
        })->open(12);
        for (int check = 0; check < 24; ++check) {
            game.Frames(check < 4 ? 1 : 19);
            c.stir(check);
            const auto drawn = [&](bool inOrder) {
                c.inOrder() = inOrder;
                game.Draw();
                return game.ReadPixels();
            };
            const engine::Pixels stillFirst = drawn(false);
            ASSERT_EQ(CountDifferences(stillFirst, drawn(true)), 0) << c.stage << ", check " << check;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StillLayers,
    testing::Combine(
        testing::Values(
            ShownScreen{"title", nullptr, nullptr, TitleLayers},
            ShownScreen{"options", nullptr, [] { OpenOverTitle(MainMenu::BUTTON_OPTIONS); }, DialogLayers<TitleLayers>},
            ShownScreen{"help", nullptr, [] { OpenOverTitle(MainMenu::BUTTON_HOW_TO_PLAY); },
                        DialogLayers<TitleLayers>},
            ShownScreen{"question", nullptr, [] { OpenOverTitle(MainMenu::BUTTON_QUIT); }, DialogLayers<TitleLayers>},
            ShownScreen{"pause", "level", [] { GameDriver::Top<GameBoard>()->ButtonDepress(GAME_BUTTON_MENU); },
                        DialogLayers<LevelLayers>},
            ShownScreen{"map", "map", nullptr, BackdropLayer},
            ShownScreen{"newgame", "map", [] { GameDriver::Top<GameMap>()->ButtonDepress(MAP_ACTION_NEW_GAME); },
                        DialogLayers<BackdropLayer>},
            ShownScreen{"mode", "map", [] { GameDriver::Top<GameMap>()->ButtonDepress(MAP_ACTION_PLAY); },
                        DialogLayers<BackdropLayer>},
            ShownScreen{"store", "store", nullptr, BackdropLayer},
            ShownScreen{"story", "opening", nullptr, StoryLayers}, ShownScreen{"won", "won", nullptr, StoryLayers},
            ShownScreen{"hidden", "hidden", nullptr, BackdropLayer},
            ShownScreen{"memory", "memory", nullptr, BackdropLayer},
            ShownScreen{"scores", "scores", nullptr, BackdropLayer}),
        testing::ValuesIn(kOddWindows)),
    [](const auto& shown) {
        const engine::Size window = std::get<engine::Size>(shown.param);
        return std::string(std::get<ShownScreen>(shown.param).name) + "_" + std::to_string(window.width) + "x" +
               std::to_string(window.height);
    });

// The journey's new entry pulses over the picture that the table is kept in.
TEST(HighScoresPicture, ShowsTheNewEntryPulsing)
{
    GameDriver game{{.drawEveryFrame = false, .realGl = true}};
    ASSERT_TRUE(game.Start());
    StageJourney(RichJourney(69, GAME_MODE_NORMAL));
    const auto& stages = EveryStage();
    std::ranges::find_if(stages, [](const Stage& s) { return s.name == std::string_view("scores"); })->open(69);
    game.Frames(6 * HeadlessEngine::kFramesPerSecond);
    auto* scores = GameDriver::Top<HighScores>();
    ASSERT_NE(scores, nullptr);
    ASSERT_GE(scores->mNewPlace, 0);
    const auto drawn = [&](int pulse) {
        scores->mPulse = pulse;
        game.Draw();
        game.Draw();
        return game.ReadPixels();
    };
    const engine::Pixels bright = drawn(0);
    EXPECT_GT(CountDifferences(bright, drawn(60)), 100);
    EXPECT_EQ(CountDifferences(bright, drawn(0)), 0);
}

// A scroll veils what lies below it once, whether the screen below stands still and is kept as one picture with the
// veil, or moves, as the title does, and is drawn darker. Every frame is drawn, as the game draws it.
TEST(ScrollVeil, DarkensTheScreenBelowItOnce)
{
    struct Case {
        const char* name;
        const char* stage; // null for the title as the game starts
        void (*open)();
    };
    const Case cases[]{
        {"options over the title", nullptr, [] { OpenOverTitle(MainMenu::BUTTON_OPTIONS); }},
        {"the quit question over the title", nullptr, [] { OpenOverTitle(MainMenu::BUTTON_QUIT); }},
        {"game mode over the map", "map", [] { GameDriver::Top<GameMap>()->ButtonDepress(MAP_ACTION_PLAY); }},
    };
    constexpr int kVeilAlpha = 96;
    constexpr int kX = 10, kY = 300; // beside either scroll, on the screen's still frame
    for (const Case& c : cases) {
        GameDriver game{{.realGl = true}};
        ASSERT_TRUE(game.Start());
        if (c.stage) {
            StageJourney(RichJourney(1, GAME_MODE_NORMAL));
            const auto& stages = EveryStage();
            std::ranges::find_if(stages, [&](const Stage& s) { return s.name == std::string_view(c.stage); })->open(1);
        }
        game.Frames(8 * HeadlessEngine::kFramesPerSecond);
        game.Draw();
        const engine::Color bare = game.ReadPixels().At(kX, kY);
        c.open();
        game.Frames(4 * HeadlessEngine::kFramesPerSecond);
        game.Draw();
        const engine::Color veiled = game.ReadPixels().At(kX, kY);
        EXPECT_NEAR(veiled.r, bare.r * (255 - kVeilAlpha) / 255, 3) << c.name;
        EXPECT_NEAR(veiled.g, bare.g * (255 - kVeilAlpha) / 255, 3) << c.name;
    }
}

} // namespace
