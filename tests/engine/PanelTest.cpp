#include "engine/desktop/panel/Panel.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

// Nothing is drawn under the part of the window that a panel covers, so every pixel there must be the panel's own and
// opaque, at every size of the window, or the black of a cleared frame would show through its smoothed edges.
TEST(Panel, CoversWithOpaquePixelsAllThatItHidesAtEverySize)
{
    engine::Fonts fonts(BakedAssetFolder() + "/desktop/regular.ttf", BakedAssetFolder() + "/desktop/bold.ttf");
    const engine::Size picture{800, 600};
    const auto button = [](const char* label) { return engine::PanelButton{.label = label}; };
    const std::vector<engine::PanelContent> questions{
        {.title = "Terms",
         .message = "Please read the terms.\nThey are short, and they say what the game keeps of yours.",
         .checkBox = "I have read them",
         .buttons = {button("Accept"), button("Decline")}},
        {.title = "Your name", .message = "Who is playing?", .textField = "Ada", .buttons = {button("Ok")}},
    };
    for (const engine::PanelContent& question : questions) {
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

} // namespace
