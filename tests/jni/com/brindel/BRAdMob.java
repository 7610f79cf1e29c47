package com.brindel;

final class BRAdMob {
    static native void admobInterstitialLoaded();
    static native void admobInterstitialFailed();
    static native void admobInterstitialShown();
    static native void admobInterstitialClosed();
    static native void admobRewardedAdLoaded();
    static native void admobRewardedAdFailed();
    static native void admobRewardedAdClosed();
    static native void admobRewardedAdRewarded(String type, int amount);

    static void admobInit(String id) { BridgeCheck.called("admobInit", id); }
    static void admobLoadInterstitial(String id) { BridgeCheck.called("admobLoadInterstitial", id); }
    static void admobShowInterstitial() { BridgeCheck.called("admobShowInterstitial"); }
    static void admobInvalidateInterstitial() { BridgeCheck.called("admobInvalidateInterstitial"); }
    static void admobLoadRewardedAd(String id) { BridgeCheck.called("admobLoadRewardedAd", id); }
    static void admobShowRewardedAd() { admobRewardedAdRewarded("coins", 25); }
    static void admobInvalidateRewardedAd() { BridgeCheck.called("admobInvalidateRewardedAd"); }
    static void admobInitBanner(String id, int flag) { BridgeCheck.called("admobInitBanner", id, flag); }
    static void admobShowBanner() { BridgeCheck.called("admobShowBanner"); }
    static void admobHideBanner() { BridgeCheck.called("admobHideBanner"); }
    static void admobSetNPA(boolean on) { BridgeCheck.called("admobSetNPA", on); }
    static int admobGetBannerState() { return 1; }
    static int bannerWidth() { return 320; }
    static int bannerHeight() { return 50; }
    static boolean productsLoaded() { return true; }
}
