// Board's statics about the device: folders, identifiers, country, clock and network.
#include "framework/Board.h"
#include "framework/GameFile.h"
#include "platform/DeviceBridge.h"
#include "platform/Downloads.h"
#include "platform/Utilities.h"

#include <ctime>

namespace {

// Holds plain text whatever its extension: SaveID writes the two identifiers into it, one per
// line. The data folder must be set before the identifiers are loaded or saved.
std::string IdFilePath()
{
    return FormatString("%sdot.gif", Board::GetDataFolder());
}

// A file that ends early repeats its last line.
bool LoadId(std::span<char> id, int lineNumber, const char* fallback)
{
    // Two identifiers of at most 63 characters, with room for line ends of any kind.
    constexpr std::size_t kLargestIdFile = 256;
    const auto file = OpenForReading(IdFilePath(), kLargestIdFile);
    // True means that there was no file and the fallback was taken; false means that the
    // identifier came from the file.
    if (!file) {
        CopyText(id, fallback);
        return true;
    }
    char line[64]{};
    // Each read replaces the line before, so the last one read is the one wanted.
    for (int i = 0; i < lineNumber; ++i)
        file->ReadLine(line, sizeof line);
    std::string_view rest = line;
    CopyText(id, TakeWord(rest));
    return false;
}

// The clock counts milliseconds and time_t whole seconds, so the fraction is dropped.
std::tm LocalTime()
{
    const auto seconds = std::time_t(Board::GetGlobalTimeMS() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

// Territories without a flag of their own count as the country that they belong to.
constexpr std::pair<std::string_view, const char*> kTerritories[]{
    {"bv", "no"}, {"sj", "no"}, {"gf", "fr"}, {"gp", "fr"}, {"pm", "fr"},
    {"re", "fr"}, {"hm", "au"}, {"io", "gb"}, {"um", "us"},
};

} // namespace

void Board::SetDataFolder(const char* folder)
{
    sDataFolder = folder;
}

void Board::SetResourceFolder(const char* folder)
{
    sResourceFolder = folder;
    sCleanResourceFolder = folder;
}

void Board::SetCacheFolder(const char* folder)
{
    sCacheFolder = folder;
}

bool Board::SetDeviceID(const char* id)
{
    return LoadId(sDeviceID, 1, id);
}

bool Board::SetUniqueID(const char* id)
{
    return LoadId(sUniqueID, 2, id);
}

void Board::SaveID()
{
    const std::string text = FormatString("%s\n%s\n", sDeviceID, sUniqueID);
    WriteWholeFile(IdFilePath(), std::vector<std::uint8_t>(text.begin(), text.end()));
}

void Board::SetCountryCode(const char* code)
{
    // Only the first two characters count. The table is in lower case and compared exactly, so
    // "gp" becomes "fr". No country on its right side is also a territory on its left, so one pass
    // is enough.
    CopyText(sCountryCode, std::string_view(code).substr(0, 2));
    for (const auto& [territory, country] : kTerritories) {
        if (territory == sCountryCode)
            CopyText(sCountryCode, country);
    }
}

void Board::SetLanguageCode(const char* code)
{
    CopyText(sLanguageCode, code);
}

int Board::GetDate()
{
    const std::tm now = LocalTime();
    // tm_year counts from 1900 and tm_mon from 0: 5 March 2024 gives 20240305, so later dates
    // compare as larger numbers.
    return (now.tm_year + 1900) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
}

int Board::GetHMS()
{
    const std::tm now = LocalTime();
    // 09:05:07 gives 90507, without a leading zero.
    return now.tm_hour * 10000 + now.tm_min * 100 + now.tm_sec;
}

void Board::GetHMSSeparate(int* hour, int* minute, int* second)
{
    // All three values come from one reading of the clock, so they can't straddle a change of
    // minute.
    const std::tm now = LocalTime();
    *hour = now.tm_hour;
    *minute = now.tm_min;
    *second = now.tm_sec;
}

std::int64_t Board::GetGlobalTimeMS()
{
    return GetGlobalTimeMS_();
}

void Board::OpenURL(const char* url)
{
    OpenURL_(url);
}

void Board::MD5(std::span<char> out, const char* text)
{
    GetMD5Hash(out, text);
}

bool Board::SendHTTP(const char* url, const char* query)
{
    return SendHTTP_(url, query);
}

bool Board::SendBetaDataHTTP(const char* url)
{
    // Without a connection nothing is sent and the result is false.
    return HasConnection() && SendBetaDataHTTP_(url);
}
