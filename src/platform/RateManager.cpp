/*
 * Counts start-ups, days and play time, and compares them with the threshold of the current step
 * to tell when a rating may be asked for. An answer moves the step on, and all but a rating also
 * restart the counting. The counters live in memory after LoadData, which most entry points call
 * first, and SaveData writes them back.
 */
#include "platform/RateManager.h"

#include "engine/Log.h"
#include "framework/Board.h"
#include "framework/ByteStream.h"
#include "framework/GameFile.h"
#include "platform/DeviceBridge.h"
#include "platform/Utilities.h"

#include <climits>
#include <utility>

namespace {

struct Counters {
    template <typename Stream>
    void Fields(Stream& io)
    {
        // Reading and writing share this list, so its order is the file's layout. A new field also
        // changes the size given in LoadData.
        for (int* field : {&step, &startUps, &days, &playSeconds, &lastDate})
            io.Int32(*field);
    }

    int step = RATE_STEP_FIRST;
    int startUps = 0;
    int days = 0;
    int playSeconds = 0;
    int lastDate = 0;
};

// What must have gathered since the last answer.
struct Threshold {
    int startUps;
    int days;
    int playSeconds;
};
// Indexed by step, with no row for RATE_STEP_NEVER. Play time is in seconds: the first row asks
// for 3 start-ups, 2 days and 30 minutes.
constexpr std::array<Threshold, RATE_STEP_NEVER> kSchedule{{
    {3, 2, 1800},    // RATE_STEP_FIRST
    {3, 3, 2700},    // RATE_STEP_SECOND
    {3, 3, 2700},    // RATE_STEP_REPEAT
    {20, 14, 18000}, // RATE_STEP_LAST
}};

Counters sCounters;
bool sLoaded = false;
char sStoreLink[256]{};

std::string FilePath()
{
    return FormatString("%s%s", Board::GetDataFolder(), "rd.bin");
}

// The file may hold any number.
int OneMore(int count)
{
    return count < INT_MAX ? count + 1 : count;
}

void RestartCountingAt(int step)
{
    // The last date is kept, or the next Update would count today a second time.
    sCounters = {.step = step, .lastDate = sCounters.lastDate};
    RateManager::SaveData();
}

} // namespace

void RateManager::LoadData()
{
    if (std::exchange(sLoaded, true))
        return;
    constexpr std::size_t kFileSize = 5 * 4;
    const auto bytes = ReadWholeFile(FilePath(), kFileSize);
    ByteReader reader(bytes);
    sCounters = {};
    sCounters.Fields(reader);
    sCounters.startUps = OneMore(sCounters.startUps);
    // Without a file nothing is written yet; the first start-up is kept in memory until another
    // call saves.
    if (!bytes.empty())
        SaveData();
}

void RateManager::SaveData()
{
    // Before loading, the counters are not the file's, and saving would overwrite its contents.
    if (!sLoaded)
        return;
    ByteWriter writer;
    sCounters.Fields(writer);
    WriteWholeFile(FilePath(), writer.Bytes());
}

void RateManager::Unload()
{
    sLoaded = false;
}

void RateManager::Update()
{
    const int today = Board::GetDate();
    LoadData();
    // Any change of date counts as a day, even a step back. With a new file the last date is 0, so
    // the first Update makes it one day.
    if (std::exchange(sCounters.lastDate, today) != today)
        sCounters.days = OneMore(sCounters.days);
    SaveData();
}

void RateManager::IncPlayTime()
{
    // Changes memory only; the seconds reach the file with the next save.
    sCounters.playSeconds = OneMore(sCounters.playSeconds);
}

bool RateManager::TimeForDialog()
{
    LoadData();
    // The cast also turns a negative step from the file into a huge number, so it can't index the
    // table.
    if (size_t(sCounters.step) >= kSchedule.size())
        return false;
    const Threshold& needed = kSchedule[size_t(sCounters.step)];
    return sCounters.startUps >= needed.startUps && sCounters.days >= needed.days &&
           sCounters.playSeconds >= needed.playSeconds;
}

bool RateManager::ShouldHaveNoButton()
{
    LoadData();
    return sCounters.step > RATE_STEP_SECOND;
}

bool RateManager::CustomDialogAllowed()
{
    LoadData();
    return true;
}

void RateManager::ShowNativeDialog(const char* title, const char* message, const char* storeUrl, bool withNoButton)
{
    LoadData();
    // Copied because the link is needed only when the dialog closes.
    CopyText(sStoreLink, storeUrl);
    ShowDialog(NativeRateDialogClosed, title, message, "Rate it", withNoButton ? "No thanks" : nullptr, "Not now");
}

void RateManager::NativeRateDialogClosed(int button)
{
    if (button == NATIVE_DIALOG_FIRST) {
        Board::OpenURL(sStoreLink);
        DidRate();
    } else if (button == NATIVE_DIALOG_SECOND) {
        DontRate();
    } else {
        RateLater();
    }
}

void RateManager::DidRate()
{
    LoadData();
    sCounters.step = RATE_STEP_NEVER;
    SaveData();
}

void RateManager::DontRate()
{
    LoadData();
    // Passes through the steps one by one, so a refusal at RATE_STEP_LAST ends in RATE_STEP_NEVER.
    RestartCountingAt(OneMore(sCounters.step));
}

void RateManager::RateLater()
{
    LoadData();
    // The first delay leads to RATE_STEP_SECOND; later ones lead to RATE_STEP_REPEAT, even from
    // RATE_STEP_LAST.
    RestartCountingAt(sCounters.step <= RATE_STEP_FIRST ? sCounters.step + 1 : RATE_STEP_REPEAT);
}

void RateManager::DebugPrintCounters()
{
    LoadData();
    engine::Log("RateManager: step = %d startups %d  days = %d playtime = %d min", sCounters.step, sCounters.startUps,
                sCounters.days, sCounters.playSeconds / 60);
}

void RateManager::DebugMaximizeCounters()
{
    sCounters.startUps = 1000;
    sCounters.days = 1000;
    sCounters.playSeconds = 1'000'000;
}
