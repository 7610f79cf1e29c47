/*
 * Turns the image draws into Sprites and passes them to DrawSprite, which the derived context
 * supplies. Placed builds the draws that keep a top-left corner, Pivoted those anchored at the
 * centre, and Upright and Sheared add to a copy of either. The Submit functions are the gate that
 * drops a null image, marks whole-unit draws and, for cels, looks up the source first. Many forms
 * only work out a position or scale and call another form, so a change to one also reaches the
 * forms built on it.
 */
#include "framework/drawing/ImageDrawing.h"

namespace {

using Source = std::optional<FRect>;

Sprite Placed(const PCImage* image, float x, float y, Source src = {}, float sx = 1, float sy = 1)
{
    return {.image = image, .x = x, .y = y, .source = src, .scaleX = sx, .scaleY = sy};
}

// The values are given by position, so they must follow the order of Sprite's fields up to
// degrees. Shear and both flags keep their defaults.
Sprite Pivoted(const PCImage* image, float x, float y, float degrees, float sx, float sy, Source src, float px,
               float py)
{
    return {image, x, y, src, Sprite::Centre, sx, sy, px, py, degrees};
}

Sprite Upright(Sprite sprite)
{
    sprite.uprightSource = true;
    return sprite;
}

Sprite Sheared(Sprite sprite, float shx, float shy)
{
    sprite.shearX = shx;
    sprite.shearY = shy;
    return sprite;
}

} // namespace

// With an image 100 high, a source at y 10 and 30 high moves to y 60; a second call would move it
// back to 10. A sprite without a source stays as it is, since the whole image has no rows to pick.
void Sprite::MirrorSourceOfRenderTarget()
{
    if (source && image->IsHomeMade())
        source->y = float(image->GetHeight()) - source->y - source->height;
}

void ImageDrawing::Submit(const Sprite& sprite)
{
    if (sprite.image)
        DrawSprite(sprite);
}

// The sprite comes by value, so the flag is set on a copy.
void ImageDrawing::SubmitWhole(Sprite sprite)
{
    sprite.wholeUnits = true;
    Submit(sprite);
}

void ImageDrawing::SubmitCel(Sprite sprite, int col, int row)
{
    // The condition stores the looked-up rectangle and tests that there is one. The null test must
    // come first because the lookup takes the image by reference. Without a rectangle nothing is
    // drawn, as an empty source would mean the whole image.
    if (sprite.image && (sprite.source = CelSource(*sprite.image, col, row)))
        DrawSprite(sprite);
}

void ImageDrawing::SubmitCel(Sprite sprite, int n)
{
    if (sprite.image && (sprite.source = NumberedCelSource(*sprite.image, n)))
        DrawSprite(sprite);
}

std::optional<FRect> ImageDrawing::CelSource(const PCImage& image, int col, int row) const
{
    return image.HasCel(col, row) ? Source(image.GetCelRect(col, row)) : std::nullopt;
}

// Cels count from 0, left to right. With 5 columns, cel 7 is column 7 % 5 = 2 in row 7 / 5 = 1.
// CelSource is virtual, so a context that overrides it changes numbered cels too.
std::optional<FRect> ImageDrawing::NumberedCelSource(const PCImage& image, int n) const
{
    return n >= 0 && n < image.CelCount() ? CelSource(image, n % image.GetCols(), n / image.GetCols()) : std::nullopt;
}

void ImageDrawing::DrawImage(Image image, int x, int y, Source src)
{
    SubmitWhole(Placed(image, x, y, src));
}

void ImageDrawing::DrawImageF(Image image, float x, float y, Source src)
{
    Submit(Placed(image, x, y, src));
}

// Stretches the whole image: one 50 wide drawn at width 100 gets scale 2. The size test keeps the
// divisions from dividing by zero, and the null test must precede it.
void ImageDrawing::DrawImage(Image image, int x, int y, int width, int height)
{
    if (image && image->GetWidth() > 0 && image->GetHeight() > 0)
        DrawImageScaledTLF(image, x, y, float(width) / image->GetWidth(), float(height) / image->GetHeight());
}

// The scaled form places by the centre, so the middle of dest is passed. A 20 by 20 source into a
// dest at (10, 20) of 40 by 60 gives centre (30, 50) and scales 2 and 3.
void ImageDrawing::DrawImage(Image image, FRect dest, FRect src)
{
    if (src.width > 0 && src.height > 0)
        DrawImageScaledF(image, dest.x + dest.width / 2, dest.y + dest.height / 2, dest.width / src.width,
                         dest.height / src.height, src);
}

// Half the size is an integer division: an image 15 wide starts 7 units left of x, where the float
// form starts 7.5 left. The size is read here, ahead of Submit's null test, so this needs its own.
void ImageDrawing::DrawImageCentered(Image image, int x, int y)
{
    if (image)
        DrawImage(image, x - image->GetWidth() / 2, y - image->GetHeight() / 2);
}

void ImageDrawing::DrawImageCentered(Image image, int x, int y, FRect src)
{
    DrawImageCenteredF(image, x, y, src);
}

void ImageDrawing::DrawImageCenteredF(Image image, float x, float y)
{
    if (image)
        DrawImageF(image, x - image->GetWidth() * 0.5f, y - image->GetHeight() * 0.5f);
}

// Centres by the size of the source, not of the image, so the image is not touched before Submit
// tests it for null.
void ImageDrawing::DrawImageCenteredF(Image image, float x, float y, FRect src)
{
    SubmitWhole(Placed(image, x - src.width / 2, y - src.height / 2, src));
}

// SubmitCel does not set wholeUnits, so the int forms set it here themselves.
void ImageDrawing::DrawImageCel(Image image, int x, int y, int n)
{
    SubmitCel({.image = image, .x = float(x), .y = float(y), .wholeUnits = true}, n);
}

void ImageDrawing::DrawImageCel(Image image, int x, int y, int col, int row)
{
    SubmitCel({.image = image, .x = float(x), .y = float(y), .wholeUnits = true}, col, row);
}

void ImageDrawing::DrawImageCelF(Image image, float x, float y, int n)
{
    SubmitCel(Placed(image, x, y), n);
}

void ImageDrawing::DrawImageCelF(Image image, float x, float y, int col, int row)
{
    SubmitCel(Placed(image, x, y), col, row);
}

void ImageDrawing::DrawImageScaled(Image image, int x, int y, float sx, float sy, int px, int py)
{
    SubmitWhole(Pivoted(image, x, y, 0, sx, sy, {}, px, py));
}

void ImageDrawing::DrawImageScaled(Image image, int x, int y, float sx, float sy, FRect src, int px, int py)
{
    SubmitWhole(Pivoted(image, x, y, 0, sx, sy, src, px, py));
}

void ImageDrawing::DrawImageScaledF(Image image, float x, float y, float sx, float sy, float px, float py)
{
    Submit(Pivoted(image, x, y, 0, sx, sy, {}, px, py));
}

void ImageDrawing::DrawImageScaledF(Image image, float x, float y, float sx, float sy, FRect src, float px, float py)
{
    Submit(Pivoted(image, x, y, 0, sx, sy, src, px, py));
}

void ImageDrawing::DrawImageScaledTL(Image image, int x, int y, float sx, float sy, Source src)
{
    SubmitWhole(Placed(image, x, y, src, sx, sy));
}

void ImageDrawing::DrawImageScaledTLF(Image image, float x, float y, float sx, float sy, Source src)
{
    Submit(Placed(image, x, y, src, sx, sy));
}

void ImageDrawing::DrawImageScaledTLFWithIntTranslate(Image image, float x, float y, float sx, float sy, FRect src)
{
    DrawImageScaledTLF(image, x, y, sx, sy, src);
}

void ImageDrawing::DrawImageRotated(Image image, int x, int y, float degrees, int px, int py)
{
    DrawImageRotatedAndScaled(image, x, y, degrees, 1, 1, px, py);
}

// Marks the source as counting from the top even on a render target. The rotated and scaled form
// with a source does not, so this cannot simply call it with scale 1.
void ImageDrawing::DrawImageRotated(Image image, int x, int y, float degrees, FRect src, int px, int py)
{
    SubmitWhole(Upright(Pivoted(image, x, y, degrees, 1, 1, src, px, py)));
}

void ImageDrawing::DrawImageRotatedF(Image image, float x, float y, float degrees, float px, float py)
{
    DrawImageRotatedAndScaledF(image, x, y, degrees, 1, 1, px, py);
}

void ImageDrawing::DrawImageRotatedF(Image image, float x, float y, float degrees, FRect src, float px, float py)
{
    Submit(Upright(Pivoted(image, x, y, degrees, 1, 1, src, px, py)));
}

void ImageDrawing::DrawImageRotatedAndScaled(Image image, int x, int y, float degrees, float sx, float sy, int px,
                                             int py)
{
    SubmitWhole(Pivoted(image, x, y, degrees, sx, sy, {}, px, py));
}

void ImageDrawing::DrawImageRotatedAndScaled(Image image, int x, int y, float degrees, float sx, float sy, FRect src,
                                             int px, int py)
{
    SubmitWhole(Pivoted(image, x, y, degrees, sx, sy, src, px, py));
}

void ImageDrawing::DrawImageRotatedAndScaledF(Image image, float x, float y, float degrees, float sx, float sy,
                                              float px, float py)
{
    Submit(Pivoted(image, x, y, degrees, sx, sy, {}, px, py));
}

void ImageDrawing::DrawImageRotatedAndScaledF(Image image, float x, float y, float degrees, float sx, float sy,
                                              FRect src, float px, float py)
{
    Submit(Pivoted(image, x, y, degrees, sx, sy, src, px, py));
}

void ImageDrawing::DrawImageShearedF(Image image, float x, float y, float shx, float shy, float px, float py)
{
    DrawImageShearedAndScaledF(image, x, y, shx, shy, 1, 1, px, py);
}

void ImageDrawing::DrawImageShearedF(Image image, float x, float y, float shx, float shy, FRect src, float px, float py)
{
    DrawImageShearedAndScaledF(image, x, y, shx, shy, 1, 1, src, px, py);
}

// Shear goes with a rotation of 0 here; no form in this class offers both.
void ImageDrawing::DrawImageShearedAndScaledF(Image image, float x, float y, float shx, float shy, float sx, float sy,
                                              float px, float py)
{
    Submit(Sheared(Pivoted(image, x, y, 0, sx, sy, {}, px, py), shx, shy));
}

void ImageDrawing::DrawImageShearedAndScaledF(Image image, float x, float y, float shx, float shy, float sx, float sy,
                                              FRect src, float px, float py)
{
    Submit(Sheared(Pivoted(image, x, y, 0, sx, sy, src, px, py), shx, shy));
}
