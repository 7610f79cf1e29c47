/*
 * Evaluates a shader on a four by four grid inside each pixel, averages the premultiplied samples
 * and stores the mean as bytes with straight alpha. The other functions keep no state and serve
 * the shaders with gradients, repeatable noise, line distances and star rays.
 */
#include "bake/painters/Shading.h"

namespace bake {
namespace {

constexpr int kSamplesAcross = 4;

Pixel ToPixel(Colour colour)
{
    const auto byte = [](double value) { return static_cast<uint8_t>(std::lround(Saturate(value) * 255)); };
    // Testing the rounded alpha keeps zero out of the divisions below.
    if (byte(colour.a) == 0)
        return {};
    return {byte(colour.r / colour.a), byte(colour.g / colour.a), byte(colour.b / colour.a), byte(colour.a)};
}

} // namespace

Colour Ramp(std::span<const unsigned> stops, double tone)
{
    const double place = Saturate(tone) * static_cast<double>(stops.size() - 1);
    // The cap keeps the upper stop in range at tone 1: six stops give place 5, below 4 and a share
    // of 1. There must be at least two stops.
    const size_t below = std::min(static_cast<size_t>(place), stops.size() - 2);
    return Mix(Rgb(stops[below]), Rgb(stops[below + 1]), place - static_cast<double>(below));
}

double Scatter(int a, int b, int c)
{
    uint32_t hash = 0x9e3779b9;
    for (const int value : {a, b, c}) {
        hash = (hash ^ static_cast<uint32_t>(value)) * 0x85ebca6b;
        hash = (hash ^ hash >> 13) * 0xc2b2ae35;
        hash ^= hash >> 16;
    }
    return hash / 4294967296.0;
}

double DistanceToSegment(Point point, Point from, Point to)
{
    const Point along = to - from;
    return (point - from - along * Saturate((point - from).Dot(along) / along.Dot(along))).Length();
}

double Rays(Point offset, int count, double length, double width, double angle)
{
    // Folds the plane so that the nearest ray lies along x: with four rays, an offset 100 degrees
    // past `angle` lands at 10.
    const Point onRay = Heading(std::remainder(offset.Angle() - angle, kTurn / count)) * offset.Length();
    const double left = 1 - onRay.x / length;
    return left <= 0 ? 0 : Bell(onRay.y, width * (0.25 + 0.75 * left * left)) * Smooth(0, 0.6, left);
}

Image Shade(Size size, const Shader& shader)
{
    Image image(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            Colour sum;
            for (int down = 0; down < kSamplesAcross; ++down) {
                for (int across = 0; across < kSamplesAcross; ++across) {
                    const Point point{x + (across + 0.5) / kSamplesAcross, y + (down + 0.5) / kSamplesAcross};
                    sum = sum + shader(point, {x + 0.5, y + 0.5});
                }
            }
            image.At(x, y) = ToPixel(sum * (1.0 / (kSamplesAcross * kSamplesAcross)));
        }
    }
    return image;
}

} // namespace bake
