// The colour and the blending in which each layer of a grid lays down its pictures, draw by draw.
#include "framework/Graphics.h"
#include "framework/PCImage.h"
#include "grid/Grids.h"
#include "shell/Resources.h"
#include "shell/ShellTest.h"

#include <cmath>
#include <functional>

namespace {

// Red, green, blue, alpha and whether it adds light. An untinted picture is opaque white.
using Tint = std::tuple<int, int, int, int, bool>;

constexpr Tint Grey(int level, int alpha = 255)
{
    return {level, level, level, alpha, false};
}
constexpr Tint Added(Tint tint)
{
    std::get<4>(tint) = true;
    return tint;
}

// Names the picture that a case is about. It keeps no reference to a grid, so it outlives the
// piece or jewelry that a draw function builds and destroys.
struct Drawn {
    const PCImage* sheet;
    int cel;
};

// Reads back from the recorded frame how each quad of a cel was tinted and blended.
class GridTints : public ShellTest {
protected:
    // Both lattices are loaded because the cases draw triangles and diamonds; the destructor lets
    // go of them in reverse order.
    GridTints()
    {
        LoadGameTrianglesResources();
        LoadGameDiamondsResources();
    }
    ~GridTints() override
    {
        DeleteGameDiamondsResources();
        DeleteGameTrianglesResources();
    }

    // Runs the draw function on the stage and picks out the quads that show the cel it returned.
    // The tints come in drawing order, so an upper layer follows the one below it, and the list is
    // empty when the cel was not drawn.
    std::vector<Tint> Tints(const std::function<Drawn(Graphics*)>& draw)
    {
        Drawn drawn{};
        mStage->mOnDraw = [&](Graphics* g) { drawn = draw(g); };
        const std::vector<RecordingRenderer::Draw>& draws = Draws();
        // The callback refers to locals of this call, so it must not stay on the stage.
        mStage->mOnDraw = nullptr;

        const engine::Texture& texture = *drawn.sheet->GetTexture();
        // The cel's rectangle is shifted by the corner of the sheet's source area, to compare it
        // with places in the whole texture.
        const FRect cel =
            drawn.sheet->GetCelRect(drawn.cel).Moved(drawn.sheet->SourceRect().x, drawn.sheet->SourceRect().y);
        // Texture coordinates run from 0 to 1: u 0.25 on a side of 256 is pixel 64. The tolerance
        // absorbs float rounding.
        const auto near = [](float u, float pixels, int side) { return std::abs(u * float(side) - pixels) < 0.01f; };
        std::vector<Tint> tints;
        for (const RecordingRenderer::Draw& recorded : draws) {
            // A destination factor of One keeps what is already on the screen in full, so the
            // picture adds its light to it.
            const bool additive = recorded.state.colorBlend.destination == engine::BlendFactor::One;
            // Six vertices make a quad of two triangles. Vertices 0 and 2 are opposite corners and
            // so give its whole extent; a remainder of fewer than six is skipped.
            for (std::size_t quad = 0; quad + 6 <= recorded.vertices.size(); quad += 6) {
                const engine::Vertex& bottomLeft = recorded.vertices[quad];
                const engine::Vertex& topRight = recorded.vertices[quad + 2];
                if (near(bottomLeft.u, cel.x, texture.Width()) && near(topRight.v, cel.y, texture.Height()) &&
                    near(topRight.u, cel.x + cel.width, texture.Width()) &&
                    near(bottomLeft.v, cel.y + cel.height, texture.Height())) {
                    const engine::Color c = bottomLeft.color;
                    tints.emplace_back(c.r, c.g, c.b, c.a, additive);
                }
            }
        }
        return tints;
    }
};

// One cell of a jewelry, changed and then drawn as the level board draws the changing part of its jewelry.
Drawn DrawJewelryCell(Graphics* g, const char* symbol, const std::function<Drawn(Cell&)>& change)
{
    const GridPtr jewelry = Jewelry(GRID_TRIANGLES, {std::string_view(symbol, 1)});
    // The change must come before the drawing, and it picks the cel while the cell still exists.
    const Drawn drawn = change(jewelry->mCells[1]);
    jewelry->DrawAdd(g, kNoDarkness, true, kOwnAlpha);
    return drawn;
}

// A one-cell piece of `gem` on the diamond lattice, highlighted at full glow.
Drawn DrawHighlightedDiamond(Graphics* g, int gem, const PCImage* sheet)
{
    const GridPtr piece = Piece(GRID_DIAMONDS, 0, gem);
    piece->mHighlighted = 1;
    piece->mGlow = 100;
    piece->Draw(g, kNoDarkness, false, kOwnAlpha, 0, 0);
    return Drawn{sheet, piece->mCells[piece->mFirstCell].mBorderCel};
}

// A jewelry cell of that symbol set alight, its crack still growing.
Drawn DrawBurningCell(Graphics* g, const char* symbol)
{
    return DrawJewelryCell(g, symbol, [](Cell& cell) {
        cell.mBurning = 1;
        // A timer of 100 gives the ruby an alpha of 255 - 100 = 155, while gold comes out fainter
        // at 119.
        cell.mCrackTimer = 100;
        return Drawn{IMAGE_TRIANGLE_BURNED, cell.mOrientation};
    });
}

// A case builds its own grid inside its draw function and lists the tints expected for one cel,
// lowest layer first.
TEST_F(GridTints, EachStateTintsItsPictureByItsRule)
{
    const struct {
        const char* name;
        std::function<Drawn(Graphics*)> draw;
        std::vector<Tint> tints;
    } cases[] = {
        {"a piece at alpha 64 over a cell at 128",
         [](Graphics* g) {
             const GridPtr piece = Piece(GRID_TRIANGLES, 0, GEM_RUBY);
             // The expected alpha 96 is midway between the piece's 64 and this cell's 128.
             piece->mCells[piece->mFirstCell].mAlpha = 128;
             piece->Draw(g, kNoDarkness, false, 64, 0, 0);
             return Drawn{IMAGE_TRIANGLES6, piece->mCells[piece->mFirstCell].mBorderCel};
         },
         {Grey(255, 96)}},
        {"a piece darkened by 300",
         [](Graphics* g) {
             const GridPtr piece = Piece(GRID_TRIANGLES, 0, GEM_RUBY);
             piece->Draw(g, 300, false, kOwnAlpha, 0, 0);
             return Drawn{IMAGE_TRIANGLES6, piece->mCells[piece->mFirstCell].mBorderCel};
         },
         {Grey(141)}},
        {"a highlighted diamond",
         [](Graphics* g) { return DrawHighlightedDiamond(g, GEM_DIAMOND, IMAGE_DIAMONDS8); },
         {Grey(255), Added(Grey(74))}},
        {"a highlighted amethyst",
         [](Graphics* g) { return DrawHighlightedDiamond(g, GEM_AMETHYST, IMAGE_DIAMONDS3); },
         {Grey(255), Added(Grey(168))}},
        {"burning gold", [](Graphics* g) { return DrawBurningCell(g, "G"); }, {{0, 0, 0, 119, false}}},
        {"a burning ruby", [](Graphics* g) { return DrawBurningCell(g, "R"); }, {{0, 0, 0, 155, false}}},
        {"a crack with 200 ticks to go",
         [](Graphics* g) {
             return DrawJewelryCell(g, "R", [](Cell& cell) {
                 // The crack grows darker as its timer runs down: 255 - 200 = 55.
                 cell.mCrackTimer = 200;
                 return Drawn{IMAGE_TRIANGLES0, 48 + cell.mOrientation};
             });
         },
         {{0, 0, 0, 55, false}}},
        {"a crack too young to show",
         [](Graphics* g) {
             return DrawJewelryCell(g, "R", [](Cell& cell) {
                 // 255 - 255 leaves an alpha of 0, and the expected list is empty: no quad at all.
                 cell.mCrackTimer = 255;
                 return Drawn{IMAGE_TRIANGLES0, 48 + cell.mOrientation};
             });
         },
         {}},
        {"a pending amethyst slot under a pulse",
         [](Graphics* g) {
             return DrawJewelryCell(g, "a", [](Cell& cell) {
                 cell.mPending = 1;
                 // The pulse lays no second picture over the pending tint, as the single expected
                 // entry shows.
                 cell.mEffectScale = 100;
                 return Drawn{IMAGE_TRIANGLES0, cell.mBorderCel};
             });
         },
         {{150, 150, 255, 255, false}}},
        {"an emerald slot of the bonus group",
         [](Graphics* g) {
             return DrawJewelryCell(g, "e", [](Cell& cell) {
                 cell.mBonusState = BONUS_ACTIVE;
                 cell.mEffectScale = 300;
                 // There are two cels to a kind. SLOT_EMERALD is 3, so the pair starts at 2 * (3 -
                 // 1) = 4 and the orientation is added. The pulse of 300 still gives an alpha of
                 // 255.
                 return Drawn{IMAGE_TRIANGLE_PUZZLE_GLOW, 2 * (SLOT_EMERALD - 1) + cell.mOrientation};
             });
         },
         {Added(Grey(255))}},
        {"a pulsing sapphire slot",
         [](Graphics* g) {
             return DrawJewelryCell(g, "s", [](Cell& cell) {
                 // The pulse becomes the alpha of the blue layer, 150; the light added over it has
                 // full strength.
                 cell.mEffectScale = 150;
                 return Drawn{IMAGE_TRIANGLES0, cell.mBorderCel};
             });
         },
         {{0, 0, 224, 150, false}, Added(Grey(255))}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tints(c.draw), c.tints) << c.name;
}

TEST_F(GridTints, AnOpalKiteHasNoCornerInTheJewelry)
{
    for (int type : kLattices) {
        const auto tints = Tints([type](Graphics* g) {
            const GridPtr jewelry = Jewelry(type, {"?"});
            Cell& opal = jewelry->mCells[1];
            opal.mContent = GEM_OPAL;
            // The corner is set on both lattices, but its picture is expected on triangles alone.
            // The count is compared, whatever the tint.
            opal.mCorners = 1;
            opal.mCornerCel = 0;
            jewelry->DrawJewelry(g, kNoDarkness, false, kOwnAlpha, 0, 0, 1, false);
            return Drawn{type == GRID_DIAMONDS ? IMAGE_DIAMONDS9C : IMAGE_TRIANGLES9C, opal.mOrientation};
        });
        EXPECT_EQ(tints.size(), type == GRID_DIAMONDS ? 0U : 1U) << type;
    }
}

} // namespace
