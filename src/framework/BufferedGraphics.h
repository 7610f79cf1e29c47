// Paints a render-target image: it records the draws between BeginDraw and EndDraw, then replays them into the cleared
// image. Whoever asked PCImage::GetGraphics for it owns it; recorded images and fonts must outlive the replay.
#pragma once

#include "engine/Renderer.h"
#include "framework/drawing/ImageDrawing.h"

#include <variant>

class ImageFont;
class LegacyGraphics;

class BufferedGraphics final : public ImageDrawing {
public:
    explicit BufferedGraphics(PCImage* target);

    void BeginDraw() { ClearCmdList(); }
    void ClearCmdList() { mCommands.clear(); }
    // The recording stays, so a second call paints the same picture again.
    void EndDraw();

    void SetSize(int width, int height);
    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }

    // A replay starts white, with colourising on.
    void SetColor(int red, int green, int blue, int alpha = 255) override;
    int GetRed() const { return mColor.r; }
    int GetGreen() const { return mColor.g; }
    int GetBlue() const { return mColor.b; }
    int GetAlpha() const { return mColor.a; }
    void SetColorizeImages(bool on) override { mCommands.push_back({Colorize{on}}); }
    void SetDrawMode(int mode) override { mCommands.push_back({Blend{mode == BLEND_ADDITIVE}}); }

    void SetFont(ImageFont* font) { mFont = font; }
    void WriteString(std::string_view text, int x, int y, int n = -1, int align = ALIGN_LEFT);
    void WriteStringF(std::string_view text, float x, float y, int n = -1, int align = ALIGN_LEFT);

private:
    struct Colorize {
        bool on = false;
    };
    struct Blend {
        bool additive = false;
    };
    struct Text {
        ImageFont* font = nullptr;
        std::string text;
        float x = 0;
        float y = 0;
        int align = ALIGN_LEFT;
    };
    struct BufferedCmd {
        void Execute(LegacyGraphics* g) const;

        std::variant<Sprite, Text, engine::Color, Colorize, Blend> what;
    };

    void DrawSprite(const Sprite& sprite) override;
    // A cel outside the grid records the whole image.
    std::optional<FRect> CelSource(const PCImage& image, int col, int row) const override;
    std::optional<FRect> NumberedCelSource(const PCImage& image, int n) const override;
    void Render() const;

    PCImage* mTarget = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    engine::Color mColor;
    ImageFont* mFont = nullptr;
    std::vector<BufferedCmd> mCommands;
};
