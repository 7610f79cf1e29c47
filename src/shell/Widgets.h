// The kinds of button that screens and dialogs use. Each function adds one to a manager, which owns it.
#pragma once

#include "framework/Insets.h"

class AlphaButton;
class AlphaButtonManager;
class Board;
class PCImage;

// How far the face of a dialog or large button lies inside its picture's cel. The clear rows above and below it place
// the caption in the cel; a touch there is on nothing that shows, so it is no press.
inline constexpr Insets kDialogButtonFace{0, 19, 0, 8};
inline constexpr Insets kLargeButtonFace{0, 18, 0, 1};
void KeepTouchesOnFace(AlphaButton* button, const Insets& face);

// The picture's first cel at rest, its second while pressed.
AlphaButton* AddPictureButton(AlphaButtonManager& buttons, int id, PCImage* picture, int x = 0, int y = 0);
AlphaButton* AddDialogButton(AlphaButtonManager& buttons, int id, const char* caption, int x = 0, int y = 0);
AlphaButton* AddLargeButton(AlphaButtonManager& buttons, int id, const char* caption, int x = 0, int y = 0);
AlphaButton* AddCheckbox(AlphaButtonManager& buttons, int id);

// Shows a new popup over the current board. The scene owns it from then on.
void ShowPopup(Board* popup);
