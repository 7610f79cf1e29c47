// The native half of the consent class on the Java side (com/brindel/BRUMP): the terms, the age question and the ad
// network's consent form.
#pragma once

enum ConsentAge { AGE_UNANSWERED = 0, AGE_16_OR_OLDER = 1, AGE_UNDER_16 = 2 };

class UMPManager {
public:
    static void Init();

    // When the Java side can't be reached, these two finish the flow with ads off, and no age is stored.
    static void ShowTOSAndAgeDialog(const char* title, const char* message, const char* checkBoxText,
                                    const char* termsUrl);
    static void RequestConsent(bool underAge);

    static int Age();
    static bool ConsentRequestFinished();
    static bool MayRequestAds();
    static bool ConsentNotRequired();
    static void ResetConsentInformation();
    // Back to the state of a fresh process, in which ads were never activated. For tests that share a process.
    static void Reset();

    static bool ShouldShowPrivacyButton();
    static void ShowPrivacyOptions();
    static bool PrivacyOptionsShowing();
};

// Starts the ads if consent allows them. Only the first call of a run counts.
void ActivateAdsAndAnalytics();

// The Java side's answers.
void brumpConsentResult();
void brumpShowPrivacyOptionsDismissed();
void brumpShowTOSAndAgeDismissed(bool ticked);
