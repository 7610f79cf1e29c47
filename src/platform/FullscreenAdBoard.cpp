/*
 * Silences music and sounds before it asks for the interstitial, then checks the ad's status at
 * each update; if no ad is showing by the first update, the board pops there.
 */
#include "platform/FullscreenAdBoard.h"

#include "engine/Log.h"
#include "framework/SoundManager.h"
#include "platform/AdManager.h"

FullscreenAdBoard::FullscreenAdBoard(int popCode) : mPopCode(popCode)
{
    StopMusic();
    SoundManager::StopAllSounds();
    engine::Log("BRADMOB created fullscreenboard");
    AdManager::ResetInterstitialPlayCount();
    AdManager::ShowInterstitial();
}

Board* FullscreenAdBoard::UpdateF(float)
{
    if (AdManager::InterstitialStatus() != AD_STATUS_SHOWING)
        PopBoard(mPopCode, true);
    return nullptr;
}
