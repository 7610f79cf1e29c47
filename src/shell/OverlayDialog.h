#pragma once

#include "shell/MessageScroll.h"

// A message whose answer goes to nobody. Hand it to Board::AddOverlayBoard; the scene deletes it once it has rolled up.
class OverlayDialog : public MessageScroll {
public:
    OverlayDialog(bool dim, bool fadeDim, const char* title, const char* text, const char* button1Text,
                  const char* button2Text, bool large);

    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;
};
