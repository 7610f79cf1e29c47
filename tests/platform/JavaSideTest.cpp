// The device bridge, the consent flow, the ads and the rating prompt, each with and without a Java side.
#include "framework/BoardScene.h"
#include "framework/ByteStream.h"
#include "framework/GameFile.h"
#include "platform/AdManager.h"
#include "platform/DeviceBridge.h"
#include "platform/FullscreenAdBoard.h"
#include "platform/NewConsentBoard.h"
#include "platform/RateManager.h"
#include "platform/SettingsStore.h"
#include "platform/UMPManager.h"
#include "support/HeadlessEngine.h"

#include <climits>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kDay = 86'400 * kSecond;

struct Asker : Board {
    using Board::InputEnded;
    void InputEnded(int id, const char* text) override
    {
        heard.push_back(std::to_string(id) + (text ? text : " cancelled"));
        if (id == 1)
            ShowInputDialog(this, 2, "Again?", "");
    }
    void Popped(int code) override { heard.push_back("popped " + std::to_string(code)); }

    std::vector<std::string> heard;
};

class JavaSide : public testing::Test, public HeadlessEngine {
protected:
    JavaSide()
    {
        RunScene(std::make_unique<BoardScene>());
        Board::SetBoard(mBelow, true);
    }
    // The managers keep what they learnt for the life of the process, and each test starts a new one.
    ~JavaSide() override
    {
        UMPManager::Reset();
        AdManager::Reset();
        RateManager::Unload();
        ResetDeviceBridge();
    }

    template <typename Popup, typename... Arguments>
    void Open(Arguments... arguments)
    {
        Board::PushBoard();
        Board::SetBoard(new Popup(arguments...), false);
    }
    bool IsBack()
    {
        return RunUntil([&] { return Board::GetTopBoard() == mBelow; }, 10);
    }
    void Wait(std::int64_t ms)
    {
        AdvanceClock(ms);
        Frame(0);
    }

    void StartAds()
    {
        AdManager::Init("app");
        AdManager::StartLoadInterstitial("unit");
    }

    void StoreRatingCounters(std::initializer_list<int> counters)
    {
        ByteWriter writer;
        for (const int counter : counters)
            writer.Int32(counter);
        WriteWholeFile(mFiles.WritableFolder() + "rd.bin", writer.Bytes());
    }
    std::array<int, 5> StoredRatingCounters()
    {
        const auto bytes = ReadWholeFile(mFiles.WritableFolder() + "rd.bin");
        ByteReader reader(bytes);
        std::array<int, 5> counters{};
        for (int& counter : counters)
            reader.Int32(counter);
        return counters;
    }

    Asker* mBelow = new Asker;
};

TEST_F(JavaSide, AHandlerMayAskAgainAndADeletedBoardHearsNothing)
{
    ShowInputDialog(mBelow, 1, "Name?", "");
    brksinkInputSuccess("a");
    brksinkInputSuccess("b");
    brksinkInputSuccess("nobody asked");
    EXPECT_THAT(mBelow->heard, ElementsAre("1a", "2b"));

    Open<Asker>();
    ShowInputDialog(Board::GetTopBoard(), 1, "Name?", "");
    Board::SilentPopBoard(true);
    Frame();
    brksinkInputSuccess("late");
    EXPECT_EQ(mJava.Count("showInputDialog"), 3);
}

TEST_F(JavaSide, WithoutItQuestionsAreCancelledAtOnce)
{
    mJava.mPresent = false;
    ShowInputDialog(mBelow, 3, "Name?", "");
    EXPECT_THAT(mBelow->heard, ElementsAre("3 cancelled"));
    EXPECT_STREQ(GetOSVersion(), "");

    mJava.mPresent = true;
    mJava.mResults["osVersion"] = std::string(500, 'v');
    EXPECT_EQ(GetOSVersion(), std::string(63, 'v'));
}

TEST(Flags, AnUnknownCountryCountsAsTheDefault)
{
    EXPECT_EQ(FlagIndexFromCC("de"), 55);
    EXPECT_EQ(FlagIndexFromCC("xx"), 224);
    EXPECT_STREQ(CCFromFlagIndex(240), "zw");
    EXPECT_STREQ(CCFromFlagIndex(241), "us");
}

TEST_F(JavaSide, TheFirstStartAsksForTermsThenConsentThenStartsAds)
{
    mJava.mResults["mayRequestAds"] = true;
    UMPManager::Init();
    Open<NewConsentBoard>();
    EXPECT_FALSE(IsBack());
    EXPECT_EQ(mJava.Count("possiblyRequestConsent"), 0);

    brumpShowTOSAndAgeDismissed(false);
    EXPECT_FALSE(IsBack());
    EXPECT_EQ(UDGetInteger("tos_age"), AGE_UNDER_16);
    EXPECT_THAT(mJava.Last("possiblyRequestConsent")->arguments, ElementsAre(true));

    brumpConsentResult();
    EXPECT_TRUE(IsBack());
    EXPECT_TRUE(mBelow->heard.empty());
    EXPECT_TRUE(AdManager::IsInitialized());
}

TEST_F(JavaSide, ALaterStartSkipsTheTermsAndARefusalKeepsAdsOff)
{
    UDSetInteger("tos_age", AGE_16_OR_OLDER);
    mJava.mAnswers["possiblyRequestConsent"] = brumpConsentResult;
    UMPManager::Init();
    Open<NewConsentBoard>();
    EXPECT_TRUE(IsBack());
    EXPECT_EQ(mJava.Count("showTOSAndAgeDialog"), 0);
    EXPECT_THAT(mJava.Last("possiblyRequestConsent")->arguments, ElementsAre(false));
    EXPECT_FALSE(AdManager::IsInitialized());
}

TEST_F(JavaSide, ConsentThatCannotBeAskedEndsWithAdsOffAndNoAgeStored)
{
    mJava.mMissing = {"showTOSAndAgeDialog", "possiblyRequestConsent"};
    mJava.mResults["mayRequestAds"] = true;
    for (const bool laterStart : {false, true}) {
        UMPManager::Init();
        Open<NewConsentBoard>();
        EXPECT_TRUE(IsBack());
        EXPECT_FALSE(AdManager::IsInitialized());
        EXPECT_EQ(UDKeyExists("tos_age"), laterStart);
        UDSetInteger("tos_age", AGE_16_OR_OLDER);
    }
}

TEST_F(JavaSide, AFailedAdIsRetriedAndAStaleOneReplaced)
{
    StartAds();
    admobInterstitialFailed();
    Wait(30 * kSecond);
    EXPECT_EQ(AdManager::InterstitialStatus(), AD_STATUS_IDLE);
    Wait(kSecond);
    EXPECT_EQ(AdManager::InterstitialStatus(), AD_STATUS_LOADING);

    admobInterstitialLoaded();
    Wait(3600 * kSecond);
    EXPECT_EQ(AdManager::InterstitialStatus(), AD_STATUS_READY);
    Wait(kSecond);
    EXPECT_EQ(mJava.Count("admobInvalidateInterstitial"), 1);
    EXPECT_EQ(mJava.Count("admobLoadInterstitial"), 3);
    EXPECT_THAT(mJava.Last("admobLoadInterstitial")->arguments, ElementsAre(std::string("unit")));
}

TEST_F(JavaSide, TheAdBoardStaysUntilTheAdCloses)
{
    StartAds();
    admobInterstitialLoaded();
    Open<FullscreenAdBoard>(7);
    EXPECT_FALSE(IsBack());
    admobInterstitialClosed();
    EXPECT_TRUE(IsBack());
    EXPECT_THAT(mBelow->heard, ElementsAre("popped 7"));
    Wait(kDay);
    EXPECT_EQ(mJava.Count("admobLoadInterstitial"), 1);
}

TEST_F(JavaSide, AnAdThatCannotBeLoadedOrShownHoldsNothingUp)
{
    mJava.mPresent = false;
    StartAds();
    EXPECT_EQ(AdManager::InterstitialStatus(), AD_STATUS_IDLE);

    mJava.mPresent = true;
    StartAds();
    admobInterstitialLoaded();
    mJava.mPresent = false;
    Open<FullscreenAdBoard>(0);
    EXPECT_TRUE(IsBack());
}

TEST_F(JavaSide, TheRatingPromptComesAfterEnoughStartsDaysAndPlay)
{
    StoreRatingCounters({RATE_STEP_FIRST, 2, 0, 1799, 0});
    RateManager::Update();
    RateManager::Update();
    RateManager::IncPlayTime();
    EXPECT_FALSE(RateManager::TimeForDialog());
    AdvanceClock(kDay);
    RateManager::Update();
    EXPECT_TRUE(RateManager::TimeForDialog());
    EXPECT_THAT(StoredRatingCounters(), ElementsAre(RATE_STEP_FIRST, 3, 2, 1800, Board::GetDate()));
}

TEST_F(JavaSide, RatingAnswersMoveThroughTheSchedule)
{
    constexpr int kRate = 1, kNoThanks = 2, kNotNow = 3;
    const std::pair<int, int> answersAndSteps[]{{kNotNow, RATE_STEP_SECOND}, {kNotNow, RATE_STEP_REPEAT},
                                                {kNotNow, RATE_STEP_REPEAT}, {kNoThanks, RATE_STEP_LAST},
                                                {kNotNow, RATE_STEP_REPEAT}, {kRate, RATE_STEP_NEVER}};
    RateManager::Update();
    for (const auto& [answer, step] : answersAndSteps) {
        RateManager::DebugMaximizeCounters();
        EXPECT_TRUE(RateManager::TimeForDialog());
        RateManager::ShowNativeDialog("T", "M", "store", RateManager::ShouldHaveNoButton());
        brksinkDialogClosed(answer);
        EXPECT_EQ(StoredRatingCounters()[0], step);
        EXPECT_FALSE(RateManager::TimeForDialog());
    }
    EXPECT_THAT(mOpenedUrls, ElementsAre("store"));
}

TEST_F(JavaSide, DamagedRatingCountersDoNotOverflowAndNoDialogMeansNotNow)
{
    StoreRatingCounters({RATE_STEP_FIRST, INT_MAX, INT_MAX, INT_MAX, 0});
    RateManager::Update();
    RateManager::IncPlayTime();
    EXPECT_TRUE(RateManager::TimeForDialog());

    mJava.mPresent = false;
    RateManager::ShowNativeDialog("T", "M", "store", false);
    EXPECT_THAT(StoredRatingCounters(), ElementsAre(RATE_STEP_SECOND, 0, 0, 0, Board::GetDate()));
}

} // namespace
