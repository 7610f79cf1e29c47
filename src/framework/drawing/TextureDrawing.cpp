/*
 * Turns quads and fans into plain triangle lists and hands them to the renderer. Pixel source
 * positions become fractions of the texture size on the way, so a texture must not have a zero
 * width or height.
 */
#include "framework/drawing/TextureDrawing.h"

#include "engine/Engine.h"

void Quad::WriteVertices(const engine::Texture& texture, std::span<engine::Vertex, kVertices> out) const
{
    const float perWidth = 1.0f / float(texture.Width());
    const float perHeight = 1.0f / float(texture.Height());
    const float left = source.x * perWidth;
    const float right = (source.x + source.width) * perWidth;
    float top = source.y * perHeight;
    float bottom = (source.y + source.height) * perHeight;
    if (flip)
        std::swap(top, bottom);
    // Two triangles share the diagonal from bottom left to top right, so those corners are written
    // twice. In a texture 64 wide, a source at x 16 and 32 wide runs from 0.25 to 0.75.
    out[0] = out[3] = {corners[0].x, corners[0].y, left, bottom, color};
    out[1] = {corners[1].x, corners[1].y, right, bottom, color};
    out[2] = out[4] = {corners[2].x, corners[2].y, right, top, color};
    out[5] = {corners[3].x, corners[3].y, left, top, color};
}

void drawTriangles(const engine::Texture& texture, std::span<const engine::Vertex> vertices)
{
    engine::Get().GetRenderer().DrawTriangles(&texture, vertices);
}

void drawAtPoint(const engine::Texture& texture, const Quad& quad)
{
    std::array<engine::Vertex, Quad::kVertices> vertices;
    quad.WriteVertices(texture, vertices);
    drawTriangles(texture, vertices);
}

void drawAtPoint(const engine::Texture& texture, engine::Point point, FRect source, engine::Color color, bool flip)
{
    const float right = point.x + source.width;
    const float top = point.y + source.height;
    drawAtPoint(texture, {{point, {right, point.y}, {right, top}, {point.x, top}}, source, color, flip});
}

void drawTriangleFan(const engine::Texture& texture, std::span<const engine::Vertex> fan)
{
    // A fan of n points gives n - 2 triangles, so 5 points become 9 vertices and three per point
    // is always enough room. A longer fan is not drawn at all.
    constexpr size_t kMostPoints = 16;
    if (fan.size() > kMostPoints)
        return;
    std::array<engine::Vertex, 3 * kMostPoints> triangles;
    size_t count = 0;
    for (size_t i = 2; i < fan.size(); ++i) {
        // The loop variable is a copy, so the caller's fan keeps its pixel coordinates.
        for (engine::Vertex vertex : {fan[0], fan[i - 1], fan[i]}) {
            vertex.u /= float(texture.Width());
            vertex.v /= float(texture.Height());
            triangles[count++] = vertex;
        }
    }
    drawTriangles(texture, std::span(triangles).first(count));
}
