// The grid drawn through real OpenGL with the shipped pictures. With ORMALIS_PICTURES set to a folder these tests also
// save what they draw, which is how the sheets in docs/images are made.
#include "framework/AppDelegate.h"
#include "framework/BufferedGraphics.h"
#include "framework/Graphics.h"
#include "grid/Lattice.h"
#include "grid/Shipped.h"
#include "shell/Resources.h"
#include "shell/ShellTest.h"

#include <cstdlib>

namespace {

constexpr engine::Color kVelvet{40, 26, 48, 255};

void DrawWholeJewelry(Graphics* g, const Grid& jewelry)
{
    // Both passes make up the full look of a jewelry. DrawAdd comes second, so that what it draws
    // lies over the cells.
    jewelry.DrawJewelry(g, kNoDarkness, false, kOwnAlpha, 0, 0, 1, false);
    jewelry.DrawAdd(g, kNoDarkness, true, kOwnAlpha);
}

// Shrinks a part of the frame by a whole factor into a place of the sheet.
void Paste(const engine::Pixels& frame, engine::Box from, int factor, engine::Pixels& sheet, int left, int top)
{
    const int area = factor * factor;
    // The division drops a remainder that does not fill a whole block, so every sample stays
    // inside the given box.
    for (int y = 0; y < from.height / factor; ++y) {
        for (int x = 0; x < from.width / factor; ++x) {
            int r = 0, g = 0, b = 0;
            for (int i = 0; i < area; ++i) {
                // One counter walks the block row by row: with a factor of 2, i = 3 reads the
                // pixel one right and one down.
                const engine::Color c = frame.At(from.x + x * factor + i % factor, from.y + y * factor + i / factor);
                r += c.r;
                g += c.g;
                b += c.b;
            }
            sheet.At(left + x, top + y) = {std::uint8_t(r / area), std::uint8_t(g / area), std::uint8_t(b / area), 255};
        }
    }
}

// Gives each test a running game with an empty stage and the pictures of both lattices. Tests hand
// a drawing function to Render and examine the pixels that come back.
class GridDrawing : public testing::Test {
protected:
    GridDrawing()
    {
        mEngine.Launch<AppDelegate>();
        // The stage can only be set once the app has been launched, and the scene owns it from
        // then on, so the fixture never deletes it.
        Board::SetBoard(mStage, true);
        mEngine.Frames(300); // until the transition has uncovered the stage
        LoadGameTrianglesResources();
        LoadGameDiamondsResources();
    }

    engine::Pixels Render(const std::function<void(Graphics*)>& draw, engine::Color ground = kVelvet)
    {
        // The function stored here refers to this call's arguments. It has to be cleared before
        // Render returns, or a later draw would use references to objects that are gone.
        mStage->mOnDraw = [&](Graphics* g) {
            g->SetColor(ground.r, ground.g, ground.b, 255);
            // Covers the frame first, so that nothing from an earlier picture counts in this one.
            g->FillRect(0, 0, 800, 600);
            draw(g);
        };
        mEngine.Draw();
        mStage->mOnDraw = nullptr;
        return mEngine.ReadPixels();
    }

    static void Keep(const engine::Pixels& picture, const std::string& name)
    {
        if (const char* folder = std::getenv("ORMALIS_PICTURES")) {
            EXPECT_TRUE(picture.Save(std::string(folder) + "/" + name));
        }
    }

    // The pixels between the middles of neighbouring cells through which the ground shows.
    int CountSeamPixels(const Grid& grid, const std::function<void(Graphics*)>& draw)
    {
        // The same drawing on black and on white differs only where the ground shows through. A
        // fully covered pixel is equal in both, while a half covered one differs by about 127 in
        // green.
        const engine::Pixels dark = Render(draw, {0, 0, 0, 255});
        const engine::Pixels light = Render(draw, {255, 255, 255, 255});
        int seams = 0;
        // A shared side can be met from both of its cells and so be counted twice. That does no
        // harm as long as callers compare the sum with 0.
        for (const Cell& cell : grid.FilledCells()) {
            for (const lattice::Side& side :
                 lattice::SidesOf(grid.mType, grid.mCols, grid.mCellCount, grid.IndexOf(cell), cell.mOrientation)) {
                const Cell& other = grid.mCells[side.neighbour];
                // Takes 33 points from one middle to the other, both ends included: from 10 to 42,
                // step 8 gives 18.
                const auto along = [](int from, int to, int step) { return from + (to - from) * step / 32; };
                // A side towards an unfilled cell is the outer edge, where the ground rightly
                // shows, so it is not sampled.
                for (int step = 0; other.mFilled && step <= 32; ++step) {
                    const int x = along(grid.ScreenX(cell), grid.ScreenX(other), step) + cell.mWidth / 2;
                    // The middle of a cell depends on its orientation, so each end adds its own
                    // half height and drop. Without them the line could run past the shared side
                    // and miss a gap.
                    const int y = along(grid.ScreenY(cell) + cell.mHeight / 2 + cell.CentroidDrop(),
                                        grid.ScreenY(other) + other.mHeight / 2 + other.CentroidDrop(), step);
                    // Green may differ by up to 40 of 255, so a pixel counts only when more than
                    // about 16 percent of the ground comes through.
                    seams += light.At(x, y).g - dark.At(x, y).g > 40;
                }
            }
        }
        return seams;
    }

    // Frames run undrawn, so a picture is made only when Render asks for it. Real OpenGL is needed
    // because the tests read pixels back.
    HeadlessEngine mEngine{{.dataFolder = "", .drawEveryFrame = false, .realGl = true}};
    StageBoard* mStage = new StageBoard; // the scene owns it
};

TEST_F(GridDrawing, EveryShapeIsWholeInEveryRotation)
{
    for (int type : kLattices) {
        const int shapes = Grid::ShapeCount(type);
        engine::Pixels sheet(shapes * 110, 600);
        for (int shape = 0; shape < shapes; ++shape) {
            std::vector<GridPtr> pieces;
            // The six rotations stand in one column 98 apart, the last at 5 + 98 * 5 = 495, which
            // leaves it 105 pixels of the frame's height.
            for (int turns = 0; turns < 6; ++turns) {
                pieces.push_back(Piece(type, shape, GEM_GOLD + shape % kGemColorCount, turns));
                pieces.back()->SetPosition(5, 5 + 98 * turns);
            }
            const auto draw = [&](Graphics* g) {
                for (const GridPtr& piece : pieces)
                    piece->Draw(g, kNoDarkness, false, kOwnAlpha, 0, 0);
            };
            for (const GridPtr& piece : pieces)
                EXPECT_EQ(CountSeamPixels(*piece, draw), 0) << "lattice " << type << ", shape " << shape;
            // A factor of 1 copies the column unshrunk to the shape's own place, 110 pixels wide,
            // on the sheet.
            Paste(Render(draw), {0, 0, 110, 600}, 1, sheet, shape * 110, 0);
        }
        Keep(sheet, type == GRID_TRIANGLES ? "shapes-triangles.jpg" : "shapes-kites.jpg");
    }
}

TEST_F(GridDrawing, ASparkleOnItsLastFrameRecordsNothing)
{
    const GridPtr piece = Piece(GRID_TRIANGLES, 5, GEM_RUBY);
    // Draws the piece into an image of its own and then shows that image on the stage. The image
    // lives until Render has returned, so it is still there when the frame is drawn.
    const auto record = [&] {
        PCImage target(120, 120);
        const auto recorder = target.GetGraphics();
        recorder->BeginDraw();
        piece->Draw(recorder.get(), kNoDarkness, false, kOwnAlpha, 1, 1);
        recorder->EndDraw();
        return Render([&](Graphics* g) {
                   g->DrawImage(&target, 0, 0);
                   g->FlushQuads();
               })
            .data;
    };
    const auto plain = record();
    Cell& cell = piece->mCells[piece->mFirstCell];
    cell.mSparkleSize[0] = 1;
    cell.mSparkleFrame[0] = 12;
    // Comparing inside EXPECT_TRUE keeps a whole frame of pixel values out of the message when it
    // fails. This check also proves that a sparkle shows at all, without which the next one would
    // mean little.
    EXPECT_TRUE(record() != plain);
    cell.mSparkleFrame[0] = 25;
    EXPECT_TRUE(record() == plain);
}

TEST_F(GridDrawing, EachStateOfACellShowsAsLighterOrDarker)
{
    const struct {
        const char* name;
        const char* cell;
        void (*apply)(Cell&);
        // The sign of the change in total light: 1 for lighter, -1 for darker, 0 for the same
        // picture. A crack with a hit delay still to run must change nothing.
        int change;
    } cases[] = {
        {"pending slot", "=", [](Cell& c) { c.mPending = 1; }, -1},
        {"hinted slot", "=", [](Cell& c) { c.mHint = 1; }, -1},
        {"pulsing slot", "r", [](Cell& c) { c.mEffectScale = 90, c.mBonusState = BONUS_ACTIVE; }, 1},
        {"pulsing gem", "R", [](Cell& c) { c.mEffectScale = 90, c.mEffectFlag = 1; }, 1},
        {"cracked gem", "D", [](Cell& c) { c.mCrackTimer = 5; }, -1},
        {"gem that the spell has not reached", "D", [](Cell& c) { c.mCrackTimer = c.mHitDelay = 5; }, 0},
        {"burned gold", "G", [](Cell& c) { c.mCrackTimer = c.mBurning = 1; }, -1},
        {"fading gold", "G", [](Cell& c) { c.mAlpha = 100; }, -1},
        {"pearl", "o", [](Cell& c) { c.mPearlSet = 1; }, 1},
    };
    for (const auto& c : cases) {
        const GridPtr jewelry = Jewelry(GRID_TRIANGLES, {c.cell});
        const auto brightness = [&] {
            // The largest sum for an 800 by 600 frame is 480000 * 3 * 255 = 367200000, which fits
            // even a 32-bit long.
            long sum = 0;
            for (const engine::Color& pixel : Render([&](Graphics* g) { DrawWholeJewelry(g, *jewelry); }).data)
                sum += pixel.r + pixel.g + pixel.b;
            return sum;
        };
        const long before = brightness();
        c.apply(jewelry->mCells[1]);
        const long after = brightness();
        // Each comparison counts as 0 or 1, so a drop from 900 to 850 gives 0 - 1 = -1.
        EXPECT_EQ((after > before) - (after < before), c.change) << c.name;
    }
}

TEST_F(GridDrawing, AHalfFilledJewelryHasNoGapBetweenGemsAndSlots)
{
    for (int level : {38, 70}) {
        const GridPtr jewelry = ShippedJewelry(level);
        ASSERT_TRUE(jewelry);
        jewelry->FillJewelry();
        for (Cell& cell : jewelry->FilledCells()) {
            // Empties blocks of four columns by three rows in a checkerboard. Column 0, row 0
            // gives 0 and becomes a slot again, while column 4, row 0 gives 1 and keeps its gem,
            // so gems and slots meet along many sides.
            if ((cell.mCol / 4 + cell.mRow / 3) % 2 == 0)
                cell.mContent = cell.mRequired;
        }
        // The contents were changed directly, so the borders have to be set again before drawing.
        jewelry->SetBorders();
        jewelry->SetPosition(140, 150);
        const auto draw = [&](Graphics* g) { DrawWholeJewelry(g, *jewelry); };
        EXPECT_EQ(CountSeamPixels(*jewelry, draw), 0) << "level " << level;
        Keep(Render(draw), "half-filled-" + std::to_string(level) + ".jpg");
    }
}

TEST_F(GridDrawing, EveryJewelryIsWholeWhenFilled)
{
    constexpr engine::Box kTile{0, 0, 540, 372};
    constexpr int kColumns = 8;
    // Each tile is pasted at half size, 270 by 186. The row count is rounded up, so that a last
    // row with fewer than eight levels still has room.
    engine::Pixels empty(kColumns * kTile.width / 2, (kLevelCount + kColumns - 1) / kColumns * kTile.height / 2);
    std::ranges::fill(empty.data, kVelvet);
    // Copied after the fill, so both sheets show the ground colour in places that no level takes.
    engine::Pixels filled = empty;
    for (int level = 1; level <= kLevelCount; ++level) {
        const GridPtr jewelry = ShippedJewelry(level);
        ASSERT_TRUE(jewelry);
        // Centres the jewelry in the tile above a strip of 30 pixels kept for the caption.
        jewelry->SetPosition((kTile.width - jewelry->mWidth) / 2, (kTile.height - 30 - jewelry->mHeight) / 2);
        const LevelRecord& record = gGameApp->mLevelRecords[level - 1];
        // Holds the jewelry by reference, so the same function draws it empty now and filled after
        // FillJewelry.
        const auto draw = [&](Graphics* g) {
            DrawWholeJewelry(g, *jewelry);
            g->SetFont(FONT_AURIOL14B);
            g->SetScale(1.6f, 1.6f, kTile.width / 2, kTile.height - 36);
            g->WriteString(std::to_string(level) + "  " + record.mName1 + " " + record.mName2, kTile.width / 2,
                           kTile.height - 36, -1, ALIGN_CENTER);
            g->ResetScale();
        };
        // Levels count from 1 and places from 0: level 10 is in column 1 of row 1, at 270, 186.
        const int left = (level - 1) % kColumns * kTile.width / 2;
        const int top = (level - 1) / kColumns * kTile.height / 2;
        Paste(Render(draw), kTile, 2, empty, left, top);
        jewelry->FillJewelry();
        Paste(Render(draw), kTile, 2, filled, left, top);
        EXPECT_EQ(CountSeamPixels(*jewelry, draw), 0) << "level " << level;
    }
    Keep(empty, "levels-empty.jpg");
    Keep(filled, "levels-filled.jpg");
}

// An empty slot must never pass for a stone at a glance. In grey, the middle of each empty cell, its mark included,
// is dark, and far darker than the gem that fills it.
TEST_F(GridDrawing, EmptySlotsAreFarDarkerThanTheGemsThatFillThem)
{
    constexpr int kReach = 5;
    constexpr double kDarkestGround = 0.3;
    constexpr double kMostOfTheGem = 0.6;
    // The slot for any gem beside the darkest gem, sapphire.
    constexpr std::pair<char, char> kSlotsAndGems[] = {{'=', 'G'}, {'?', 'S'}, {'a', 'A'}, {'e', 'E'},
                                                       {'s', 'S'}, {'r', 'R'}, {'m', 'M'}, {'d', 'D'}};
    // The mean light about the middles of the cells, 0 to 1.
    const auto light = [&](int type, char symbol) {
        const std::string row(6, symbol);
        const GridPtr jewelry = Jewelry(type, {row, row, row, row});
        const engine::Pixels frame = Render([&](Graphics* g) { DrawWholeJewelry(g, *jewelry); });
        double sum = 0;
        int count = 0;
        for (const Cell& cell : jewelry->FilledCells()) {
            const int x = jewelry->ScreenX(cell) + cell.mWidth / 2;
            const int y = jewelry->ScreenY(cell) + cell.mHeight / 2 + cell.CentroidDrop();
            // Averages a square of 11 by 11 pixels about the middle, which keeps the cell's
            // borders from weighing in.
            for (int dy = -kReach; dy <= kReach; ++dy) {
                for (int dx = -kReach; dx <= kReach; ++dx, ++count) {
                    const engine::Color pixel = frame.At(x + dx, y + dy);
                    // The three weights add up to 1, so dividing by 255 gives 0 for black and 1
                    // for white.
                    sum += (0.299 * pixel.r + 0.587 * pixel.g + 0.114 * pixel.b) / 255;
                }
            }
        }
        return sum / count;
    };
    for (int type : kLattices) {
        for (const auto& [slot, gem] : kSlotsAndGems) {
            const double empty = light(type, slot);
            EXPECT_LT(empty, kDarkestGround) << "lattice " << type << ", slot " << slot;
            // This limit is the stricter one for gems darker than 0.5: beside a gem of 0.4 the
            // slot must stay below 0.24, not just below 0.3.
            EXPECT_LT(empty, kMostOfTheGem * light(type, gem)) << "lattice " << type << ", slot " << slot;
        }
    }
}

} // namespace
