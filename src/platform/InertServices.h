// Services that the framework offers on other devices. Here each does nothing and answers neutrally.
#pragma once

inline bool isiPad()
{
    return false;
}
inline const char* GetHardware()
{
    return "";
}
inline bool isOtherMusicPlaying()
{
    return false;
}

// Goes with the null from GetNewsData: a length of 0 tells callers there is nothing to read.
inline int GetNewsLen()
{
    return 0;
}
inline const char* GetNewsData()
{
    return nullptr;
}

inline void iOSRate() {}
inline void iOSShowReviewDialog() {}
inline void RunGoogleConversionPing() {}
inline void InitializeGoogleAnalytics() {}

inline void CreateInput(const char*, int, int, int, int, int) {}
inline void StartInput() {}
inline void RemoveInput() {}
inline void SetInputColor(int, int, int, int) {}
inline void SetInputAlpha(int) {}
// Null, not an empty string, so a caller has to check before reading it.
inline const char* GetInputText()
{
    return nullptr;
}

inline void CopyToClipboard(const char*) {}
inline void JustShareIt() {}
inline void HiscoreSendHack(const char*, int, int, int, const char*) {}
// Writes nothing: the caller's buffer keeps what it held. do_md5 is the function that computes a
// digest.
inline void MD5_(char*, const char*) {}

// An analytics service keeps its own switch and reports nothing to anyone.
template <typename Service>
class InertAnalytics {
public:
    static void SetEnabled(bool enabled) { sEnabled = enabled; }
    static bool Enabled() { return sEnabled; }

    static void LevelStarted(int) {}
    static void LevelCompleted(int) {}
    static void LevelFailed(int) {}
    static void AdShown(const char*) {}
    static void SetScreenName(const char*) {}

private:
    // A static member of a template exists once for each Service. Enabling DDNAHelper therefore
    // leaves FirebaseHelper off, which a plain common base class would not manage.
    static inline bool sEnabled = false;
};

class DDNAHelper : public InertAnalytics<DDNAHelper> {};
class FirebaseHelper : public InertAnalytics<FirebaseHelper> {};
class UsageAnalytics : public InertAnalytics<UsageAnalytics> {
public:
    // Neither answer depends on the switch: isReady stays 0 even after SetEnabled(true).
    static int Init() { return 0; }
    static int isReady() { return 0; }
};
