/*
 * Paints two kinds of small cel, both measured from the middle. A star takes its motion, rays and
 * colours from the piece's words: the cel's number picks the colour and sets the phase from which
 * PoseOf derives size, angle and brightness. A shard takes its shape from the column and its
 * material from the row.
 */
#include "bake/painters/Sparkles.h"

#include "bake/painters/Materials.h"

namespace bake {
namespace {

struct Pose {
    double size = 1;
    double angle = 0;
    double brightness = 1;
};

Pose PoseOf(const Piece& piece, int cel, int rays)
{
    const std::string& motion = piece.painterWords.front();
    // The half step keeps the phase strictly between 0 and 1, so a swelling star never has size 0,
    // by which the shader would divide. Eight cels run from 0.0625 to 0.9375.
    const double phase = (cel + 0.5) / (piece.columns * piece.rows);
    if (motion == "swell")
        return {std::sin(phase * kTurn / 2), (phase - 0.5) * 0.9};
    if (motion == "grow")
        return {0.6 + 0.4 * phase, 0};
    if (motion == "dwindle")
        return {1.1 - 0.65 * phase, 0, 1.05 - 0.55 * phase};
    // A full cycle turns the star by one gap between rays, where it looks the same again, so the
    // loop closes without a jump.
    if (motion == "flicker")
        return {0.8 + 0.2 * std::cos(phase * kTurn), phase * kTurn / rays};
    if (motion != "still")
        piece.line.Fail("unknown motion '" + motion + "'");
    return {};
}

Point Middle(Size size)
{
    return {size.width / 2.0, size.height / 2.0};
}

} // namespace

Image PaintTwinkle(const Piece& piece, int column, int row)
{
    const std::vector<std::string>& words = piece.painterWords;
    if (words.size() < 3 || piece.line.Integer(words[1]) < 2)
        piece.line.Fail("a twinkle needs a motion, two or more rays and a colour");
    const int cel = row * piece.columns + column;
    const int rays = piece.line.Integer(words[1]);
    // Colours take turns: with two, the even cels get the first.
    const Colour colour = Rgb(piece.line.Colour(words[2 + static_cast<size_t>(cel) % (words.size() - 2)]));
    const Pose pose = PoseOf(piece, cel, rays);
    const Point middle = Middle(piece.cel.size);
    const double radius = std::min(middle.x, middle.y) * pose.size;
    const double width = 0.3 + radius * 0.11;
    // A quarter turn back points a ray upward, since y grows downward.
    const double upright = pose.angle - kTurn / 4;

    return Shade(piece.cel.size, [&](Point point, Point) {
        const Point offset = point - middle;
        const double reach = offset.Length() / radius;
        const double star = std::max(Rays(offset, rays, radius * 1.1, width, upright),
                                     0.5 * Rays(offset, rays, radius * 0.6, width * 0.7, upright + kTurn / 2 / rays));
        const double light = Saturate(star + Bell(reach, 0.2));
        const Colour halo = colour * (0.45 * Bell(reach, 0.48) * Smooth(1, 0.7, reach));
        return (Mix(colour, kWhite, light * Smooth(0.6, 0, reach)) * light).Over(halo) * pose.brightness;
    });
}

Image PaintShards(const Piece& piece, int column, int row)
{
    const Material& material = kMaterials[static_cast<size_t>(row) % kMaterials.size()];
    const Point middle = Middle(piece.cel.size);
    const Point lengthwise = Heading(0.5 + 1.9 * column);
    return Shade(piece.cel.size, [&](Point point, Point) {
        // A lopsided kite with a ridge down its length.
        const Point offset = (point - middle) * (1 / middle.x);
        const double along = offset.Dot(lengthwise);
        const double across = offset.Dot({-lengthwise.y, lengthwise.x});
        // Beyond either tip, at 1 and -0.9 along, the girth is negative and nothing is painted.
        // Scatter gives each side of the ridge its own width.
        const double girth = std::min((1 - along) * (0.34 + 0.2 * Scatter(column, across > 0)), (along + 0.9) * 1.2);
        if (std::abs(across) > girth)
            return Colour{};
        return material.Tone((across > 0 ? 0.78 : 0.4) - 0.16 * along);
    });
}

} // namespace bake
