// Decides when to ask the player for a rating, from the start-ups, days and play time kept in "rd.bin".
#pragma once

enum RateStep {
    RATE_STEP_FIRST = 0,
    RATE_STEP_SECOND = 1,
    RATE_STEP_REPEAT = 2,
    RATE_STEP_LAST = 3,
    RATE_STEP_NEVER = 4,
};

class RateManager {
public:
    // The first call of a run reads the file and counts a start-up.
    static void LoadData();
    static void SaveData();
    // As at the start of a run: the file will be read again.
    static void Unload();
    // Counts today as a day of play.
    static void Update();
    static void IncPlayTime();

    static bool TimeForDialog();
    static bool ShouldHaveNoButton();
    static bool CustomDialogAllowed();
    static void ShowNativeDialog(const char* title, const char* message, const char* storeUrl, bool withNoButton);
    static void NativeRateDialogClosed(int button);

    static void DidRate();
    static void DontRate();
    static void RateLater();

    static void DebugPrintCounters();
    static void DebugMaximizeCounters();
};
