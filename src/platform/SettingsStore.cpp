/*
 * Stores named integers as a count followed by records of fixed size. A lookup reads and parses
 * the whole file again, and a change rewrites all of it. Where a key occurs twice, reading and
 * writing both use the first record.
 */
#include "platform/SettingsStore.h"

#include "engine/Log.h"
#include "framework/Board.h"
#include "framework/ByteStream.h"
#include "framework/GameFile.h"
#include "platform/Utilities.h"

namespace {

// One record of the file: 10 bytes of key and 4 of value. Fields serves both reading and writing,
// so its order is the format.
struct Setting {
    template <typename Stream>
    void Fields(Stream& io)
    {
        io.Text(key);
        io.Int32(value);
    }
    // A longer name is cut when it is stored, so it is compared cut too.
    bool HasKey(std::string_view name) const { return name.substr(0, sizeof key - 1) == key; }

    // Nine characters and the terminating zero. Names that agree in their first nine characters
    // are one setting: "high_score_1" and "high_score_2" both become "high_scor".
    char key[10]{};
    int value = 0;
};

std::string StorePath()
{
    return FormatString("%s%s", Board::GetDataFolder(), "ud.bin");
}

// Room for many more keys than the game uses; a larger file is not one that it wrote.
constexpr std::size_t kMostSettings = 256;
// 4 bytes for the count and 256 records of 14 make 3588 bytes.
constexpr std::size_t kLargestStore = 4 + kMostSettings * 14;

std::vector<std::uint8_t> ReadStore()
{
    return ReadWholeFile(StorePath(), kLargestStore);
}

// The count is believed only as far as whole records follow it.
std::vector<Setting> Parse(std::span<const std::uint8_t> bytes)
{
    ByteReader reader(bytes);
    int count = 0;
    reader.Int32(count);
    std::vector<Setting> settings;
    // A count of 5 with two whole records behind it gives two settings; a negative count gives
    // none. The check comes before push_back, so a record that was cut short is never added.
    for (Setting setting; int(settings.size()) < count; settings.push_back(setting)) {
        setting.Fields(reader);
        if (!reader.Ok())
            break;
    }
    return settings;
}

// The pointer leads into the vector and is good only until the vector grows.
Setting* Find(std::vector<Setting>& settings, const char* key)
{
    const auto found =
        std::find_if(settings.begin(), settings.end(), [key](const Setting& s) { return s.HasKey(key); });
    return found == settings.end() ? nullptr : &*found;
}

} // namespace

int UDGetInteger(const char* key)
{
    engine::Log("DUDE!");
    const auto bytes = ReadStore();
    engine::Log("DUDE?");
    if (bytes.empty())
        return 0;
    engine::Log("FILE EXISTS?");
    const auto settings = Parse(bytes);
    engine::Log("read count %d", int(settings.size()));
    int value = 0;
    for (const Setting& setting : settings) {
        engine::Log("key = %s, value = %d", setting.key, setting.value);
        if (setting.HasKey(key)) {
            value = setting.value;
            engine::Log("value = %d", value);
            break;
        }
    }
    engine::Log("CLOSING FILE");
    engine::Log("DONE WITH THAT");
    return value;
}

bool UDKeyExists(const char* key)
{
    auto settings = Parse(ReadStore());
    return Find(settings, key) != nullptr;
}

bool UDSetInteger(const char* key, int value, bool)
{
    auto settings = Parse(ReadStore());
    Setting* target = Find(settings, key);
    if (!target) {
        // Find's null is replaced by the new element's address. Nothing is added after this, so
        // the pointer holds until the value is set.
        target = &settings.emplace_back();
        CopyText(target->key, key);
    }
    target->value = value;

    ByteWriter writer;
    writer.Int32(settings.size());
    for (Setting& setting : settings)
        setting.Fields(writer);
    return WriteWholeFile(StorePath(), writer.Bytes());
}
