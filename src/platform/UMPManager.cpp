/*
 * Passes questions about age, consent and privacy to the Java side and keeps the answers for
 * callers that poll. The calls return at once; answers come later through the brump functions at
 * the end, which set the flags. If a question can't be put, the request counts as finished but ads
 * stay off.
 */
#include "platform/UMPManager.h"

#include "platform/AdManager.h"
#include "platform/BuildSettings.h"
#include "platform/JavaClass.h"
#include "platform/SettingsStore.h"

#include <utility>

namespace {

constexpr JavaClass kConsent("com/brindel/BRUMP");
constexpr char kAgeKey[] = "tos_age";

int sAge = AGE_UNANSWERED;
bool sRequestFinished = false;
// Tells a request that failed from one that was answered, as both set sRequestFinished.
bool sCouldNotAsk = false;
bool sPrivacyOptionsShowing = false;
bool sAdsActivated = false;

// No answer will ever come, and the title screen must not wait for one.
void FinishWithoutConsent()
{
    sCouldNotAsk = true;
    sRequestFinished = true;
}

} // namespace

// Must run before a NewConsentBoard is made, since that board decides by the stored age whether to
// ask.
void UMPManager::Init()
{
    sAge = UDGetInteger(kAgeKey);
    sRequestFinished = sCouldNotAsk = false;
    kConsent.Call("init", "()V");
}

void UMPManager::ShowTOSAndAgeDialog(const char* title, const char* message, const char* checkBoxText,
                                     const char* termsUrl)
{
    if (!kConsent.Call("showTOSAndAgeDialog",
                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", title, message,
                       checkBoxText, termsUrl))
        FinishWithoutConsent();
}

void UMPManager::RequestConsent(bool underAge)
{
    if (!kConsent.Call("possiblyRequestConsent", "(Z)V", underAge))
        FinishWithoutConsent();
}

int UMPManager::Age()
{
    return sAge;
}

bool UMPManager::ConsentRequestFinished()
{
    return sRequestFinished;
}

bool UMPManager::MayRequestAds()
{
    // After a failed question the Java side is not consulted at all.
    return !sCouldNotAsk && kConsent.AskFlag("mayRequestAds");
}

bool UMPManager::ConsentNotRequired()
{
    return kConsent.AskFlag("consentNotRequired");
}

void UMPManager::Reset()
{
    // Clears memory only: the age in the settings file remains, and the next Init brings it back.
    sAge = AGE_UNANSWERED;
    sRequestFinished = sCouldNotAsk = sPrivacyOptionsShowing = sAdsActivated = false;
}

void UMPManager::ResetConsentInformation()
{
    kConsent.Call("resetConsentInformation", "()V");
}

bool UMPManager::ShouldShowPrivacyButton()
{
    return kConsent.AskFlag("privacyOptionsRequired");
}

void UMPManager::ShowPrivacyOptions()
{
    // Set before the call, so that a dismissal arriving during it is not overwritten. If the call
    // fails, the earlier value returns, as older options may still be open.
    const bool wasShowing = std::exchange(sPrivacyOptionsShowing, true);
    if (!kConsent.Call("showPrivacyOptions", "()V"))
        sPrivacyOptionsShowing = wasShowing;
}

bool UMPManager::PrivacyOptionsShowing()
{
    return sPrivacyOptionsShowing;
}

void ActivateAdsAndAnalytics()
{
    // The first call uses up the chance even when ads are not allowed; later calls do nothing
    // until Reset.
    if (!std::exchange(sAdsActivated, true) && UMPManager::MayRequestAds())
        AdManager::Init(AD_APP_ID);
}

void brumpConsentResult()
{
    engine::Log("BRUMP brumpConsentResult");
    sRequestFinished = true;
}

void brumpShowPrivacyOptionsDismissed()
{
    engine::Log("BRUMP brumpShowPrivacyOptionsDismissed");
    sPrivacyOptionsShowing = false;
}

void brumpShowTOSAndAgeDismissed(bool ticked)
{
    engine::Log("BRUMP brumpShowTOSAndAgeDismissed %d", ticked ? 1 : 0);
    sAge = ticked ? AGE_16_OR_OLDER : AGE_UNDER_16;
    // Saved for the next Init, so an answered question isn't put again. Consent is still open
    // here; NewConsentBoard requests it once it sees the age.
    UDSetInteger(kAgeKey, sAge, true);
}
