// Guards that set a drawing state for one block, on any drawing context.
#pragma once

#include "framework/drawing/ImageDrawing.h"

// Images are multiplied by the colour. At the end colourising is off again; the colour stays.
class Tinted {
public:
    Tinted(ImageDrawing* g, int red, int green, int blue, int alpha = 255) : mGraphics(g)
    {
        g->SetColorizeImages(true);
        g->SetColor(red, green, blue, alpha);
    }
    // White, so that images only fade.
    Tinted(ImageDrawing* g, int alpha) : Tinted(g, 255, 255, 255, alpha) {}
    Tinted(const Tinted&) = delete;
    ~Tinted() { mGraphics->SetColorizeImages(false); }

private:
    ImageDrawing* mGraphics;
};

class Additive {
public:
    explicit Additive(ImageDrawing* g) : mGraphics(g) { g->SetDrawMode(BLEND_ADDITIVE); }
    Additive(const Additive&) = delete;
    ~Additive() { mGraphics->SetDrawMode(BLEND_NORMAL); }

private:
    ImageDrawing* mGraphics;
};
