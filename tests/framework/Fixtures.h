// Small made-up pictures and fonts, so that the framework's tests need no baked assets.
#pragma once

#include "framework/Board.h"
#include "framework/Graphics.h"
#include "framework/ImageFont.h"
#include "framework/PCImage.h"
#include "support/HeadlessEngine.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>

constexpr engine::Color kBlack{0, 0, 0, 255};
constexpr engine::Color kRed{255, 0, 0, 255};
constexpr engine::Color kGreen{0, 255, 0, 255};
constexpr engine::Color kBlue{0, 0, 255, 255};
constexpr engine::Color kWhite{255, 255, 255, 255};

namespace engine {

inline void PrintTo(const Color& c, std::ostream* out)
{
    *out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

inline void PrintTo(const Box& b, std::ostream* out)
{
    *out << b.width << "x" << b.height << " at " << b.x << ", " << b.y;
}

} // namespace engine

// Its quarters are red and green above, blue and white below.
inline void AddPicture(HeadlessEngine& device, const std::string& path, int width, int height)
{
    engine::Pixels pixels(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels.At(x, y) = y < height / 2 ? (x < width / 2 ? kRed : kGreen) : (x < width / 2 ? kBlue : kWhite);
    }
    device.mFiles.ReplaceAsset(path, "");
    ASSERT_TRUE(pixels.Save(device.mFiles.ReplacementFolder() + path));
}

// "fonts/test.fnt": the letters a to z are 8 wide and 20 high and advance 10; the blank advances 5.
inline void AddFont(HeadlessEngine& device)
{
    std::string glyphs = "chars count=27\nchar id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5\n";
    for (int letter = 0; letter < 26; ++letter) {
        glyphs += "char id=" + std::to_string('a' + letter) + " x=" + std::to_string(letter * 8) +
                  " y=0 width=8 height=20 xoffset=0 yoffset=0 xadvance=10\n";
    }
    device.mFiles.ReplaceAsset("fonts/test.fnt", glyphs);
    AddPicture(device, "fonts/test.png", 256, 20);
}

// A canvas-sized context on a renderer that records what it is given.
class DrawingTest : public testing::Test {
protected:
    struct Quad {
        engine::Box box;    // in canvas units, y down
        engine::Point from; // the least u and v
        engine::Color color;
    };

    DrawingTest()
    {
        Board::SetSize(800, 600);
        Board::SetRealSize(800, 600);
        mDevice.mRenderer.mKeepDraws = true;
        g.SetInvertY(true);
    }

    // Every quad with an area that was drawn since the last call.
    std::vector<Quad> TakeQuads()
    {
        g.FlushQuads();
        std::vector<Quad> quads;
        for (const auto& draw : mDraws) {
            for (size_t first = 0; first < draw.vertices.size(); first += 6)
                quads.push_back(ToQuad(std::span(draw.vertices).subspan(first, 6), draw.state.modelView));
        }
        std::erase_if(quads, [](const Quad& quad) { return quad.box.width == 0; });
        mDraws.clear();
        return quads;
    }

    std::vector<engine::Box> TakeBoxes()
    {
        std::vector<engine::Box> boxes;
        for (const Quad& quad : TakeQuads())
            boxes.push_back(quad.box);
        return boxes;
    }

    HeadlessEngine mDevice;
    std::vector<RecordingRenderer::Draw>& mDraws = mDevice.mRenderer.mDraws;
    Graphics g{800, 600};

private:
    static Quad ToQuad(std::span<const engine::Vertex> vertices, const engine::Matrix& modelView)
    {
        std::vector<int> xs, ys;
        engine::Point from{1, 1};
        for (const engine::Vertex& vertex : vertices) {
            const engine::Point point = modelView.Apply({vertex.x, vertex.y});
            xs.push_back(int(std::lround(point.x)));
            ys.push_back(600 - int(std::lround(point.y)));
            from = {std::min(from.x, vertex.u), std::min(from.y, vertex.v)};
        }
        const auto [left, right] = std::minmax_element(xs.begin(), xs.end());
        const auto [top, bottom] = std::minmax_element(ys.begin(), ys.end());
        return {{*left, *top, *right - *left, *bottom - *top}, from, vertices[0].color};
    }
};
