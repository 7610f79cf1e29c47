// The native half of the ad class on the Java side (com/brindel/BRAdMob). Until consent lets Init run, nothing is
// loaded or shown. The game itself uses only the interstitial.
#pragma once

enum AdStatus { AD_STATUS_IDLE = 0, AD_STATUS_LOADING = 1, AD_STATUS_READY = 2, AD_STATUS_SHOWING = 3 };

class AdManager {
public:
    using RewardedCallback = void (*)(bool rewarded, const char* type, int amount);

    static void Init(const char* appId);
    static void Terminate();
    // Back to the state of a fresh process: nothing started, loaded or counted. For tests that share a process.
    static void Reset();
    static bool IsInitialized();
    static const char* GetID();
    // Once a frame: retries a failed load and replaces an ad that has grown stale.
    static void Update();

    static void StartLoadInterstitial(const char* adUnitId);
    static void ShowInterstitial();
    static void InvalidateInterstitial();
    static int InterstitialStatus();
    static void SetSecondsBetweenInterstitialLoadAttempts(int seconds);

    static void SetPlaysBetweenInterstitials(int plays);
    static void IncInterstitialPlayCount();
    static void ResetInterstitialPlayCount();
    static bool TimeToLoadInterstitial();

    static void StartLoadRewardedAd(const char* adUnitId);
    static void ShowRewardedAd(RewardedCallback callback);
    static void InvalidateRewardedAd();
    static int RewardedAdStatus();

    static void InitBanner(const char* id, bool flag);
    static void ShowBanner();
    static void HideBanner();
    static int BannerStatus();
    // In canvas units.
    static int BannerWidth();
    static int BannerHeight();

    static void SetNPA(bool nonPersonalised);
    static bool NPA();
};

// The Java side's answers.
void admobInterstitialLoaded();
void admobInterstitialFailed();
void admobInterstitialShown();
void admobInterstitialClosed();
void admobRewardedAdLoaded();
void admobRewardedAdFailed();
void admobRewardedAdClosed();
void admobRewardedAdRewarded(const char* type, int amount);
