// Many small render-target pictures in a few shared textures, so that they are painted and drawn without switching
// targets or textures, which is slow without a GPU. Each area is handed out once, in rows, with a clear pixel between
// neighbours; a picture too large for a sheet gets a target of its own. Drawn whole, unscaled and on whole pixels, a
// picture looks as a target of its own would; enlarged, its edge would blend with that clear pixel.
#pragma once

#include "framework/PCImage.h"

#include <memory>
#include <vector>

class PictureSheet {
public:
    PictureSheet(int width, int height) : mWidth(width), mHeight(height) {}

    // A transparent picture, to be painted through its own GetGraphics.
    std::unique_ptr<PCImage> NewPicture(int width, int height);

private:
    static constexpr int kGap = 1;

    bool FitsInRow(int width) const { return mRowX + width <= mWidth; }

    int mWidth = 0;
    int mHeight = 0;
    std::vector<std::unique_ptr<PCImage>> mSheets;
    int mRowX = 0; // where the next picture goes in the last sheet
    int mRowY = 0;
    int mRowHeight = 0;
};
