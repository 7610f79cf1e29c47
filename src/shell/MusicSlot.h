#pragma once

// The number under which a screen registers its track with GameApp.
enum MusicSlot : int {
    MUSIC_NONE = -1,
    MUSIC_LEVEL = 0,
    MUSIC_MAIN_MENU = 1,
    MUSIC_MAP = 2,
    MUSIC_STORE = 3,
    MUSIC_JEWEL_MEMORY = 4,
    MUSIC_HIDDEN_JEWELS = 5,
    MUSIC_HIGH_SCORES = 6,
    MUSIC_OPENING_STORY = 7,
    MUSIC_WEDDING = 8,
    MUSIC_WIN = 10,
    MUSIC_FAIL = 11,
    MUSIC_ROYAL_MAIL = 12,
};

inline constexpr int kMusicSlotCount = 100;

enum MusicFadeMode : int {
    MUSIC_FADE_NONE = 0,
    MUSIC_FADE_IN = 1,
    MUSIC_FADE_OUT_KEEP = -1, // the track runs on in silence
    MUSIC_FADE_OUT_STOP = -2,
};

// The fade rates that the screens share, in volume per hundredth of a second.
inline constexpr float kMusicFadeInRate = 0.004f;
inline constexpr float kMusicSlowFadeInRate = 0.001f;
inline constexpr float kMusicFadeOutRate = 0.012f;
