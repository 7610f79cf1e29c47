/*
 * Lets the player hear volume changes at once and decides only at the end whether they stay. The
 * constructor copies the current volumes, slider touches set the live ones, and RolledUp either
 * stores these or puts the copies back, depending on mResult. The tutorials box works the other
 * way round: its tick stays in the control until KeepChanges copies it to the profile. Touches go
 * to mButtons first, and the id that comes back picks the control whose kind decides what happens.
 */
#include "screens/OptionsDialog.h"

#include "framework/AlphaButton.h"
#include "framework/Insets.h"
#include "framework/PCImage.h"
#include "platform/BuildSettings.h"
#include "platform/DeviceBridge.h"
#include "platform/UMPManager.h"
#include "screens/common/Lettering.h"
#include "shell/GameApp.h"
#include "shell/Resources.h"
#include "shell/Widgets.h"

namespace {

// Taken off the width of the track's picture to get the thumb's travel: a track 300 wide would
// give 252.
constexpr int kSliderEndMargins = 48;

// Keeps the unreserved characters and turns every other byte into a percent sign and two hex
// digits. A space is 32, so its digits are 32 / 16 = 2 and 32 % 16 = 0, and "14 b" becomes
// "14%20b". Empty text stays empty.
std::string PercentEncoded(std::string_view text)
{
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";

    std::string encoded;
    for (const char letter : text) {
        // A plain char may be signed, and a byte above 127 would then give negative indices into
        // kHexDigits. As unsigned, 195 gives 12 and 3, which is "%C3".
        const auto byte = static_cast<unsigned char>(letter);
        if (kUnreserved.find(letter) != std::string_view::npos)
            encoded += letter;
        else
            encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
    }
    return encoded;
}

} // namespace

OptionsDialog::OptionsDialog(int id, Board* parent, StandardDialogListener* listener, bool dim, bool fadeDim,
                             const char* title)
    : ScrollDialog(id, Size::Large, dim, fadeDim), mParent(parent), mListener(listener), mTitle(title),
      mMusicVolume(GetMusicVolume()), mSoundVolume(GetSoundVolume()), mProfile(gGameApp->profile())
{
    Show();
}

std::string OptionsDialog::SupportAddress(std::string_view osVersion)
{
    // Only the system's version is encoded, since its text comes from the device; the other parts
    // are joined as they stand.
    return std::string(SUPPORT_PAGE_URL) + "?g=OM&gv=" + ORMALIS_VERSION + "&o=android&ov=" + PercentEncoded(osVersion);
}

void OptionsDialog::AddedToManager()
{
    mOkButton = AddDialogButton(mButtons, BUTTON_OK, "Ok");
    mMusicSlider = AddSlider(SLIDER_MUSIC, mMusicVolume);
    mSoundSlider = AddSlider(SLIDER_SOUND, mSoundVolume);
    mTutorialsBox = AddCheckbox(mButtons, BOX_TUTORIALS);
    mTutorialsBox->setChecked(mProfile->mShowTutorials);
    mPrivacyButton = AddLargeButton(mButtons, BUTTON_PRIVACY, "Privacy");
    mSupportButton = AddLargeButton(mButtons, BUTTON_SUPPORT, "Support");
}

AlphaButton* OptionsDialog::AddSlider(int id, float value)
{
    AlphaButton* slider = AddPictureButton(mButtons, id, DIALOG_SLIDER_THUMB);
    slider->setCel(BUTTON_STATE_NORMAL, 0, true);
    slider->makeSlider(DIALOG_SLIDER->GetWidth() - kSliderEndMargins, false);
    slider->setSliderVal(value);
    return slider;
}

void OptionsDialog::Resize(int x, int y, int width, int height)
{
    ScrollDialog::Resize(x, y, width, height);
    const int top = y + mInsets.top;
    const int sliderX = x + (width - DIALOG_SLIDER->GetWidth()) / 2 - 6;
    const int linkX = GetWidth() / 2 - mPrivacyButton->mWidth / 2;

    mMusicSlider->setPosition(sliderX, top + 70);
    mSoundSlider->setPosition(sliderX, top + 134);
    mTutorialsBox->setPosition(x + mInsets.left + 30, top + 200);
    // Both links are placed from the same linkX, so their left edges are 180 apart whatever the
    // width of either button.
    mPrivacyButton->setPosition(linkX - 96, y + 330);
    mSupportButton->setPosition(linkX + 84, y + 330);
    mOkButton->setPosition((GetWidth() - mOkButton->mWidth) / 2 - 6,
                           top + height - mInsets.bottom - mOkButton->mHeight);
}

void OptionsDialog::TouchBegan(int x, int y, unsigned)
{
    const int id = mButtons.TouchBegan(x, y, 0);
    AlphaButton* control = mButtons.GetButton(id);
    // No control has this id, so the touch has no further effect here.
    if (!control)
        return;
    if (control->isCheckbox()) {
        // mButtons has already handled the touch, so this is the box's state after it. The profile
        // is not changed yet.
        CheckboxChecked(id, control->checked());
    } else if (control->isSlider()) {
        SliderMouseDown(id, x, y);
        // The volume follows from the first touch, before the finger has moved.
        SliderVal(id, control->sliderVal());
    }
}

void OptionsDialog::TouchMoved(int x, int y, unsigned)
{
    const int id = mButtons.TouchMoved(x, y, 0);
    AlphaButton* control = mButtons.GetButton(id);
    if (control && control->isSlider())
        SliderVal(id, control->sliderVal());
}

void OptionsDialog::TouchEnded(int x, int y, unsigned)
{
    const int id = mButtons.TouchEnded(x, y, 0);
    AlphaButton* control = mButtons.GetButton(id);
    if (!control)
        return;
    if (control->isSlider()) {
        SliderMouseUp(id, x, y);
        SliderVal(id, control->sliderVal());
    } else {
        // A checkbox gets here too, but its id matches no case in ButtonDepress; its sound was
        // played when the touch began.
        ButtonDepress(id);
    }
}

void OptionsDialog::SliderVal(int id, double value)
{
    if (id == SLIDER_MUSIC)
        SetMusicVolume(static_cast<float>(value));
    else if (id == SLIDER_SOUND)
        SetSoundVolume(static_cast<float>(value));
}

void OptionsDialog::CheckboxChecked(int, bool ticked)
{
    // Silent while the scroll is still moving.
    if (mState == State::Open)
        PlaySound(ticked ? SOUND_CHECKBOX_ON : SOUND_CHECKBOX_OFF);
}

void OptionsDialog::ButtonDepress(int id)
{
    if (!AcceptPress())
        return;
    switch (id) {
    case BUTTON_OK:
        // Set before the scroll rolls up, because RolledUp reads it to choose between keeping and
        // undoing.
        mResult = kResultOk;
        RollUp();
        break;
    case BUTTON_SUPPORT:
        OpenURL(SupportAddress(GetOSVersion()).c_str());
        break;
    case BUTTON_PRIVACY:
        // The consent form is offered where it applies, otherwise the policy page opens. Neither
        // link closes the dialog.
        if (UMPManager::ShouldShowPrivacyButton())
            UMPManager::ShowPrivacyOptions();
        else
            OpenURL(PRIVACY_POLICY_URL);
        break;
    }
}

void OptionsDialog::BackButtonPressed()
{
    ScrollDialog::BackButtonPressed();
    // The base class may not have closed the scroll, so the state is checked after its call. When
    // it did close, Back counts as Ok and the changes are kept.
    if (mState == State::Closing)
        mResult = kResultOk;
}

void OptionsDialog::Popped(int)
{
    Unroll();
}

void OptionsDialog::RolledUp()
{
    // Say the music stood at 0.8 and was dragged to 0.3: with kResultOk 0.3 is stored, with any
    // other result 0.8 comes back. The tutorials box needs no undoing, as the profile was not
    // touched. The listener is told after this, when the volumes are settled.
    if (mResult == kResultOk) {
        KeepChanges();
    } else {
        SetMusicVolume(mMusicVolume);
        SetSoundVolume(mSoundVolume);
    }
    if (mListener)
        mListener->standardDialogClosed(this, mResult);
    ScrollDialog::RolledUp();
}

void OptionsDialog::KeepChanges()
{
    SaveVolumes();
    // The profiles are written only if the tick differs from the stored setting, whereas the
    // volumes are saved each time.
    if (mProfile->mShowTutorials != mTutorialsBox->checked()) {
        mProfile->mShowTutorials = mTutorialsBox->checked();
        gGameApp->saveProfiles();
    }
}

void OptionsDialog::DrawContent(Graphics* g, int alpha)
{
    const int centre = mX + mWidth / 2;
    g->SetFont(FONT_AURIOL12);
    SetInk(g, kInk, alpha);
    // Labels and tracks take their heights from the controls, so they follow when Resize moves
    // those.
    Write(g, "Music Volume", centre, mMusicSlider->mY, ALIGN_CENTER);
    Write(g, "Sound Volume", centre, mSoundSlider->mY, ALIGN_CENTER);
    Write(g, "Show Tutorials", mTutorialsBox->mX + mTutorialsBox->mWidth + 4, mTutorialsBox->mY + 27);

    constexpr int kTrackBelowThumbTop = 25;
    // White replaces the lettering's ink before the pictures are drawn, at the same alpha so that
    // they fade with the text.
    SetInk(g, kWhite, alpha);
    for (const AlphaButton* slider : {mMusicSlider, mSoundSlider})
        g->DrawImageCentered(DIALOG_SLIDER, centre, slider->mY + kTrackBelowThumbTop);
}

void OptionsDialog::DrawTitle(Graphics* g, int capY)
{
    g->SetFont(FONT_AURIOL14);
    Write(g, mTitle, mX + mWidth / 2 - 6, capY + 78, ALIGN_CENTER);
}
