#include "engine/desktop/panel/Panel.h"
#include "support/HeadlessEngine.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

engine::PanelButton Button(const char* label)
{
    return {.label = label};
}

const std::vector<engine::PanelContent> kQuestions{
    {.title = "Terms",
     .message = "Please read the terms.\nThey are short, and they say what the game keeps of yours.",
     .checkBox = "I have read them",
     .buttons = {Button("Accept"), Button("Decline")}},
    {.title = "Your name", .message = "Who is playing?", .textField = "Ada", .buttons = {Button("Ok")}},
};

// Nothing is drawn under the part of the window that a panel covers, so every pixel there must be the panel's own and
// opaque, at every size of the window, or the black of a cleared frame would show through its smoothed edges.
TEST(Panel, CoversWithOpaquePixelsAllThatItHidesAtEverySize)
{
    engine::Fonts fonts(BakedAssetFolder() + "/desktop/regular.ttf", BakedAssetFolder() + "/desktop/bold.ttf");
    const engine::Size picture{800, 600};
    for (const engine::PanelContent& question : kQuestions) {
        const engine::Panel panel(question, picture, fonts);
        for (const engine::Size window : {engine::Size{800, 600}, {640, 480}, {1023, 767}, {1600, 700}, {300, 225}}) {
            const engine::Viewport viewport(picture, window);
            const float scale = viewport.Scale();
            const engine::Box covered = panel.Covered(viewport);
            EXPECT_GT(covered.width * covered.height, 400 * 150) << question.title << " in " << window.width;
            const engine::Area shown = panel.ShownArea(scale);
            const engine::Canvas painted = panel.Painted(scale);
            const engine::Pixels& pixels = painted.GetPixels();
            int hidden = 0, seeThrough = 0;
            for (int row = 0; row < pixels.height; ++row) {
                for (int column = 0; column < pixels.width; ++column) {
                    // The pixel's centre in picture units from the bottom left, as the hidden box is.
                    const float x = shown.x + (float(column) + 0.5f) / scale;
                    const float y = float(picture.height) - (shown.y + (float(row) + 0.5f) / scale);
                    if (x < float(covered.x) || x >= float(covered.x + covered.width) || y < float(covered.y) ||
                        y >= float(covered.y + covered.height))
                        continue;
                    ++hidden;
                    seeThrough += pixels.data[size_t(row * pixels.width + column)].a != 255;
                }
            }
            EXPECT_GT(hidden, 0);
            EXPECT_EQ(seeThrough, 0) << question.title << " in a window of " << window.width << "x" << window.height;
        }
    }
}

// Drawn through GL as the desktop engine draws it, with the game and the veil left out where the panel covers them:
// the window must show the panel's picture pixel for pixel, unsmoothed, and round it the panel over the veiled game,
// at sizes whose two scales differ a little and with bars, as if nothing had been left out.
TEST(Panel, ShowsItsPictureOverTheVeiledGameAsIfNothingWereLeftOut)
{
    engine::Fonts fonts(BakedAssetFolder() + "/desktop/regular.ttf", BakedAssetFolder() + "/desktop/bold.ttf");
    const engine::Size picture{800, 600};
    constexpr engine::Color kGame{40, 200, 120};
    for (const engine::Size window : {engine::Size{800, 600}, {1023, 767}, {723, 541}, {1600, 700}, {800, 700}}) {
        HeadlessEngine device({.realGl = true, .size = picture, .glWindow = window});
        const engine::Viewport viewport(picture, window);
        for (const engine::PanelContent& question : kQuestions) {
            engine::Panel panel(question, picture, fonts);
            engine::GlRenderer& gl = device.Gl();
            device.BeginFrame();
            gl.SetHidden(panel.Covered(viewport));
            gl.DrawSolidRect({0, 0}, {float(picture.width), float(picture.height)}, kGame);
            panel.Draw(gl, viewport);
            const engine::Pixels shown = device.ReadPixels();

            const float scale = viewport.Scale();
            const engine::Canvas canvas = panel.Painted(scale);
            const engine::Pixels& painted = canvas.GetPixels();
            const engine::Area area = panel.ShownArea(scale);
            const engine::Box& box = viewport.box;
            const int top = window.height - box.y - box.height;
            const int left = box.x + int(std::lround(area.x * scale));
            const int paintedTop = top + int(std::lround(area.y * scale));
            // The picture's top left corner lies far from the panel: the veil over the game alone.
            const engine::Color veiled = shown.data[size_t(top * shown.width + box.x)];
            int wrong = 0;
            for (int row = 0; row < painted.height; ++row) {
                for (int column = 0; column < painted.width; ++column) {
                    const engine::Color over = painted.data[size_t(row * painted.width + column)];
                    const engine::Color got = shown.data[size_t((paintedTop + row) * shown.width + left + column)];
                    const float a = float(over.a) / 255;
                    const auto off = [&](std::uint8_t mine, std::uint8_t below, std::uint8_t seen) {
                        return std::abs(float(mine) * a + float(below) * (1 - a) - float(seen)) > 3;
                    };
                    wrong +=
                        off(over.r, veiled.r, got.r) || off(over.g, veiled.g, got.g) || off(over.b, veiled.b, got.b);
                }
            }
            EXPECT_EQ(wrong, 0) << question.title << " in a window of " << window.width << "x" << window.height;
        }
    }
}

} // namespace
