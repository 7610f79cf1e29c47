/*
 * Builds the standard buttons in layers: AddPictureButton creates and registers one, and the other
 * functions add a touch area, a caption or checkbox behaviour to it. ShowPopup is separate and
 * puts a board over the current one.
 */
#include "shell/Widgets.h"

#include "framework/AlphaButton.h"
#include "framework/AlphaButtonManager.h"
#include "framework/Board.h"
#include "shell/Resources.h"

namespace {

constexpr int kDialogButtonBaseline = 42;
constexpr int kLargeButtonBaseline = 44;

// The baseline differs by button picture; the font and the colours for rest and press are shared.
AlphaButton* WithCaption(AlphaButton* button, const char* caption, int baseline)
{
    button->setText(caption, FONT_AURIOL12, 0, baseline);
    button->setTextColor(BUTTON_STATE_NORMAL, 105, 26, 54, 255, true);
    button->setTextColor(BUTTON_STATE_PRESSED, 146, 52, 100, 255, false);
    return button;
}

} // namespace

void KeepTouchesOnFace(AlphaButton* button, const Insets& face)
{
    // Insets count inward from every edge, so right and bottom change sign: the dialog face's 19
    // and 8 become a top of 19 and a bottom of -8.
    button->setPadding(face.left, face.top, -face.right, -face.bottom);
}

AlphaButton* AddPictureButton(AlphaButtonManager& buttons, int id, PCImage* picture, int x, int y)
{
    auto* button = new AlphaButton(id);
    buttons.AddButton(button);
    button->setImage(picture, true);
    button->setCel(BUTTON_STATE_PRESSED, 1, false);
    button->setPosition(x, y);
    return button;
}

AlphaButton* AddDialogButton(AlphaButtonManager& buttons, int id, const char* caption, int x, int y)
{
    AlphaButton* button = AddPictureButton(buttons, id, DIALOG_BUTTON, x, y);
    KeepTouchesOnFace(button, kDialogButtonFace);
    return WithCaption(button, caption, kDialogButtonBaseline);
}

AlphaButton* AddLargeButton(AlphaButtonManager& buttons, int id, const char* caption, int x, int y)
{
    AlphaButton* button = AddPictureButton(buttons, id, BUTTON_LARGE, x, y);
    KeepTouchesOnFace(button, kLargeButtonFace);
    return WithCaption(button, caption, kLargeButtonBaseline);
}

AlphaButton* AddCheckbox(AlphaButtonManager& buttons, int id)
{
    AlphaButton* box = AddPictureButton(buttons, id, DIALOG_CHECKBOX);
    box->setIsCheckbox(true);
    return box;
}

void ShowPopup(Board* popup)
{
    // The push has to come first, so that the current board is kept beneath the popup.
    Board::PushBoard();
    Board::SetBoard(popup, false);
}
