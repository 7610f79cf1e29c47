// The kinds of button that screens and dialogs use. Each function adds one to a manager, which owns it.
#pragma once

class AlphaButton;
class AlphaButtonManager;
class Board;
class PCImage;

// The picture's first cel at rest, its second while pressed.
AlphaButton* AddPictureButton(AlphaButtonManager& buttons, int id, PCImage* picture, int x = 0, int y = 0);
AlphaButton* AddDialogButton(AlphaButtonManager& buttons, int id, const char* caption, int x = 0, int y = 0);
AlphaButton* AddLargeButton(AlphaButtonManager& buttons, int id, const char* caption, int x = 0, int y = 0);
AlphaButton* AddCheckbox(AlphaButtonManager& buttons, int id);

// Shows a new popup over the current board. The scene owns it from then on.
void ShowPopup(Board* popup);
