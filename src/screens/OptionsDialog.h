// The volumes, the tutorial switch and the links to support and privacy, opened from the title screen and the pause
// menu. The volumes change under the finger; everything is stored once the scroll has rolled up.
#pragma once

#include "framework/Insets.h"
#include "screens/ScrollDialog.h"
#include "shell/StandardDialogListener.h"

#include <string>
#include <string_view>

class PlayerProfile;

class OptionsDialog : public ScrollDialog, public StandardDialogListener {
public:
    enum ButtonId {
        BUTTON_OK = 1,
        BUTTON_SUPPORT = 3,
        BUTTON_PRIVACY = 4,
        SLIDER_MUSIC = 5,
        SLIDER_SOUND = 6,
        BOX_TUTORIALS = 10,
    };
    static constexpr int kBoardId = 5;
    static constexpr int kResultOk = 1;

    OptionsDialog(int id, Board* parent, StandardDialogListener* listener, bool dim, bool fadeDim, const char* title);

    static std::string SupportAddress(std::string_view osVersion);

    void Popped(int code) override;
    void TouchBegan(int x, int y, unsigned touchId) override;
    void TouchMoved(int x, int y, unsigned touchId) override;
    void TouchEnded(int x, int y, unsigned touchId) override;
    void BackButtonPressed() override;
    void AddedToManager() override;
    void Resize(int x, int y, int width, int height) override;
    void ButtonDepress(int id) override;
    void standardDialogClosed(Board*, int) override {}

    virtual void ButtonPress(int /*id*/) {}
    virtual void SliderMouseDown(int /*id*/, int /*x*/, int /*y*/) {}
    virtual void SliderMouseUp(int /*id*/, int /*x*/, int /*y*/) {}
    virtual void SliderVal(int id, double value);
    virtual void CheckboxChecked(int id, bool ticked);

    Insets mInsets{118, 70, 130, 190};
    Board* mParent;
    StandardDialogListener* mListener;
    std::string mTitle;
    AlphaButton* mOkButton = nullptr;
    AlphaButton* mMusicSlider = nullptr;
    AlphaButton* mSoundSlider = nullptr;
    AlphaButton* mTutorialsBox = nullptr;
    AlphaButton* mPrivacyButton = nullptr;
    AlphaButton* mSupportButton = nullptr;
    float mMusicVolume; // as they were when the dialog opened
    float mSoundVolume;
    int mResult = 0;
    PlayerProfile* mProfile;

private:
    void DrawContent(Graphics* g, int alpha) override;
    void DrawTitle(Graphics* g, int capY) override;
    void RolledUp() override;
    AlphaButton* AddSlider(int id, float value);
    void KeepChanges();
};
