/*
 * Lists the sheets, offsets and cel numbers of the two lattices and hands them out by value. The
 * image pointers are read when Of is called, so a copy must be fetched again after the images are
 * reloaded. The kites' shadow and halos also name the visible part of their cels, through spans
 * into constant tables that last as long as the program. CellPainter adds the offsets to a cell's
 * screen position and picks the cels by orientation.
 */
#include "grid/CellSheets.h"

#include "shell/Resources.h"

namespace {

// A kite's halo and its shadow under a piece are soft kites in square cels: about a quarter of each cel is clear, which
// software GL would pay for at every pulsing cell and every piece. Measured from the pictures, and checked by drawing
// the cels whole.
using KiteCels = std::array<FRect, lattice::OrientationCount(GRID_DIAMONDS)>;
// One row for each orientation: left, top, width and height within the cel. Orientation 1 shows 41
// by 45 pixels from 2, 1. If the pictures change, the rows must be measured again, or edges get
// cut off.
constexpr KiteCels kKiteGlowShown{{
    {3, 1, 41, 37},
    {2, 1, 41, 45},
    {2, 1, 41, 37},
    {1, 2, 41, 37},
    {2, 0, 41, 45},
    {3, 2, 41, 37},
}};
constexpr KiteCels kKiteShadowShown{{
    {4, 3, 35, 32},
    {3, 3, 36, 39},
    {3, 3, 36, 32},
    {2, 4, 36, 32},
    {3, 2, 36, 40},
    {4, 4, 35, 32},
}};
constexpr KiteCels kKiteGlowAddShown{{
    {4, 2, 39, 35},
    {3, 2, 39, 43},
    {3, 2, 39, 35},
    {2, 3, 39, 35},
    {3, 1, 39, 43},
    {4, 3, 39, 35},
}};

// The gems and corners must stay in GemColor order from gold on, because CellPainter indexes them
// with mContent - GEM_GOLD. The initializers have to follow the order of the fields in CellSheets,
// and a field left out keeps its default.
CellSheets TriangleSheets()
{
    return {
        .slots = IMAGE_TRIANGLES0,
        .gems = {IMAGE_TRIANGLES2, IMAGE_TRIANGLES3, IMAGE_TRIANGLES4, IMAGE_TRIANGLES5, IMAGE_TRIANGLES6,
                 IMAGE_TRIANGLES7, IMAGE_TRIANGLES8, IMAGE_TRIANGLES9},
        .corners = {IMAGE_TRIANGLES2C, IMAGE_TRIANGLES3C, IMAGE_TRIANGLES4C, IMAGE_TRIANGLES5C, IMAGE_TRIANGLES6C,
                    IMAGE_TRIANGLES7C, IMAGE_TRIANGLES8C, IMAGE_TRIANGLES9C},
        .frame = IMAGE_TRIANGLES10,
        .bonusGlow = IMAGE_TRIANGLE_PUZZLE_GLOW,
        .shadow = {IMAGE_TRIANGLE_SHADOW, {-5, -5}},
        .burn = {IMAGE_TRIANGLE_BURNED, {-5, -5}},
        .glow = {IMAGE_TRIANGLE_GLOW, {-8, -8}},
        .glowAdd = {IMAGE_TRIANGLE_GLOW_ADD, {-8, -8}},
        .jewelryGlow = {IMAGE_TRIANGLE_JEWELRY_GLOW, {-28, -29}},
        .loosePicture = {IMAGE_TRIANGLE_PICTURES_SHADOW, {-3, -6}},
        .looseCrownJewel = {IMAGE_TRIANGLE_UNIQE_PIECES_SHADOW, {-3, -5}},
        .picture = {IMAGE_TRIANGLE_PICTURES, {5, 3}},
        .pictureHolderTop = {IMAGE_TRIANGLE_PICTURE_HOLDER_TOP, {-5, -6}},
        .pictureHolder = {IMAGE_TRIANGLE_PICTURE_HOLDER, {-5, -6}},
        .crownJewel = {IMAGE_TRIANGLE_UNIQE_PIECES, {-4, -5}},
        .crownJewelHolder = {IMAGE_TRIANGLE_UNIQE_PIECE_HOLDER, {-4, -5}},
        .crackCel = 48,
        .pearlSettingCel = 50,
        .pearlCel = 52,
        .pearlSettingBoost = 40,
    };
}

// Six orientations take six cels for each part, where triangles take two: cracks fill 48 to 53,
// settings 54 to 59, and pearls start at 60. A kite pearl of orientation 2 is thus cel 62.
CellSheets KiteSheets()
{
    return {
        .slots = IMAGE_DIAMONDS0,
        .gems = {IMAGE_DIAMONDS2, IMAGE_DIAMONDS3, IMAGE_DIAMONDS4, IMAGE_DIAMONDS5, IMAGE_DIAMONDS6, IMAGE_DIAMONDS7,
                 IMAGE_DIAMONDS8, IMAGE_DIAMONDS9},
        .corners = {IMAGE_DIAMONDS2C, IMAGE_DIAMONDS3C, IMAGE_DIAMONDS4C, IMAGE_DIAMONDS5C, IMAGE_DIAMONDS6C,
                    IMAGE_DIAMONDS7C, IMAGE_DIAMONDS8C, IMAGE_DIAMONDS9C},
        .frame = IMAGE_DIAMONDS10,
        .bonusGlow = IMAGE_DIAMOND_PUZZLE_GLOW,
        .shadow = {IMAGE_DIAMOND_SHADOW, {-5, -4}, kKiteShadowShown},
        .burn = {IMAGE_DIAMOND_BURNED, {-5, -4}},
        .glow = {IMAGE_DIAMOND_GLOW, {-8, -7}, kKiteGlowShown},
        .glowAdd = {IMAGE_DIAMOND_GLOW_ADD, {-8, -7}, kKiteGlowAddShown},
        .jewelryGlow = {IMAGE_DIAMOND_JEWELRY_GLOW, {-28, -29}},
        .loosePicture = {IMAGE_DIAMOND_PICTURES_SHADOW, {-4, -8}},
        .looseCrownJewel = {IMAGE_DIAMOND_UNIQE_PIECES_SHADOW, {-4, -11}},
        .picture = {IMAGE_DIAMOND_PICTURES, {5, -2}},
        .pictureHolderTop = {IMAGE_DIAMOND_PICTURE_HOLDER_TOP, {-5, -12}},
        .pictureHolder = {IMAGE_DIAMOND_PICTURE_HOLDER, {-5, -12}},
        .crownJewel = {IMAGE_DIAMOND_UNIQE_PIECES, {-4, -13}},
        .crownJewelHolder = {IMAGE_DIAMOND_UNIQE_PIECE_HOLDER, {-4, -12}},
        .crackCel = 48,
        .pearlSettingCel = 54,
        .pearlCel = 60,
        .pearlSettingBoost = 38,
    };
}

} // namespace

CellSheets CellSheets::Of(int gridType)
{
    // Any type other than GRID_DIAMONDS gets the triangles.
    return gridType == GRID_DIAMONDS ? KiteSheets() : TriangleSheets();
}
