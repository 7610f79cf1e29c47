/*
 * Reads a level file line by line into a LevelSource, where the first word of a line picks the
 * setting. Plain numbers and word lists are driven by tables that hold a pointer to the field they
 * fill, while names, points and the lattice have readers of their own. Once the layout line has
 * been read, every further line is kept as a row of the drawing, so settings have to come before
 * it.
 */
#include "bake/levels/LevelSource.h"

#include <algorithm>
#include <span>

namespace bake {
namespace {

constexpr std::size_t kLongestNameLine = 63;

// In the order of their bits.
constexpr std::string_view kKinds[] = {"gold",    "amethyst", "emerald", "sapphire", "ruby", "moonstone",
                                       "diamond", "opal",     "picture", "pearl",    "crown"};
constexpr std::string_view kScrolls[] = {"filler", "carver",     "polisher",      "lucky",
                                         "time",   "golden-eye", "magic-polisher"};
constexpr std::string_view kEnemies[] = {"thief", "witch", "dragon"};

// Both bounds are allowed values. A setting that is left out skips this test and keeps the field's
// default of 0, even where least is higher, as for time.
struct NumberSetting {
    std::string_view name;
    int LevelSource::*field;
    int least;
    int most;
};
constexpr NumberSetting kNumbers[] = {
    {"fit", &LevelSource::fit, 0, 100},           {"goal", &LevelSource::goalPercent, 1, 500},
    {"time", &LevelSource::time, 60, 2000},       {"capacity", &LevelSource::capacity, 100, 10000},
    {"crowns", &LevelSource::crownJewels, 0, 30}, {"eggs", &LevelSource::eggs, 0, 5},
    {"coins", &LevelSource::coins, 0, 1},
};

struct MaskSetting {
    std::string_view name;
    int LevelSource::*field;
    std::span<const std::string_view> words;
};
// Amulets and enemies share one word list, so the same bit means the same enemy in both masks.
constexpr MaskSetting kMasks[] = {
    {"kinds", &LevelSource::kinds, kKinds},
    {"scrolls", &LevelSource::scrolls, kScrolls},
    {"amulets", &LevelSource::amulets, kEnemies},
    {"enemies", &LevelSource::enemies, kEnemies},
};

void ExpectValues(const SourceLine& line, std::size_t count)
{
    // The first word is the setting's own name, hence one more than the count.
    if (line.words.size() != count + 1)
        line.Fail(line.words[0] + " takes " + std::to_string(count) + (count == 1 ? " value" : " values"));
}

int ReadNumber(const SourceLine& line, const NumberSetting& setting)
{
    ExpectValues(line, 1);
    const int value = line.Integer(line.words[1]);
    if (value < setting.least || value > setting.most)
        line.Fail(line.words[0] + " must be from " + std::to_string(setting.least) + " to " +
                  std::to_string(setting.most));
    return value;
}

// A word's position in the list is its bit, so reordering a list changes the meaning of the masks.
// "kinds gold emerald pearl" gives 1 + 4 + 512 = 517. A repeated word changes nothing, and a line
// without words gives 0.
int ReadMask(const SourceLine& line, std::span<const std::string_view> known)
{
    int mask = 0;
    for (const std::string& word : std::span(line.words).subspan(1)) {
        const auto found = std::find(known.begin(), known.end(), word);
        if (found == known.end())
            line.Fail("'" + word + "' is not one of the " + line.words[0]);
        mask |= 1 << (found - known.begin());
    }
    return mask;
}

void ReadPoint(const SourceLine& line, int& x, int& y)
{
    ExpectValues(line, 2);
    x = line.Integer(line.words[1]);
    y = line.Integer(line.words[2]);
}

void ReadName(const SourceLine& line, LevelSource& level)
{
    // Words go to the first line until a "/" that stands alone, and to the second from there on:
    // "Old / Pearl Ring" gives "Old" and "Pearl Ring". The second line may stay empty.
    std::string* part = &level.name1;
    for (const std::string& word : std::span(line.words).subspan(1)) {
        if (word == "/")
            part = &level.name2;
        else
            *part += (part->empty() ? "" : " ") + word;
    }
    if (level.name1.empty() || std::max(level.name1.size(), level.name2.size()) > kLongestNameLine)
        line.Fail("a name needs a first line, and has at most 63 characters in each");
}

int ReadLattice(const SourceLine& line)
{
    ExpectValues(line, 1);
    if (line.words[1] != "triangles" && line.words[1] != "kites")
        line.Fail("the lattice is triangles or kites");
    // Gives 0 for triangles and 1 for kites, the number that is kept as gridType.
    return line.words[1] == "kites";
}

void ReadSetting(const SourceLine& line, LevelSource& level)
{
    const std::string& name = line.words[0];
    const auto isNamed = [&](const auto& setting) { return setting.name == name; };
    // The tables are searched first, and a search that reaches the end of its table falls through
    // to the next branch. A new number or word list therefore needs only a new table row.
    if (const auto* number = std::ranges::find_if(kNumbers, isNamed); number != std::end(kNumbers))
        level.*number->field = ReadNumber(line, *number);
    else if (const auto* mask = std::ranges::find_if(kMasks, isNamed); mask != std::end(kMasks))
        level.*mask->field = ReadMask(line, mask->words);
    else if (name == "name")
        ReadName(line, level);
    else if (name == "layout")
        level.gridType = ReadLattice(line);
    else if (name == "offset")
        ReadPoint(line, level.offsetX, level.offsetY);
    else if (name == "perch")
        ReadPoint(line, level.perchX, level.perchY);
    else
        line.Fail("unknown setting '" + name + "'");
}

} // namespace

LevelSource LevelSource::Read(const Path& file, int number)
{
    LevelSource level;
    level.file = file;
    level.number = number;
    for (const SourceLine& line : ReadSourceLines(file)) {
        // The layout line itself still takes the branch below, because its name is not in places
        // until then; its value is the lattice.
        if (level.places.contains("layout"))
            level.rows.push_back(line);
        else if (level.places.emplace(line.words[0], line.place).second)
            ReadSetting(line, level);
        else
            line.Fail(line.words[0] + " is set twice");
    }
    // These have no usable default. The other settings may be left out and then stay 0.
    for (const std::string required : {"name", "fit", "goal", "capacity", "kinds", "layout"}) {
        if (!level.places.contains(required))
            throw SourceError({file}, required + " is missing");
    }
    return level;
}

Place LevelSource::PlaceOf(const std::string& setting) const
{
    const auto found = places.find(setting);
    return found == places.end() ? Place{file} : found->second;
}

} // namespace bake
