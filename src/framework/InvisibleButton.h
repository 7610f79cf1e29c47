// A button that is only a hit box.
#pragma once

#include "framework/AlphaButton.h"

// Keeps the position, size and id of an AlphaButton but replaces its update and drawing with empty
// bodies, so that nothing shows or changes per frame.
class InvisibleButton : public AlphaButton {
public:
    InvisibleButton() = default;
    explicit InvisibleButton(int id) : AlphaButton(id) {}
    InvisibleButton(int id, int x, int y, int width, int height) : AlphaButton(id)
    {
        setPosition(x, y);
        setSize(width, height);
    }

    void SetSize(int width, int height) { setSize(width, height); }
    void updateF(float) override {}
    void draw(Graphics*) override {}
};
