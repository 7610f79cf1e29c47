// The functions that the app's Java side calls, on the frame thread. Each only converts its arguments.
#include "engine/jni/JniBridge.h"
#include "platform/AdManager.h"
#include "platform/DeviceBridge.h"
#include "platform/UMPManager.h"

extern "C" {

// JNI finds this function by its name, which spells out the package, class and method, so a rename
// on either side breaks the link.
JNIEXPORT void JNICALL Java_com_brindel_BRKSink_brksinkInputSuccess(JNIEnv* env, jclass, jstring text)
{
    // The converted text lives only until the handler returns, so a handler that keeps it must
    // copy it. A null Java string arrives as null, distinct from an empty one.
    brksinkInputSuccess(text ? engine::FromJavaString(env, text).c_str() : nullptr);
}

JNIEXPORT void JNICALL Java_com_brindel_BRKSink_brksinkInputCanceled(JNIEnv*, jclass)
{
    brksinkInputCanceled();
}

JNIEXPORT void JNICALL Java_com_brindel_BRKSink_brksinkDialogClosed(JNIEnv*, jclass, jint button)
{
    // The desktop reaches this same handler through the kAnswers table in main.cpp.
    brksinkDialogClosed(button);
}

JNIEXPORT void JNICALL Java_com_brindel_BRUMP_brumpConsentResult(JNIEnv*, jclass)
{
    // Only the event crosses over: no result comes with it as an argument.
    brumpConsentResult();
}

JNIEXPORT void JNICALL Java_com_brindel_BRUMP_brumpShowPrivacyOptionsDismissed(JNIEnv*, jclass)
{
    brumpShowPrivacyOptionsDismissed();
}

JNIEXPORT void JNICALL Java_com_brindel_BRUMP_brumpShowTOSAndAgeDismissed(JNIEnv*, jclass, jboolean ticked)
{
    // A jboolean is a whole byte, so the comparison turns 1 or any other nonzero value into true.
    brumpShowTOSAndAgeDismissed(ticked != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_brindel_BRAdMob_admobInterstitialLoaded(JNIEnv*, jclass)
{
    admobInterstitialLoaded();
}

JNIEXPORT void JNICALL Java_com_brindel_BRAdMob_admobInterstitialFailed(JNIEnv*, jclass)
{
    admobInterstitialFailed();
}

JNIEXPORT void JNICALL Java_com_brindel_BRAdMob_admobInterstitialShown(JNIEnv*, jclass)
{
    admobInterstitialShown();
}

JNIEXPORT void JNICALL Java_com_brindel_BRAdMob_admobInterstitialClosed(JNIEnv*, jclass)
{
    admobInterstitialClosed();
}

JNIEXPORT void JNICALL Java_com_brindel_BRAdMob_admobRewardedAdLoaded(JNIEnv*, jclass)
{
    admobRewardedAdLoaded();
}

JNIEXPORT void JNICALL Java_com_brindel_BRAdMob_admobRewardedAdFailed(JNIEnv*, jclass)
{
    admobRewardedAdFailed();
}

JNIEXPORT void JNICALL Java_com_brindel_BRAdMob_admobRewardedAdClosed(JNIEnv*, jclass)
{
    admobRewardedAdClosed();
}

JNIEXPORT void JNICALL Java_com_brindel_BRAdMob_admobRewardedAdRewarded(JNIEnv* env, jclass, jstring type, jint amount)
{
    // The reward and the closing of the ad come as separate calls, and nothing here ties one to
    // the other. The type's text is valid only during this call.
    admobRewardedAdRewarded(engine::FromJavaString(env, type).c_str(), amount);
}

} // extern "C"
