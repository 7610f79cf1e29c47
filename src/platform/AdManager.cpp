/*
 * Passes ad requests to the Java class behind kAds and keeps track of one interstitial and one
 * rewarded ad. Each ad sits in a slot that goes from idle through loading and ready to showing;
 * the AdManager calls start a move, and the admob functions at the end report how it turned out.
 * Update drives the timed work, retrying a failed interstitial and replacing ads that are too old.
 * All state is static and shared by these functions, and loading or showing needs a successful
 * Init first.
 */
#include "platform/AdManager.h"

#include "framework/Board.h"
#include "platform/JavaClass.h"
#include "platform/Utilities.h"

#include <utility>

namespace {

constexpr JavaClass kAds("com/brindel/BRAdMob");
constexpr char kTakesText[] = "(Ljava/lang/String;)V";
constexpr int kAdLifeSeconds = 3600;

std::int64_t NowSeconds()
{
    return Board::GetGlobalTimeMS() / 1000;
}

// The one interstitial, or the one rewarded ad.
struct AdSlot {
    // Starts a load only from idle, so a repeated request cannot disturb an ad that is loading,
    // ready or showing. If the Java call fails the slot stays idle and keeps its old ad unit. The
    // unit is stored so that Update can ask for the same ad again.
    bool Load(const char* method, const char* adUnitId)
    {
        if (status != AD_STATUS_IDLE || !kAds.Call(method, kTakesText, adUnitId))
            return false;
        status = AD_STATUS_LOADING;
        CopyText(adUnit, adUnitId);
        return true;
    }

    void Arrive()
    {
        loadedAt = NowSeconds();
        status = AD_STATUS_READY;
    }

    // Gives up only a ready ad. One that is loading or showing is left alone, and the false result
    // tells the caller that nothing changed.
    bool Drop(const char* method)
    {
        if (status != AD_STATUS_READY)
            return false;
        kAds.Call(method, "()V");
        status = AD_STATUS_IDLE;
        return true;
    }

    // An ad loaded at second 1000 is stale from second 4601. An ad on screen never counts as
    // stale, because its status is no longer ready.
    bool IsStale() const { return status == AD_STATUS_READY && NowSeconds() > loadedAt + kAdLifeSeconds; }

    AdStatus status = AD_STATUS_IDLE;
    std::int64_t loadedAt = 0;
    char adUnit[128]{};
};

bool sInitialized = false;
bool sNetworkStarted = false;

AdSlot sInterstitial;
bool sRetry = false;
std::int64_t sFailedAt = 0;
constexpr int kFirstRetrySeconds = 30;
int sRetrySeconds = kFirstRetrySeconds;
int sPlaysBetweenInterstitials = 0;
int sPlayCount = 0;

AdSlot sRewarded;
AdManager::RewardedCallback sRewardedCallback = nullptr;

void ReportReward(bool rewarded, const char* type, int amount)
{
    if (sRewardedCallback)
        sRewardedCallback(rewarded, type, amount);
}

int ToCanvas(int pixels, int canvasSize, int windowSize)
{
    // The product is formed in 64 bits so that it cannot overflow an int. 100 pixels in a window
    // of 1080 on a canvas of 720 give 66, rounded down. An unknown window size of 0 gives 0
    // instead of a division by zero.
    return windowSize == 0 ? 0 : int(std::int64_t(pixels) * canvasSize / windowSize);
}

} // namespace

void AdManager::Init(const char* appId)
{
    // Once the Java side has started, the call is skipped. Init after Terminate therefore only
    // switches the manager back on, while a failed start is tried again at the next Init.
    sNetworkStarted = sNetworkStarted || kAds.Call("admobInit", kTakesText, appId);
    sInitialized = sNetworkStarted;
}

void AdManager::Terminate()
{
    if (!sInitialized)
        return;
    // This has to come before the flag is cleared, since HideBanner does nothing when the manager
    // is not initialized.
    HideBanner();
    sInitialized = false;
    sRetry = false;
}

void AdManager::Reset()
{
    sInitialized = sNetworkStarted = sRetry = false;
    sInterstitial = {};
    sRewarded = {};
    sFailedAt = 0;
    sRetrySeconds = kFirstRetrySeconds;
    sPlaysBetweenInterstitials = sPlayCount = 0;
    sRewardedCallback = nullptr;
}

bool AdManager::IsInitialized()
{
    return sInitialized;
}

const char* AdManager::GetID()
{
    return "";
}

void AdManager::Update()
{
    if (!sInitialized)
        return;
    // sRetry is set when a load begins and stays set until an ad arrives, so an idle slot with it
    // set means the load failed or the ad was dropped. With a failure at second 100 and a wait of
    // 30, the next try comes at second 131.
    if (sRetry && sInterstitial.status == AD_STATUS_IDLE) {
        if (NowSeconds() > sFailedAt + sRetrySeconds)
            StartLoadInterstitial(sInterstitial.adUnit);
    } else if (sInterstitial.IsStale()) {
        // Dropping comes first because Load accepts only an idle slot. It also sets sRetry, so if
        // the new load cannot start, the branch above picks it up later.
        InvalidateInterstitial();
        StartLoadInterstitial(sInterstitial.adUnit);
    }
    if (sRewarded.IsStale()) {
        InvalidateRewardedAd();
        StartLoadRewardedAd(sRewarded.adUnit);
    }
}

void AdManager::StartLoadInterstitial(const char* adUnitId)
{
    if (sInitialized && sInterstitial.Load("admobLoadInterstitial", adUnitId))
        sRetry = true;
}

void AdManager::ShowInterstitial()
{
    if (!sInitialized || sInterstitial.status != AD_STATUS_READY)
        return;
    // The status is set before the call, so a report that arrives during the call is not
    // overwritten afterwards.
    sInterstitial.status = AD_STATUS_SHOWING;
    // Nobody would ever report such an ad closed.
    if (!kAds.Call("admobShowInterstitial", "()V"))
        sInterstitial.status = AD_STATUS_IDLE;
}

void AdManager::InvalidateInterstitial()
{
    if (!sInitialized)
        return;
    engine::Log("BRADMOB AdManager:invalidateintestitial");
    if (sInterstitial.Drop("admobInvalidateInterstitial"))
        sRetry = true;
}

int AdManager::InterstitialStatus()
{
    return sInterstitial.status;
}

void AdManager::SetSecondsBetweenInterstitialLoadAttempts(int seconds)
{
    sRetrySeconds = seconds;
}

void AdManager::SetPlaysBetweenInterstitials(int plays)
{
    sPlaysBetweenInterstitials = plays;
}

void AdManager::IncInterstitialPlayCount()
{
    ++sPlayCount;
}

void AdManager::ResetInterstitialPlayCount()
{
    sPlayCount = 0;
}

bool AdManager::TimeToLoadInterstitial()
{
    // With a limit of 3 this turns true at the third counted play and stays true until the count
    // is reset. A limit of 0 makes it true as soon as the manager is initialized.
    return sInitialized && sPlayCount >= sPlaysBetweenInterstitials;
}

void AdManager::StartLoadRewardedAd(const char* adUnitId)
{
    if (sInitialized)
        sRewarded.Load("admobLoadRewardedAd", adUnitId);
}

void AdManager::ShowRewardedAd(RewardedCallback callback)
{
    // Stored before the check, so that even the refusal below reaches the new callback. It stays
    // registered until the next call or Reset.
    sRewardedCallback = callback;
    if (!sInitialized) {
        ReportReward(false, nullptr, 0);
        return;
    }
    // The earlier status is kept so that a failed call can put it back, and an ad that was ready
    // remains ready.
    const AdStatus before = std::exchange(sRewarded.status, AD_STATUS_SHOWING);
    if (!kAds.Call("admobShowRewardedAd", "()V"))
        sRewarded.status = before;
}

void AdManager::InvalidateRewardedAd()
{
    if (!sInitialized)
        return;
    engine::Log("BRADMOB AdManager:InvalidateRewardedAd");
    // Unlike the interstitial, a rewarded ad has no retry flag. Update reloads it only when it has
    // gone stale.
    sRewarded.Drop("admobInvalidateRewardedAd");
}

int AdManager::RewardedAdStatus()
{
    return sRewarded.status;
}

void AdManager::InitBanner(const char* id, bool flag)
{
    // The flag goes over as a number and inverted: true is sent as 0, false as 1.
    if (sInitialized)
        kAds.Call("admobInitBanner", "(Ljava/lang/String;I)V", id, flag ? 0 : 1);
}

void AdManager::ShowBanner()
{
    if (sInitialized)
        kAds.Call("admobShowBanner", "()V");
}

void AdManager::HideBanner()
{
    if (sInitialized)
        kAds.Call("admobHideBanner", "()V");
}

int AdManager::BannerStatus()
{
    // Any state of 1 or more counts as showing. Without Init the Java side is not even asked.
    return sInitialized && kAds.AskNumber("admobGetBannerState") >= 1 ? AD_STATUS_SHOWING : AD_STATUS_IDLE;
}

int AdManager::BannerWidth()
{
    return ToCanvas(kAds.AskNumber("bannerWidth"), Board::GetWidth(), Board::GetRealWidth());
}

int AdManager::BannerHeight()
{
    return ToCanvas(kAds.AskNumber("bannerHeight"), Board::GetHeight(), Board::GetRealHeight());
}

void AdManager::SetNPA(bool nonPersonalised)
{
    kAds.Call("admobSetNPA", "(Z)V", nonPersonalised);
}

bool AdManager::NPA()
{
    return kAds.AskFlag("productsLoaded");
}

void admobInterstitialLoaded()
{
    sInterstitial.Arrive();
    sRetry = false;
    engine::Log("BRADMOB AdManager:admobInterstitialLoaded: %lli", static_cast<long long>(sInterstitial.loadedAt));
}

void admobInterstitialFailed()
{
    engine::Log("BRADMOB AdManager:admobInterstitialFailed");
    sInterstitial.status = AD_STATUS_IDLE;
    // The waiting time for the retry in Update starts here; sRetry is still set from the start of
    // the load.
    sFailedAt = NowSeconds();
}

void admobInterstitialShown()
{
    engine::Log("BRADMOB AdManager:admobInterstitialShown");
    sInterstitial.status = AD_STATUS_SHOWING;
}

void admobInterstitialClosed()
{
    engine::Log("BRADMOB AdManager:admobInterstitialClosed");
    // sRetry was cleared when this ad arrived, so Update does not fetch another one. The next load
    // has to be asked for.
    sInterstitial.status = AD_STATUS_IDLE;
}

void admobRewardedAdLoaded()
{
    engine::Log("BRADMOB AdManager:admobRewardedAdLoaded");
    sRewarded.Arrive();
}

void admobRewardedAdFailed()
{
    engine::Log("BRADMOB AdManager:admobRewardedAdFailed");
    sRewarded.status = AD_STATUS_IDLE;
}

void admobRewardedAdClosed()
{
    engine::Log("BRADMOB AdManager:admobRewardedAdClosed");
    sRewarded.status = AD_STATUS_IDLE;
    ReportReward(false, nullptr, 0);
}

void admobRewardedAdRewarded(const char* type, int amount)
{
    engine::Log("BRADMOB AdManager:admobRewardedAdRewarded");
    sRewarded.status = AD_STATUS_IDLE;
    ReportReward(true, type, amount);
}
