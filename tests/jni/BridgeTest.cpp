// Runs inside a real Java VM: every method that the game looks up, and every function that it exports.
#include "engine/jni/JniBridge.h"
#include "framework/BoardScene.h"
#include "platform/AdManager.h"
#include "platform/DeviceBridge.h"
#include "platform/JavaClass.h"
#include "platform/UMPManager.h"
#include "support/HeadlessEngine.h"

#include <gmock/gmock.h>

namespace {

constexpr JavaClass kSink("com/brindel/BRKSink");
constexpr JavaClass kAds("com/brindel/BRAdMob");

// Set by runTests before the first fixture is built, since the fixture hands it to its bridge.
JNIEnv* sEnv = nullptr;
std::string sHeard;

// Stands in for a screen that asked for text. The using declaration keeps the other InputEnded
// overloads visible beside the override, and a null text means that the player cancelled.
struct Listener : Board {
    using Board::InputEnded;
    void InputEnded(int, const char* text) override { sHeard = text ? text : "cancelled"; }
};

class JavaBridge : public testing::Test, public HeadlessEngine {
public:
    // Members are initialised before this body runs, so the bridge is ready when the scene starts.
    JavaBridge() { RunScene(std::make_unique<BoardScene>()); }
    engine::Java& GetJava() override { return mBridge; }

    // Fetches the calls that the Java side has noted since the last time, so a test can check one
    // step after another. Text that cannot be fetched counts as empty.
    static std::string Calls() { return JavaClass("com/brindel/BridgeCheck").AskText("takeCalls").value_or(""); }

private:
    engine::JniBridge mBridge{sEnv};
};

TEST_F(JavaBridge, ReachesEveryDeviceService)
{
    InitKSink();
    PauseKSink();
    ResumeKSink();
    Share("subject", "\U0001F48E");
    EMail("a", "b", "c");
    // 128142 is U+1F48E in decimal: the gem arrives in Java as one whole character.
    EXPECT_EQ(Calls(), "BRKSink.init[]pause[]resume[]share[subject, 128142]eMail[a, b, c]");

    char digest[32];
    GetMD5Hash(digest, "this");
    EXPECT_STREQ(digest, "digest of this");
    EXPECT_TRUE(isTablet() && HasConnection());
    EXPECT_STREQ(Board::GetUniqueID(), "device-7");
    EXPECT_STREQ(Board::GetCountryCode(), "fr");
    EXPECT_STREQ(Board::GetLanguageCode(), "fr");
    EXPECT_STREQ(GetOSVersion(), "14");
}

TEST_F(JavaBridge, CarriesQuestionsAndAnswers)
{
    Board::SetBoard(new Listener, true);
    // The first answer holds a character above U+FFFF, which the modified UTF-8 of JNI writes
    // differently from standard UTF-8, so a plain copy of the bytes would not match.
    for (const auto& [answer, heard] : {std::pair{"answerText", "Zoë\U0001F48E"}, {"answerCancel", "cancelled"}}) {
        ShowInputDialog(Board::GetTopBoard(), 0, "Name", "Robin");
        // Plays the part of the player. The dialog has to be open first, as the answer goes to the
        // board that asked.
        kSink.Call(answer, "()V");
        EXPECT_EQ(Calls(), "showInputDialog[Name, Robin]");
        EXPECT_EQ(sHeard, heard);
    }
    ShowDialog([](int button) { sHeard = std::to_string(button); }, "T", "M", "1", nullptr, "3");
    kSink.Call("answerDialog", "()V");
    EXPECT_EQ(Calls(), "showDialog[T, M, 1, null, 3, false]");
    EXPECT_EQ(sHeard, "2");
}

TEST_F(JavaBridge, ReachesTheConsentClass)
{
    UMPManager::Init();
    UMPManager::ShowTOSAndAgeDialog("T", "M", "C", "U");
    UMPManager::RequestConsent(true);
    UMPManager::ShowPrivacyOptions();
    UMPManager::ResetConsentInformation();
    EXPECT_EQ(Calls(), "BRUMP.init[]showTOSAndAgeDialog[T, M, C, U]possiblyRequestConsent[true]showPrivacyOptions[]"
                       "resetConsentInformation[]");
    EXPECT_EQ(UMPManager::Age(), AGE_16_OR_OLDER);
    EXPECT_TRUE(UMPManager::ConsentRequestFinished() && !UMPManager::PrivacyOptionsShowing());
    EXPECT_TRUE(UMPManager::MayRequestAds() && UMPManager::ShouldShowPrivacyButton() &&
                UMPManager::ConsentNotRequired());
}

TEST_F(JavaBridge, ReachesTheAdClass)
{
    AdManager::Init("app");
    AdManager::StartLoadInterstitial("unit");
    // Reports a finished load as the ad library would. Such reports go towards the game and so do
    // not appear in Calls.
    kAds.Call("admobInterstitialLoaded", "()V");
    AdManager::InvalidateInterstitial();
    kAds.Call("admobInterstitialLoaded", "()V");
    AdManager::ShowInterstitial();
    AdManager::StartLoadRewardedAd("reward");
    kAds.Call("admobRewardedAdLoaded", "()V");
    AdManager::InvalidateRewardedAd();
    AdManager::InitBanner("banner", false);
    AdManager::ShowBanner();
    AdManager::HideBanner();
    AdManager::SetNPA(true);
    EXPECT_EQ(Calls(), "admobInit[app]admobLoadInterstitial[unit]admobInvalidateInterstitial[]admobShowInterstitial[]"
                       "admobLoadRewardedAd[reward]admobInvalidateRewardedAd[]admobInitBanner[banner, 1]"
                       "admobShowBanner[]admobHideBanner[]admobSetNPA[true]");
    EXPECT_EQ(
        std::tuple(AdManager::BannerStatus(), AdManager::BannerWidth(), AdManager::BannerHeight(), AdManager::NPA()),
        std::tuple(3, 320, 50, true));

    for (const char* answer : {"admobInterstitialShown", "admobInterstitialClosed", "admobInterstitialFailed",
                               "admobRewardedAdFailed", "admobRewardedAdClosed"}) {
        EXPECT_TRUE(kAds.Call(answer, "()V")) << answer;
        EXPECT_EQ(LogCount(answer), 1) << answer;
    }
    // The reward is expected within this call, since sHeard is compared right after it.
    AdManager::ShowRewardedAd([](bool, const char* type, int amount) { sHeard = type + std::to_string(amount); });
    EXPECT_EQ(sHeard, "coins25");
}

TEST_F(JavaBridge, LeavesNoExceptionPendingAndNoReferenceBehind)
{
    // Local references are normally freed when a native method returns to Java, and runTests does
    // not return between rounds, so leftovers would pile up. The last call of a round must succeed
    // right after three failures, which a pending exception would prevent.
    for (int i = 0; i < 100; ++i) {
        ASSERT_FALSE(JavaClass("com/brindel/Missing").Call("init", "()V"));
        ASSERT_FALSE(kSink.Call("missing", "()V"));
        ASSERT_FALSE(kSink.Call("throwing", "()V"));
        ASSERT_TRUE(kSink.AskText("osVersion"));
    }
    EXPECT_FALSE(sEnv->ExceptionCheck());
}

} // namespace

// The name must match the Java class and method, or the VM will not find it. The tests run inside
// this call and on its thread, where env is valid. The result is 0 when all of them pass.
extern "C" JNIEXPORT jint JNICALL Java_com_brindel_BridgeCheck_runTests(JNIEnv* env, jclass)
{
    sEnv = env;
    testing::InitGoogleTest();
    return RUN_ALL_TESTS();
}
