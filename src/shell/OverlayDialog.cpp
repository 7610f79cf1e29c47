#include "shell/OverlayDialog.h"

#include "framework/Graphics.h"

OverlayDialog::OverlayDialog(bool dim, bool fadeDim, const char* title, const char* text, const char* button1Text,
                             const char* button2Text, bool large)
    : MessageScroll(dim, fadeDim, title, text, button1Text, button2Text, large)
{
}

// An overlay lives for as long as it returns itself.
Board* OverlayDialog::UpdateF(float step)
{
    return Roll(step) ? nullptr : this;
}

// An overlay is no board of the scene's, which therefore leaves its veil to it.
void OverlayDialog::Draw(Graphics* g)
{
    g->SetDrawMode(BLEND_NORMAL);
    DrawVeil(g);
    MessageScroll::Draw(g);
}
