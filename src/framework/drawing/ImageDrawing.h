// The image draws that all three drawing contexts offer. Each one boils down to a Sprite; the context decides whether
// that is batched, drawn at once or recorded.
//
// Positions are canvas units. Forms ending in F take floats, the others whole units. A source rectangle is relative to
// the image. Scaled and rotated forms put the image's centre at (x - px * sx, y - py * sy) and turn it about (x, y),
// counter-clockwise for positive degrees.
#pragma once

#include "framework/FRect.h"
#include "framework/PCImage.h"

#include <optional>

enum DrawMode { BLEND_NORMAL = 0, BLEND_ADDITIVE = 1, BLEND_ERASE = 2 };
enum TextAlign { ALIGN_LEFT = -1, ALIGN_CENTER = 0, ALIGN_RIGHT = 1 };

struct Sprite {
    enum Anchor { TopLeft, Centre };

    // The same rows of a render target, counted from its other end.
    void MirrorSourceOfRenderTarget();

    const PCImage* image = nullptr;
    float x = 0;
    float y = 0;
    std::optional<FRect> source; // else the whole image
    Anchor anchor = TopLeft;
    float scaleX = 1;
    float scaleY = 1;
    float pivotX = 0;
    float pivotY = 0;
    float degrees = 0;
    float shearX = 0;
    float shearY = 0;
    bool wholeUnits = false;    // asked for through an int form
    bool uprightSource = false; // the source counts from the top even on a render target
};

class ImageDrawing {
public:
    using Image = const PCImage*;

    virtual ~ImageDrawing() = default;

    // Each part is clamped to 0..255. Text and filled rectangles always take the colour; images only while colourising.
    virtual void SetColor(int red, int green, int blue, int alpha = 255) = 0;
    virtual void SetColorizeImages(bool on) = 0;
    virtual void SetDrawMode(int mode) = 0;

    void DrawImage(Image image, int x, int y, std::optional<FRect> src = {});
    void DrawImageF(Image image, float x, float y, std::optional<FRect> src = {});
    void DrawImage(Image image, int x, int y, int width, int height);
    void DrawImage(Image image, FRect dest, FRect src);

    void DrawImageCentered(Image image, int x, int y);
    void DrawImageCentered(Image image, int x, int y, FRect src);
    void DrawImageCenteredF(Image image, float x, float y);
    void DrawImageCenteredF(Image image, float x, float y, FRect src);

    void DrawImageCel(Image image, int x, int y, int n);
    void DrawImageCel(Image image, int x, int y, int col, int row);
    void DrawImageCelF(Image image, float x, float y, int n);
    void DrawImageCelF(Image image, float x, float y, int col, int row);

    void DrawImageScaled(Image image, int x, int y, float sx, float sy, int px = 0, int py = 0);
    void DrawImageScaled(Image image, int x, int y, float sx, float sy, FRect src, int px = 0, int py = 0);
    void DrawImageScaledF(Image image, float x, float y, float sx, float sy, float px = 0, float py = 0);
    void DrawImageScaledF(Image image, float x, float y, float sx, float sy, FRect src, float px = 0, float py = 0);

    // These keep the top-left corner at (x, y).
    void DrawImageScaledTL(Image image, int x, int y, float sx, float sy, std::optional<FRect> src = {});
    void DrawImageScaledTLF(Image image, float x, float y, float sx, float sy, std::optional<FRect> src = {});
    void DrawImageScaledTLFWithIntTranslate(Image image, float x, float y, float sx, float sy, FRect src);

    void DrawImageRotated(Image image, int x, int y, float degrees, int px = 0, int py = 0);
    void DrawImageRotated(Image image, int x, int y, float degrees, FRect src, int px = 0, int py = 0);
    void DrawImageRotatedF(Image image, float x, float y, float degrees, float px = 0, float py = 0);
    void DrawImageRotatedF(Image image, float x, float y, float degrees, FRect src, float px = 0, float py = 0);

    void DrawImageRotatedAndScaled(Image image, int x, int y, float degrees, float sx, float sy, int px = 0,
                                   int py = 0);
    void DrawImageRotatedAndScaled(Image image, int x, int y, float degrees, float sx, float sy, FRect src, int px = 0,
                                   int py = 0);
    void DrawImageRotatedAndScaledF(Image image, float x, float y, float degrees, float sx, float sy, float px = 0,
                                    float py = 0);
    void DrawImageRotatedAndScaledF(Image image, float x, float y, float degrees, float sx, float sy, FRect src,
                                    float px = 0, float py = 0);

    void DrawImageShearedF(Image image, float x, float y, float shx, float shy, float px, float py);
    void DrawImageShearedF(Image image, float x, float y, float shx, float shy, FRect src, float px, float py);
    void DrawImageShearedAndScaledF(Image image, float x, float y, float shx, float shy, float sx, float sy, float px,
                                    float py);
    void DrawImageShearedAndScaledF(Image image, float x, float y, float shx, float shy, float sx, float sy, FRect src,
                                    float px, float py);

protected:
    // The sprite has an image.
    virtual void DrawSprite(const Sprite& sprite) = 0;
    // What a cel draw shows: nothing outside the grid.
    virtual std::optional<FRect> CelSource(const PCImage& image, int col, int row) const;
    // The same for a cel counted row by row.
    virtual std::optional<FRect> NumberedCelSource(const PCImage& image, int n) const;

private:
    void Submit(const Sprite& sprite);
    void SubmitWhole(Sprite sprite);
    void SubmitCel(Sprite sprite, int col, int row);
    void SubmitCel(Sprite sprite, int n);
};
