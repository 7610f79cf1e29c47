// The base of every screen, popup and transition, and through its statics the way to what they all share: the board
// stack, the folders, the device's identity, the clock and the sound.
//
// A board is made with `new` and handed to the scene, which deletes it only after the running update or touch: a
// handler may replace its own board and go on using its members.
#pragma once

#include "framework/FRect.h"
#include "framework/VirtualCanvas.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

class BoardScene;
class DDialog;
class Graphics;
class ImageFont;
class Notification;
class SoundEffect;
class Transition;

using BoardId = int;
using TouchID = unsigned;

class Board {
public:
    Board() = default;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;
    virtual ~Board() = default;

    // The step is the frame's time in hundredths of a second, at most 3. A board that is returned replaces this one.
    virtual Board* UpdateF(float /*step*/) { return nullptr; }
    // In place of UpdateF while the board lies on the stack.
    virtual void UpdateIdleF(float /*step*/) {}
    // Once the board that this one replaced has gone, and before this one is first drawn or updated again: the place
    // for preparations that need much memory, such as painting pictures, so that they are not made while the last
    // screen still holds its own.
    virtual void Arrive() {}
    virtual void Draw(Graphics*) {}
    // What a see-through board lays over the boards below it and changes seldom, such as a veil that darkens them.
    // It is drawn with them, before Draw.
    virtual void DrawVeil(Graphics*) const {}
    // How much a plain black veil darkens, out of 255, or 0 for none or for one of another kind. Boards below that move
    // are then drawn darker instead, which spares drawing a veil across the screen every frame.
    virtual int VeilDarkness() const { return 0; }
    // A part of the canvas that the board covers with opaque pixels as it is drawn now, which the boards below may
    // leave out.
    virtual std::optional<FRect> CoversBelow() const { return std::nullopt; }

    virtual void TouchBegan(int x, int y, TouchID touchId);
    virtual void TouchMoved(int x, int y, TouchID touchId);
    virtual void TouchEnded(int x, int y, TouchID touchId);
    virtual void BackButtonPressed() {}
    virtual void MenuButtonPressed() {}
    virtual bool SweepBegan() { return true; }
    virtual void SweepEnded() {}
    virtual void Tilt(float x, float y, float z);

    // The board is current again because the one above it was popped with this code.
    virtual void Popped(int /*code*/) {}
    virtual void DialogClosed(DDialog*) {}
    virtual void SystemDialogClosed(int /*button*/) {}
    virtual void InputEnded(int /*id*/) {}
    // The native text input's answer: UTF-8, or null when it was cancelled.
    virtual void InputEnded(int /*id*/, const char* /*text*/) {}
    virtual void FadeOutCompleted(int /*message*/) {}
    virtual void FadeInCompleted(int /*message*/) {}
    virtual void DidReceiveDataFromURL(const char* /*data*/, int /*length*/) {}
    virtual void DidNotReceiveDataFromURL() {}
    virtual void AppDidBecomeActive() {}
    virtual void WillTerminate() {}
    virtual void ShouldCheckForNews() {}
    virtual bool DontInterruptTransfer() { return mDontInterruptTransfer; }
    virtual void GCAuthenticated(bool /*ok*/, int /*code*/) {}

    void InputEnded();
    int GetInputID() const { return mInputId; }

    BoardId mBoardId = 0;
    bool mSeeThrough = false;        // the boards below are drawn first
    bool mMovesWhileCovered = false; // it goes on moving while it lies below a see-through board
    bool mDontInterruptTransfer = false;
    int mInputId = 0;
    // Kept by the default touch hooks.
    bool mTouchDown = false;
    int mLastTouchX = 0;
    int mLastTouchY = 0;
    float mTiltFilter = 0.1f;
    std::array<float, 3> mTilt{};

    // The board stack (board/Stack.cpp). A popup is PushBoard(), then SetBoard(popup, false).
    static void SetBoardScene(BoardScene* scene) { mBoardScene = scene; }
    static BoardScene* GetBoardScene() { return mBoardScene; }
    static void SetBoard(Board* board, bool deleteOld);
    static void PushBoard();
    static bool PopBoard(int code, bool deleteCurrent);
    static bool SilentPopBoard(bool deleteCurrent);
    static bool PopBoards(int count, int code, bool deleteCurrent);
    static bool PopToBoard(Board* board, int code, bool deleteCurrent);
    static bool PopToBoard(BoardId id, int code, bool deleteCurrent);
    static bool PopAllBoards(bool deleteAll);
    static Board* GetTopBoard();
    static Board* GetBoard(BoardId id);
    static int GetBoardLevel(BoardId id);
    static bool BoardExists(Board* board);
    static bool BoardExists(BoardId id);
    static void AddDialog(DDialog* dialog);
    static bool HasDialog();
    static void AddNotification(Notification* notification);
    static void AddOverlayBoard(Board* board);
    static Transition* GetTransition();
    static float GetTime();
    static void ResetTime();
    static int GetFPS();
    static void CloseApp();

    // Paging the current board by dragging (board/Sweep.cpp).
    static void InitSweep(int horizontalPages, int verticalPages);
    static void SetSweepEnabled(bool horizontal, bool vertical);
    static void SetSweepPage(int horizontal, int vertical);
    static bool HasSweep();
    static void AbortSweep();
    static void SweepLeft();
    static void SweepRight();
    static void SweepUp();
    static void SweepDown();
    static float SweepX();
    static float SweepY();
    static int SweepHPage();
    static int SweepVPage();
    static float SweepHPageF();
    static float SweepVPageF();
    static int SweepHPages();
    static int SweepVPages();

    // Sound (board/Sound.cpp). Volumes run from 0 to 1; pan and pitch have no effect.
    static void PlaySound(SoundEffect* effect, float volume = 1, float pan = 0, float pitch = 1);
    static void PlaySoundDelayed(SoundEffect* effect, float delay, float volume = 1, float pan = 0, float pitch = 1);
    static void SetSoundVolume(float volume);
    static float GetSoundVolume() { return sSoundVolume; }
    static void SetSoundDisabled(bool disabled) { sSoundDisabled = disabled; }
    static bool SoundDisabled() { return sSoundDisabled; }
    // Does nothing while that track is the active one.
    static void PlayMusic(const char* path, float fade, bool loop);
    static void StopMusic();
    static void PauseMusic();
    static void UnpauseMusic();
    static bool IsPlayingMusic() { return sPlayingMusic; }
    static void SetMusicVolume(float volume);
    static float GetMusicVolume() { return sMusicVolume; }
    static void SetMusicFade(float fade);
    static float GetMusicFade() { return sMusicFade; }
    static void LoadVolumes();
    static void SaveVolumes();

    // The device (board/Device.cpp). A folder ends so that a file's name can follow directly. Folders are kept whole at
    // any length: a folder cut short would send every file somewhere else.
    static const char* GetDataFolder() { return sDataFolder.c_str(); }
    static const char* GetResourceFolder() { return sResourceFolder.c_str(); }
    static const char* GetCleanResourceFolder() { return sCleanResourceFolder.c_str(); }
    static const char* GetCacheFolder() { return sCacheFolder.c_str(); }
    static void SetDataFolder(const char* folder);
    static void SetResourceFolder(const char* folder);
    static void SetCacheFolder(const char* folder);
    // Stored identifiers win over the given ones. True when none are stored yet.
    static bool SetDeviceID(const char* id);
    static bool SetUniqueID(const char* id);
    static void SaveID();
    static const char* GetDeviceID() { return sDeviceID; }
    static const char* GetUniqueID() { return sUniqueID; }
    static void SetCountryCode(const char* code);
    static void SetLanguageCode(const char* code);
    static const char* GetCountryCode() { return sCountryCode; }
    static const char* GetLanguageCode() { return sLanguageCode; }
    static int GetDate(); // YYYYMMDD, local time
    static int GetDateTheOldWay() { return GetDate(); }
    static int GetHMS(); // HHMMSS
    static void GetHMSSeparate(int* hour, int* minute, int* second);
    static std::int64_t GetGlobalTimeMS();
    static void OpenURL(const char* url);
    static void MD5(std::span<char> out, const char* text);
    static bool SendHTTP(const char* url, const char* query);
    static bool SendBetaDataHTTP(const char* url);

    // The canvas and the window.
    static void SetSize(int width, int height);
    static int GetWidth() { return sWidth; }
    static int GetHeight() { return sHeight; }
    static float GetScreenAspect() { return sScreenAspect; }
    static void SetRealSize(int width, int height);
    static int GetRealWidth() { return sRealWidth; }
    static int GetRealHeight() { return sRealHeight; }
    static void SetResToVirtual(float x, float y);
    static float GetResToVirtualX() { return sResToVirtualX; }
    static float GetResToVirtualY() { return sResToVirtualY; }
    static float GetScaleX() { return sResToVirtualX; }
    static float GetScaleY() { return sResToVirtualY; }
    static void SetInsets(int top, int bottom);
    static int GetTopInset() { return sInsetTop; }
    static int GetBottomInset() { return sInsetBottom; }
    static void SetResolution(int resolution) { sResolution = resolution; }
    static int GetResolution() { return sResolution; }

    // Hides a text from a casual glance; it is no encryption. The length stays the same.
    static void Scramble(char* text, const char* key);
    static void Unscramble(char* text, const char* key);

    // Text is entered through ShowInputDialog; of an in-canvas field only the drawing exists.
    static void BeginInput(int, const char*, float, float) {}
    static const char* GetInputString() { return nullptr; }
    // Returns the caret's x.
    static int WriteInputString(Graphics* g, const char* text, ImageFont* font, int x, int y, int width);
    static int WriteInputString(Graphics* g, ImageFont* font, int x, int y, int width);

private:
    static inline BoardScene* mBoardScene = nullptr;

    static inline float sSoundVolume = 0.6f;
    static inline float sMusicVolume = 0.8f;
    static inline float sMusicFade = 1;
    static inline bool sSoundDisabled = false;
    static inline bool sPlayingMusic = false;
    static inline char sActiveMusicFile[256]{};

    static inline std::string sDataFolder;
    static inline std::string sResourceFolder;
    static inline std::string sCleanResourceFolder;
    static inline std::string sCacheFolder;
    static inline char sCountryCode[64]{};
    static inline char sLanguageCode[64]{};
    static inline char sDeviceID[64]{};
    static inline char sUniqueID[64]{};

    static inline int sWidth = VirtualCanvas::kWidth;
    static inline int sHeight = VirtualCanvas::kHeight;
    static inline int sRealWidth = VirtualCanvas::kWidth;
    static inline int sRealHeight = VirtualCanvas::kHeight;
    static inline int sInsetTop = 0;
    static inline int sInsetBottom = 0;
    static inline float sScreenAspect = 1;
    static inline float sResToVirtualX = 1;
    static inline float sResToVirtualY = 1;
    static inline int sResolution = -1;
};

inline bool HasNotification()
{
    return false;
}
