// Textured shapes in output space, where y points up. Source rectangles are texture pixels from the top left.
#pragma once

#include "engine/Renderer.h"
#include "framework/FRect.h"

#include <array>

struct Quad {
    static constexpr size_t kVertices = 6;

    // Bottom left, bottom right, top right, top left.
    using Corners = std::array<engine::Point, 4>;

    void WriteVertices(const engine::Texture& texture, std::span<engine::Vertex, kVertices> out) const;

    Corners corners{};
    FRect source;
    engine::Color color;
    bool flip = false; // for a render target, which is stored upside down
};

void drawTriangles(const engine::Texture& texture, std::span<const engine::Vertex> vertices);
void drawAtPoint(const engine::Texture& texture, const Quad& quad);
// At natural size, with the bottom left corner at the point.
void drawAtPoint(const engine::Texture& texture, engine::Point point, FRect source, engine::Color color, bool flip);
// At most 16 points, with texture coordinates in pixels.
void drawTriangleFan(const engine::Texture& texture, std::span<const engine::Vertex> fan);
