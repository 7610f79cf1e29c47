package com.brindel;

final class BRUMP {
    static native void brumpConsentResult();
    static native void brumpShowPrivacyOptionsDismissed();
    static native void brumpShowTOSAndAgeDismissed(boolean ticked);

    static void init() { BridgeCheck.called("BRUMP.init"); }
    static void resetConsentInformation() { BridgeCheck.called("resetConsentInformation"); }
    static boolean mayRequestAds() { return true; }
    static boolean privacyOptionsRequired() { return true; }
    static boolean consentNotRequired() { return true; }

    static void showTOSAndAgeDialog(String title, String message, String checkBox, String url) {
        BridgeCheck.called("showTOSAndAgeDialog", title, message, checkBox, url);
        brumpShowTOSAndAgeDismissed(true);
    }

    static void possiblyRequestConsent(boolean underAge) {
        BridgeCheck.called("possiblyRequestConsent", underAge);
        brumpConsentResult();
    }

    static void showPrivacyOptions() {
        BridgeCheck.called("showPrivacyOptions");
        brumpShowPrivacyOptionsDismissed();
    }
}
