// GameApp's music slots and their fades.

#include "framework/Board.h"
#include "shell/GameApp.h"

#include <string_view>

namespace {

// A longer path is cut to this many characters, not refused.
constexpr std::size_t kMaxPathLength = 127;

bool IsSlot(int slot)
{
    return slot >= 0 && slot < kMusicSlotCount;
}

} // namespace

bool GameApp::LoadMusic(int slot, const char* path)
{
    if (!IsSlot(slot))
        return false;
    // path must point to a terminated string, since its length is measured before the cut. Only
    // the text is stored, so true means a good slot, not a file that can be played.
    mMusicPath[slot] = std::string_view(path).substr(0, kMaxPathLength);
    return true;
}

void GameApp::UnloadMusic(int slot)
{
    if (IsSlot(slot))
        mMusicPath[slot].clear();
}

void GameApp::PlayMusic(int slot, int, bool noLoop)
{
    // Runs before the slot check, so a bad slot still silences the current music.
    Board::StopMusic();
    if (!IsSlot(slot))
        return;
    mMusicSlot = slot;
    mMusicFadeMode = MUSIC_FADE_NONE;
    Board::PlayMusic(mMusicPath[slot].c_str(), 1, !noLoop);
}

void GameApp::FadeInMusic(int slot, int, float rate, bool noLoop)
{
    Board::StopMusic();
    if (!IsSlot(slot))
        return;
    mMusicSlot = slot;
    mMusicFadeMode = MUSIC_FADE_IN;
    mMusicFadeRate = rate;
    // Starts at 0, where PlayMusic starts at 1, and leaves the climb to Update.
    Board::PlayMusic(mMusicPath[slot].c_str(), 0, !noLoop);
}

void GameApp::FadeOutMusic(int slot, bool stop, float rate)
{
    if (!IsSlot(slot))
        return;
    mMusicSlot = slot;
    mMusicFadeMode = stop ? MUSIC_FADE_OUT_STOP : MUSIC_FADE_OUT_KEEP;
    mMusicFadeRate = rate;
}

void GameApp::StopMusic(int)
{
    StopAllMusic();
}

void GameApp::StopAllMusic()
{
    mMusicSlot = MUSIC_NONE;
    Board::StopMusic();
}

void GameApp::PauseMusic(int)
{
    Board::PauseMusic();
}

void GameApp::ResumeMusic(int)
{
    Board::UnpauseMusic();
}

bool GameApp::IsPlaying(int slot) const
{
    return slot == mMusicSlot && Board::IsPlayingMusic();
}

void GameApp::Update(float step)
{
    if (mMusicFadeMode == MUSIC_FADE_NONE)
        return;

    const bool rising = mMusicFadeMode == MUSIC_FADE_IN;
    const float fade = Board::GetMusicFade() + (rising ? mMusicFadeRate : -mMusicFadeRate) * step;
    Board::SetMusicFade(fade);
    // A rise goes on below 1 and a fall above 0. Falling from 0.5 at rate 0.25, a step of 1 sets
    // 0.25 and returns here with the mode unchanged.
    if (rising ? fade < 1 : fade > 0)
        return;

    // MUSIC_FADE_OUT_KEEP skips this and keeps its slot, so IsPlaying can still be true after the
    // fade.
    if (mMusicFadeMode == MUSIC_FADE_OUT_STOP)
        StopAllMusic();
    mMusicFadeMode = MUSIC_FADE_NONE;
}
