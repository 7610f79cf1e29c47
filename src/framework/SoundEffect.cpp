/*
 * Ties a sound file's place in the audio cache to the object's lifetime.
 */
#include "framework/SoundEffect.h"

#include "engine/Engine.h"
#include "framework/Board.h"
#include "framework/SoundManager.h"

SoundEffect::SoundEffect(const char* name) : mPath(std::string(Board::GetResourceFolder()) + name + ".ogg")
{
    engine::Get().GetAudio().Preload(mPath);
}

SoundEffect::~SoundEffect()
{
    if (!engine::Exists())
        return;
    // The delayed queue holds plain pointers, so entries for this effect must go before it does.
    SoundManager::CancelDelayed(this);
    engine::Get().GetAudio().Uncache(mPath);
}

void SoundEffect::Play(float volume, float, float) const
{
    if (!mPath.empty())
        engine::Get().GetAudio().Play(mPath, false, mVolume * volume);
}
