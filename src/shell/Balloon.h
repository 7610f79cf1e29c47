#pragma once

#include "framework/BRAnimation.h"
#include "framework/BRRect.h"
#include "framework/Graphics.h"
#include "shell/Tint.h"

#include <array>
#include <string>
#include <string_view>

class AlphaButton;
class PCImage;
class SoundEffect;

enum BalloonSize : int {
    BALLOON_SMALL = 0,
    BALLOON_MEDIUM = 1,
    BALLOON_MEDIUM_LARGE = 2,
    BALLOON_NORMAL = 3,
    BALLOON_LARGE = 4, // has the normal picture
    BALLOON_WIDE = 5,
};

enum BalloonPortrait : int {
    PORTRAIT_NONE = 0,
    PORTRAIT_ROTATE_HINT = 1,
    PORTRAIT_FIRST_SALESMAN = 2, // plus the store's index; needs the map's resources
    PORTRAIT_FAIRY = 9,
};

// Where the balloon lies, seen from the tip of its pointer.
enum BalloonSide : int {
    BALLOON_ABOVE_RIGHT = 2,
    BALLOON_ABOVE_LEFT = 3,
    BALLOON_BELOW_LEFT = 5,
    BALLOON_NO_POINTER = 6, // placed above left
};

// What Balloon::update reports.
enum BalloonEvent : int {
    BALLOON_NO_EVENT = 0,
    BALLOON_PAGE_COMPLETE = 1,
    BALLOON_LAST_PAGE_COMPLETE = 2,
    BALLOON_PAGE_STARTED = 3,
};

// The ids of a balloon's buttons. Balloon::mouseUp answers with Yes, No or none.
enum BalloonButton : int {
    BALLOON_NO_ANSWER = 0,
    BALLOON_NEXT = 1,
    BALLOON_YES = 2,
    BALLOON_NO = 3,
    BALLOON_MINUS = 4,
    BALLOON_PLUS = 5,
};

// A speech balloon: up to five pages that appear letter by letter, with Next between them and Yes and No on the last.
// The screen that owns it sets it up, calls submit(), and from then on forwards its ticks, draws and pointer events.
// To dismiss it the owner clears mFadingIn, and deletes it once mAlpha is 0.
class Balloon {
public:
    static constexpr int kMaxPages = 5;

    Balloon(int id, int size, int portrait, int centred, unsigned char r = 255, unsigned char g = 255,
            unsigned char b = 255, unsigned char a = 255);
    ~Balloon();
    Balloon(const Balloon&) = delete;
    Balloon& operator=(const Balloon&) = delete;

    // Puts the tip of the pointer at (x, y), and the balloon beside it wholly on the canvas.
    void setPos(int x, int y, int side);
    // Where setPos puts the picture of a balloon of that size, so that its owner can choose a place before raising it.
    static BRRect PictureArea(int size, int x, int y, int side);
    static PCImage* PictureFor(int size);
    // The colour holds for all pages. A run between two '^' appears at once.
    void addPage(std::string_view text, unsigned char r = kInk.r, unsigned char g = kInk.g, unsigned char b = kInk.b,
                 unsigned char a = kInk.a);
    void setYesButton(std::string_view caption);
    // Shown only beside a Yes button.
    void setNoButton(std::string_view caption);
    void setPause(int steps) { mPause = steps; }
    void setPopUpSound(SoundEffect* sound) { mPopUpSound = sound; }
    void setFastText(bool fast) { mFastText = fast; }
    void setOkToPass(bool pass) { mOkToPass = pass; }
    void setCharacter(int character) { mCharacter = character; }
    void setValueInput(int min, int max, int value);
    void setShowAllText(bool all);
    // Starts the current page and places its buttons.
    void submit();
    void reset() { mPage = 0; }

    // One tick; returns a BalloonEvent.
    int update();
    void draw(Graphics* g);

    void mouseMove(int x, int y, bool force = false);
    void mouseDrag(int x, int y);
    // True when the owner may treat the press as its own.
    bool mouseDown(int x, int y);
    // Returns BALLOON_YES, BALLOON_NO or BALLOON_NO_ANSWER.
    int mouseUp(int x, int y);

    int id() const { return mId; }
    bool okToPass() const { return mOkToPass; }
    int value() const { return mValue; }
    int pointerSide() const { return mPointerSide; }
    int x() const { return mAnchorX; }
    int y() const { return mAnchorY; }
    bool hasButton() const;
    bool atLastPage() const { return mPage == mPageCount - 1; }

    // All balloons share one set of buttons, which lives as long as any of them.
    static void BuildButtons();
    static void DisposeButtons();
    static inline AlphaButton* m_NextButton = nullptr;
    static inline AlphaButton* m_YesButton = nullptr;
    static inline AlphaButton* m_NoButton = nullptr;
    static inline int m_RefCount = 0;

    // Showing
    int mPause = 1; // ticks until the balloon appears
    int mTimer = 0; // counted down to 0 for the owner, who decides what it means
    int mAlpha = 0;
    bool mFadingIn = true;
    SoundEffect* mPopUpSound = nullptr;

    // Text
    std::array<std::string, kMaxPages> mPages;
    int mPageCount = 0;
    int mPage = 0;
    int mRevealed = 0;
    bool mFastText = false; // a letter every tick instead of every second one
    bool mCentred = false;  // vertically
    int mAlign = ALIGN_LEFT;
    Tint mTextColor;

    // Picture
    int mSize = BALLOON_SMALL;
    int mPortrait = PORTRAIT_NONE;
    PCImage* mImage = nullptr;
    Tint mTint;
    int mBalloonX = 0;
    int mBalloonY = 0;
    int mPointerX = 0;
    int mPointerY = 0;
    int mPointerCel = 0;
    int mPointerSide = 0;
    int mAnchorX = 0;
    int mAnchorY = 0;

    // Buttons
    std::array<AlphaButton*, 6> mSlots{}; // those shown, by id
    AlphaButton* mHovered = nullptr;
    AlphaButton* mPressed = nullptr;
    std::string mYesText;
    std::string mNoText;
    bool mHasYes = false;
    bool mHasNo = false;
    bool mOkToPass = false;
    bool mHasValueInput = false;
    int mValueMin = 0;
    int mValueMax = 0;
    int mValue = 0;

    // The speaker's mouth, which moves while letters appear
    int mCharacter = 0;
    int mMouthCel = 0;
    BRAnimation mTalkAnimation;
    BRAnimation* mTalking = nullptr;

private:
    int pageLength() const;
    void fade();
    int revealLetter();
    void moveMouth();
    void showButton(AlphaButton* button, PCImage* image, int x);
    void drawPortrait(Graphics* g) const;
    void drawText(Graphics* g) const;
    void drawButtons(Graphics* g) const;

    int mId = 0;
};
