// What the painters paint with. A shader gives the colour at any point of a cel, and Shade turns it into pixels.
#pragma once

#include "bake/pictures/Image.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>

namespace bake {

constexpr double kTurn = 2 * std::numbers::pi;

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double Dot(Point other) const { return x * other.x + y * other.y; }
    double Length() const { return std::sqrt(Dot(*this)); }
    double Angle() const { return std::atan2(y, x); }
    Point Unit() const { return *this * (1 / std::max(Length(), 1e-9)); }
};

inline Point Heading(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}

// Everything in the game is lit from the upper left.
constexpr Point kTowardsLight{-0.6, -0.8};

// Premultiplied by its alpha.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 0;

    Colour operator+(Colour other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Colour operator*(double opacity) const { return {r * opacity, g * opacity, b * opacity, a * opacity}; }
    Colour Over(Colour below) const { return *this + below * (1 - a); }
};

constexpr Colour Rgb(unsigned rgb)
{
    return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, 1};
}

constexpr Colour kWhite = Rgb(0xffffff);
constexpr Colour kShadowPlum = Rgb(0x14061a);

inline double Saturate(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

inline Colour Mix(Colour from, Colour to, double share)
{
    return from * (1 - Saturate(share)) + to * Saturate(share);
}

// Eases from 0 where the value is `from` to 1 where it is `to`, in either direction.
inline double Smooth(double from, double to, double value)
{
    const double t = Saturate((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// 1 at no distance, about a third at `width`.
inline double Bell(double distance, double width)
{
    return std::exp(-distance * distance / (width * width));
}

// The colour at a tone from 0 to 1, along evenly spaced stops.
Colour Ramp(std::span<const unsigned> stops, double tone);

// A number from 0 to 1 that looks random but depends on the arguments alone.
double Scatter(int a, int b, int c = 0);

double DistanceToSegment(Point point, Point from, Point to);

// How bright a star of tapering rays is at an offset from its centre. One ray points at `angle`.
double Rays(Point offset, int count, double length, double width, double angle);

// The second argument is the centre of the pixel that the point lies in, for edges that must stay hard.
using Shader = std::function<Colour(Point point, Point pixel)>;

Image Shade(Size size, const Shader& shader);

} // namespace bake
