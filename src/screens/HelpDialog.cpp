/*
 * Shows the help pages on a scroll, one picture at a time, with arrows that turn the pages in a
 * ring. AddedToManager has to run before Resize, which positions the buttons it creates. The
 * arrows change only mPage, from which DrawContent takes both the picture and the page number.
 */
#include "screens/HelpDialog.h"

#include "framework/AlphaButton.h"
#include "screens/common/Lettering.h"
#include "shell/Resources.h"
#include "shell/Widgets.h"

#include <array>

HelpDialog::HelpDialog(MainMenu* parent, bool dim, bool fadeDim)
    : ScrollDialog(kBoardId, Size::Large, dim, fadeDim), mParent(parent), mPictures(sHelpResources)
{
    Show();
}

void HelpDialog::AddedToManager()
{
    mPrevButton = AddPictureButton(mButtons, BUTTON_PREV_PAGE, BUTTON_PREV);
    mCloseButton = AddDialogButton(mButtons, BUTTON_CLOSE, "Close");
    mNextButton = AddPictureButton(mButtons, BUTTON_NEXT_PAGE, BUTTON_NEXT);
}

void HelpDialog::Resize(int x, int y, int width, int height)
{
    constexpr int kArrowReach = 100;

    ScrollDialog::Resize(x, y, width, height);
    mCloseButton->setPosition(x + (width - mCloseButton->mWidth) / 2, y + 405);
    mPrevButton->setPosition(x + (width - mPrevButton->mWidth) / 2 - kArrowReach, y + 423);
    mNextButton->setPosition(x + (width - mNextButton->mWidth) / 2 + kArrowReach, y + 423);
}

void HelpDialog::ButtonDepress(int id)
{
    if (!AcceptPress())
        return;
    // Pages count from 1, so going back from 1 leads to 5 and going on from 5 leads to 1.
    if (id == BUTTON_PREV_PAGE)
        mPage = mPage == 1 ? kPageCount : mPage - 1;
    else if (id == BUTTON_NEXT_PAGE)
        mPage = mPage == kPageCount ? 1 : mPage + 1;
    else if (id == BUTTON_CLOSE)
        RollUp();
}

void HelpDialog::DrawContent(Graphics* g, int alpha)
{
    // Both tables are indexed by mPage - 1. If kPageCount grows, each needs another entry: this
    // one would be padded with 0, and the next would be read past its end.
    constexpr std::array<int, kPageCount> kPictureY{146, 151, 146, 146, 151};
    const std::array pictures{HELP1, HELP2, HELP3, HELP4, HELP5};
    g->DrawImage(pictures[mPage - 1], mX + 124, mY + kPictureY[mPage - 1]);

    const int centre = mX + mWidth / 2;
    g->SetFont(FONT_AURIOL12);
    SetInk(g, kInk, alpha);
    // The label ends just left of the centre and the number starts at it, so the two meet there
    // whatever their widths.
    Write(g, "Page ", centre - 2, mY + 135, ALIGN_RIGHT);
    Write(g, std::to_string(mPage) + " / " + std::to_string(kPageCount), centre, mY + 135);
}

void HelpDialog::DrawTitle(Graphics* g, int capY)
{
    g->SetFont(FONT_AURIOL14);
    Write(g, "How to Play", mX + mWidth / 2 - 7, capY + 78, ALIGN_CENTER);
}
