/*
 * Settles the player's age first and consent second, by asking UMPManager at each update for
 * answers that arrive later. An age already known skips the first question.
 */
#include "platform/NewConsentBoard.h"

#include "platform/BuildSettings.h"
#include "platform/UMPManager.h"

NewConsentBoard::NewConsentBoard()
{
    mSeeThrough = true;
    if (UMPManager::Age() != AGE_UNANSWERED) {
        RequestConsent();
        return;
    }
    UMPManager::ShowTOSAndAgeDialog("Ormalis",
                                    "We care about your privacy and data security. Please take a moment to read and "
                                    "accept our Terms of Service and Privacy Policy by tapping the Terms button below.",
                                    " I am 16 years or older", TERMS_OF_SERVICE_URL);
}

void NewConsentBoard::RequestConsent()
{
    mState = CONSENT_WAIT_RESULT;
    UMPManager::RequestConsent(UMPManager::Age() == AGE_UNDER_16);
}

Board* NewConsentBoard::UpdateF(float)
{
    // Acts one update after the result was seen, so ads start only once consent is settled.
    if (mState == CONSENT_DONE) {
        ActivateAdsAndAnalytics();
        SilentPopBoard(true);
    } else if (mState == CONSENT_WAIT_AGE && UMPManager::Age() != AGE_UNANSWERED) {
        RequestConsent();
    } else if (UMPManager::ConsentRequestFinished()) {
        // Also reached while waiting for the age: if the dialog can't be shown, UMPManager reports
        // the request as finished.
        mState = CONSENT_DONE;
    }
    return nullptr;
}
