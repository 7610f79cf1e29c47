// An enemy hovers beside the jewelry, never over it: wherever it grows in, stands, shrinks away or floats off, neither
// it nor its meter may hide a cell of the jewelry, the coins, the value, the progress meter, the belt or a button.
// Every level is tried in every mode, with each enemy it can send, and each drawn picture is measured by the opaque
// part of its baked pixels.
#include "framework/AlphaButton.h"
#include "framework/Graphics.h"
#include "level/GameBoard.h"
#include "level/JewelCase.h"
#include "screens/MenuDialog.h"
#include "shell/GameApp.h"
#include "shell/Resources.h"
#include "support/Staging.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace {

constexpr int kCanvasHeight = 600;
constexpr int kVisibleAlpha = 64; // fainter than a quarter hides nothing
constexpr float kFrameStep = 100.f / HeadlessEngine::kFramesPerSecond;
constexpr int kHoverFrames = 6000; // the hover swings through all its reach in a hundred seconds

struct Box {
    float left, top, right, bottom;

    bool Meets(const Box& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    static Box Of(int x, int y, int width, int height)
    {
        return {float(x), float(y), float(x + width), float(y + height)};
    }
};

struct Obstacle {
    std::string name;
    Box box;
};

const char* const kKindNames[] = {"thief", "witch", "dragon"};
const char* const kModeNames[] = {"Relaxed", "Normal", "Intense"};

// The baked pictures, read once, and the opaque bounds of each area of them that was drawn.
class OpaqueBounds {
public:
    // In texture pixels; empty when nothing in the area shows.
    std::optional<Box> Of(const std::string& texture, Box area)
    {
        const auto key = std::tuple(texture, area.left, area.top, area.right, area.bottom);
        if (const auto found = mBounds.find(key); found != mBounds.end())
            return found->second;
        const engine::Pixels& pixels = PixelsOf(texture);
        std::optional<Box> bounds;
        for (int y = int(area.top); y < int(area.bottom) && y < pixels.height; ++y) {
            for (int x = int(area.left); x < int(area.right) && x < pixels.width; ++x) {
                if (pixels.At(x, y).a < kVisibleAlpha)
                    continue;
                const Box pixel = Box::Of(x, y, 1, 1);
                bounds = bounds ? Box{std::min(bounds->left, pixel.left), std::min(bounds->top, pixel.top),
                                      std::max(bounds->right, pixel.right), std::max(bounds->bottom, pixel.bottom)}
                                : pixel;
            }
        }
        return mBounds[key] = bounds;
    }

    const engine::Pixels& PixelsOf(const std::string& texture)
    {
        auto& pixels = mPixels[texture];
        if (!pixels)
            pixels = engine::Pixels::Load(BakedAssetFolder() + "/" + texture).value_or(engine::Pixels{});
        return *pixels;
    }

private:
    std::map<std::string, std::optional<engine::Pixels>> mPixels;
    std::map<std::tuple<std::string, float, float, float, float>, std::optional<Box>> mBounds;
};

class EnemyRoom : public testing::TestWithParam<int> {
protected:
    EnemyRoom()
    {
        mGame.Start();
        mGame.mRenderer.mKeepDraws = true;
        mDrawing.SetInvertY(true);
    }

    GameBoard& Open(int level)
    {
        GameBoard& board = StageLevel(level, GetParam());
        EXPECT_TRUE(mGame.RunUntil([&] { return board.mIntroPhase == INTRO_OVER; }));
        return board;
    }

    // What an enemy must leave in sight.
    static std::vector<Obstacle> ObstaclesOn(const GameBoard& board)
    {
        std::vector<Obstacle> obstacles;
        const Grid& jewelry = board.mPuzzle;
        for (const Cell& cell : jewelry.FilledCells()) {
            obstacles.push_back({"cell " + std::to_string(jewelry.IndexOf(cell)),
                                 Box::Of(jewelry.ScreenX(cell), jewelry.ScreenY(cell), cell.mWidth, cell.mHeight)});
        }
        obstacles.push_back({"the coin count", Box::Of(729, 8, 60, 72)});
        obstacles.push_back({"the jewelry's value", Box::Of(228, 86, 150, 38)});
        obstacles.push_back({"the progress meter",
                             Box::Of(152, 60, IMAGE_UI_PROGRESSBAR->GetWidth(), IMAGE_UI_PROGRESSBAR->GetHeight())});
        obstacles.push_back({"the belt", Box::Of(76, 492, 724, 80)});
        obstacles.push_back({"the gem burster",
                             Box::Of(12, 52, IMAGE_GEM_DROP_FULL->GetCelWidth(), IMAGE_GEM_DROP_FULL->GetCelHeight())});
        const std::pair<const char*, const AlphaButton*> buttons[] = {
            {"Menu", board.mMenuButton},     {"feed", board.mFeedButton},     {"polisher", board.mPolisherButton},
            {"filler", board.mFillerButton}, {"carver", board.mCarverButton}, {"pointer", board.mPointerButton}};
        for (const auto& [name, button] : buttons)
            obstacles.push_back({std::string("the ") + name + " button",
                                 Box::Of(button->mX, button->mY, button->mWidth, button->mHeight)});
        for (const AmuletSlot& slot : board.mAmuletSlots)
            obstacles.push_back(
                {"an amulet", Box::Of(slot.mRect.x, slot.mRect.y, slot.mRect.width, slot.mRect.height)});
        return obstacles;
    }

    // The boxes of what the enemy shows in this frame, but for its particles.
    std::vector<Box> DrawnBoxes(Enemy& enemy)
    {
        mGame.mRenderer.mDraws.clear();
        mOwnParticles.swap(enemy.mOwnParticles);
        enemy.Draw(&mDrawing);
        mOwnParticles.swap(enemy.mOwnParticles);
        return BoxesOfDraws(kVisibleAlpha);
    }

    // Where the enemy's sparkles show in this frame, however faintly, wherever they are kept.
    std::vector<Box> SparkleBoxes(GameBoard& board, const PCImage& sparkle)
    {
        mGame.mRenderer.mDraws.clear();
        board.mEnemy.Draw(&mDrawing);
        board.mParticles.draw(&mDrawing);
        return BoxesOfDraws(1, &sparkle);
    }

    // Only the quads that show a part of `only`, when it is given.
    std::vector<Box> BoxesOfDraws(int leastAlpha, const PCImage* only = nullptr)
    {
        mDrawing.FlushQuads();
        std::vector<Box> boxes;
        for (const RecordingRenderer::Draw& draw : mGame.mRenderer.mDraws) {
            const engine::Pixels& pixels = mBounds.PixelsOf(draw.texture);
            for (size_t first = 0; first + 6 <= draw.vertices.size(); first += 6) {
                const auto quad = std::span(draw.vertices).subspan(first, 6);
                if (quad[0].color.a < leastAlpha)
                    continue;
                if (only && !Within(quad, pixels, only->SourceRect()))
                    continue;
                if (const auto box = OnCanvas(quad, draw.state, pixels, draw.texture))
                    boxes.push_back(*box);
            }
        }
        return boxes;
    }

    static bool Within(std::span<const engine::Vertex> quad, const engine::Pixels& pixels, const FRect& area)
    {
        return std::ranges::all_of(quad, [&](const engine::Vertex& vertex) {
            const float u = vertex.u * float(pixels.width), v = vertex.v * float(pixels.height);
            return u >= area.x - 0.5f && u <= area.x + area.width + 0.5f && v >= area.y - 0.5f &&
                   v <= area.y + area.height + 0.5f;
        });
    }

    // Maps the opaque part of the quad's picture to the canvas, through the affine map that its first triangle gives.
    std::optional<Box> OnCanvas(std::span<const engine::Vertex> quad, const engine::RenderState& state,
                                const engine::Pixels& pixels, const std::string& texture)
    {
        float u0 = 1, v0 = 1, u1 = 0, v1 = 0;
        for (const engine::Vertex& vertex : quad) {
            u0 = std::min(u0, vertex.u), v0 = std::min(v0, vertex.v);
            u1 = std::max(u1, vertex.u), v1 = std::max(v1, vertex.v);
        }
        const float w = float(pixels.width), h = float(pixels.height);
        const auto opaque = mBounds.Of(texture, {u0 * w, v0 * h, u1 * w, v1 * h});
        if (!opaque)
            return std::nullopt;
        // Screen point = A + (u - uA) * du + (v - vA) * dv, solved from three corners.
        const auto screen = [&](const engine::Vertex& vertex) {
            const engine::Point p = state.modelView.Apply({vertex.x, vertex.y});
            return engine::Point{p.x, kCanvasHeight - p.y};
        };
        const engine::Vertex &a = quad[0], &b = quad[1], &c = quad[2];
        const engine::Point pa = screen(a), pb = screen(b), pc = screen(c);
        const float det = (b.u - a.u) * (c.v - a.v) - (c.u - a.u) * (b.v - a.v);
        if (det == 0)
            return std::nullopt;
        const auto map = [&](float u, float v) {
            const float du = u - a.u, dv = v - a.v;
            const float s = (du * (c.v - a.v) - dv * (c.u - a.u)) / det;
            const float t = (dv * (b.u - a.u) - du * (b.v - a.v)) / det;
            return engine::Point{pa.x + s * (pb.x - pa.x) + t * (pc.x - pa.x),
                                 pa.y + s * (pb.y - pa.y) + t * (pc.y - pa.y)};
        };
        Box box{1e9f, 1e9f, -1e9f, -1e9f};
        for (const float u : {opaque->left / w, opaque->right / w}) {
            for (const float v : {opaque->top / h, opaque->bottom / h}) {
                const engine::Point p = map(u, v);
                box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
                       std::max(box.bottom, p.y)};
            }
        }
        if (state.scissorTest) {
            const engine::Box& clip = state.scissorBox;
            box = {std::max(box.left, float(clip.x)), std::max(box.top, float(kCanvasHeight - clip.y - clip.height)),
                   std::min(box.right, float(clip.x + clip.width)),
                   std::min(box.bottom, float(kCanvasHeight - clip.y))};
            if (box.left >= box.right || box.top >= box.bottom)
                return std::nullopt;
        }
        return box;
    }

    // The first obstacle that the enemy hides in this frame.
    std::optional<std::string> Covered(Enemy& enemy, const std::vector<Obstacle>& obstacles)
    {
        for (const Box& box : DrawnBoxes(enemy)) {
            for (const Obstacle& obstacle : obstacles) {
                if (box.Meets(obstacle.box)) {
                    std::ostringstream what;
                    what << obstacle.name << " under the box (" << box.left << ", " << box.top << ")-(" << box.right
                         << ", " << box.bottom << ")";
                    return what.str();
                }
            }
        }
        return std::nullopt;
    }

    // Brings the enemy to its perch and takes it through each way that it can leave there.
    std::optional<std::string> FirstCover(GameBoard& board, int kind, int x, int y,
                                          const std::vector<Obstacle>& obstacles)
    {
        Enemy& enemy = board.mEnemy;
        const auto arrive = [&] {
            const BRAnimation* sparkle = std::array{&board.mThiefAnim, &board.mWitchAnim, &board.mDragonAnim}[kind];
            enemy = Enemy(&board, kind, float(x), float(y), sparkle, &board.mParticles);
        };
        const auto watch = [&](const char* phase, const std::function<bool()>& going, int every = 1) {
            for (int frame = 0; going(); ++frame) {
                if (frame % every == 0) {
                    if (auto covered = Covered(enemy, obstacles))
                        return std::optional(std::string(phase) + " covers " + *covered);
                }
                enemy.UpdateF(kFrameStep);
            }
            return std::optional<std::string>();
        };
        arrive();
        if (auto covered = watch("growing in", [&] { return enemy.mScale < 1; }))
            return covered;
        int hovered = 0;
        if (auto covered = watch(
                "hovering", [&] { return hovered++ < kHoverFrames; }, 8))
            return covered;
        enemy.mMeter = 0;
        enemy.mMeterChange = 0;
        enemy.Update();
        if (auto covered = watch("shrinking away", [&] { return enemy.mActive; }))
            return covered;
        if (kind == ENEMY_THIEF)
            return std::nullopt; // he wins by flying off, along a path of his own
        arrive();
        enemy.mScale = 1;
        enemy.WonDisepear();
        return watch("floating away", [&] { return enemy.mActive; });
    }

    GameDriver mGame{{.drawEveryFrame = false}};
    Graphics mDrawing{800, kCanvasHeight};
    OpaqueBounds mBounds;
    std::unique_ptr<ParticleManager> mOwnParticles = std::make_unique<ParticleManager>();
};

INSTANTIATE_TEST_SUITE_P(EveryMode, EnemyRoom, testing::Values(GAME_MODE_RELAXED, GAME_MODE_NORMAL, GAME_MODE_INTENSE),
                         [](const auto& mode) { return kModeNames[mode.param]; });

TEST_P(EnemyRoom, NoEnemyOrItsMeterCoversTheJewelryTheCountersTheBeltOrAButton)
{
    int enemiesMet = 0;
    for (int level = 1; level <= kLevelCount; ++level) {
        GameBoard& board = Open(level);
        if (board.mGameMode == GAME_MODE_RELAXED)
            continue;
        const std::vector<Obstacle> obstacles = ObstaclesOn(board);
        const LevelRecord& record = gGameApp->mLevelRecords[level - 1];
        // Early in a long Intense level a witch or a dragon brings the thief along, to stand where it stood.
        const bool bringsThief = board.mEnemiesLeft >= 3 && (board.mEnemyMask & ~1) != 0;
        const int host = (board.mEnemyMask & (1 << ENEMY_WITCH)) ? ENEMY_WITCH : ENEMY_DRAGON;
        for (int kind = ENEMY_THIEF; kind <= ENEMY_DRAGON; ++kind) {
            std::set<std::pair<int, int>> perches;
            if (board.mEnemyMask & (1 << kind))
                perches.insert({record.mEnemyX[kind], record.mEnemyY[kind]});
            if (kind == ENEMY_THIEF && bringsThief)
                perches.insert({record.mEnemyX[host], record.mEnemyY[host]});
            for (const auto& [x, y] : perches) {
                ++enemiesMet;
                const std::optional<std::string> covered = FirstCover(board, kind, x, y, obstacles);
                EXPECT_FALSE(covered) << "level " << level << ", " << kModeNames[GetParam()] << ": the "
                                      << kKindNames[kind] << " at (" << x << ", " << y << ") " << covered.value_or("");
            }
        }
        board.mEnemy = Enemy();
    }
    EXPECT_EQ(enemiesMet > 0, GetParam() != GAME_MODE_RELAXED);
}

// The thief's flight to the loot and his stand there are fixed: he crosses the top panels and passes behind the coin
// corner and the Menu button under it, and is out of sight nowhere else.
TEST_P(EnemyRoom, TheFleeingThiefLeavesTheCoinCountInSightAndTheMenuButtonInReach)
{
    if (GetParam() == GAME_MODE_RELAXED)
        return;
    constexpr int kLevel = 12;
    for (const bool forCoins : {true, false}) {
        SCOPED_TRACE(forCoins ? "going for the coins" : "going for the jewel case");
        GameBoard& board = Open(kLevel);
        std::vector<Obstacle> obstacles = ObstaclesOn(board);
        std::erase_if(obstacles,
                      [](const Obstacle& o) { return o.name != "the coin count" && !o.name.ends_with("button"); });
        const LevelRecord& record = gGameApp->mLevelRecords[kLevel - 1];
        if (forCoins) {
            for (JewelCaseSlot& slot : board.mJewelCase)
                slot.mPieceIndex = 0;
        } else {
            board.mPurse.mCoins = 0;
        }
        board.mEnemyMask = 0;
        board.mEnemy = Enemy(&board, ENEMY_THIEF, float(record.mEnemyX[ENEMY_THIEF]),
                             float(record.mEnemyY[ENEMY_THIEF]), &board.mThiefAnim, &board.mParticles);
        board.mEnemy.mScale = 1;
        board.mEnemy.mMeter = Enemy::kFullMeter - 1;
        board.mEnemy.mMeterChange = 10;
        ASSERT_TRUE(mGame.RunUntil([&] { return board.mEnemy.mAttacking; }, 600));
        ASSERT_EQ(board.mEnemy.mStealCoins != 0, forCoins);
        const Box coinCount = Box::Of(729, 8, 60, 72);
        const AlphaButton& menu = *board.mMenuButton;
        // Open view, between the corner's gold edge and the button.
        const Box belowCorner = Box::Of(729, 124, menu.mX - 729, 26);
        int framesSeenBelowCorner = 0;
        while (!(board.mEnemy.mWon && board.mEnemy.mLeaveDelay < 100)) {
            mGame.Frame();
            const std::optional<std::string> covered = Covered(board.mEnemy, obstacles);
            ASSERT_FALSE(covered) << "the thief covers " << *covered;
            const std::vector<Box> drawn = DrawnBoxes(board.mEnemy);
            framesSeenBelowCorner += std::ranges::any_of(drawn, [&](const Box& box) { return box.Meets(belowCorner); });
            // His sparkles go behind the corner with him.
            for (const Box& box : SparkleBoxes(board, *board.mThiefAnim.image()))
                ASSERT_FALSE(box.Meets(coinCount)) << "a sparkle at (" << box.left << ", " << box.top << ")";
        }
        // On his way to the purse he comes down beside the button.
        EXPECT_TRUE(framesSeenBelowCorner > 0 || !forCoins) << "he vanished above the open view below the corner";
        mGame.Tap(menu.mX + menu.mWidth / 2, menu.mY + menu.mHeight / 2);
        EXPECT_NE(mGame.WaitFor<MenuDialog>(), nullptr);
    }
}

} // namespace
