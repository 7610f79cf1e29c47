/*
 * Finds one source file for each level number, bakes every level into a text record and a layout,
 * and plans a single job that hands out the finished files. The map of files runs in level order,
 * which fixes both the order of the records in data/levels.dat and the chain of digests that makes
 * the key.
 */
#include "bake/levels/LevelJobs.h"

#include "bake/core/Digest.h"
#include "bake/levels/Jewelry.h"
#include "bake/levels/LevelRules.h"
#include "level/LevelFile.h"
#include "shell/LevelRecord.h"

#include <sstream>

namespace bake {
namespace {

// The record to beat on a new profile: a tidy play with its group bonuses.
constexpr int kDefaultBestPercent = 130;

std::string Record(const LevelSource& level, int goal, int value)
{
    // The second term lies as far above the goal as the goal lies above the value, and wins once
    // the goal passes 115 % of the value. A value of 1000 with a goal of 1200 gives max(1300,
    // 1400) = 1400. The last division cuts to the hundred, so 1313 becomes 1300.
    const int best = std::max(value * kDefaultBestPercent / 100, 2 * goal - value) / 100 * 100;
    std::ostringstream out;
    const auto writeLine = [&](std::initializer_list<int> numbers) {
        // Taken by reference because the address shows which number is the last; the address of a
        // copy could not be compared with end().
        for (const int& number : numbers)
            out << number << (&number + 1 == numbers.end() ? '\n' : ' ');
    };
    out << level.number << '\n' << level.name1 << '\n' << level.name2 << '\n';
    writeLine({level.fit, goal, 0, best, 0, level.gridType, level.time});
    // The egg count becomes a mask of that many low bits: 3 gives 7, and 0 gives 0.
    writeLine({level.capacity, level.kinds, level.crownJewels, (1 << level.eggs) - 1, level.scrolls, level.amulets,
               level.coins});
    writeLine({level.enemies, level.offsetX, level.offsetY});
    writeLine({level.perchX, level.perchY, level.perchX, level.perchY, level.perchX, level.perchY});
    out << "----\n";
    return out.str();
}

std::string Outline(const Grid& jewelry)
{
    std::ostringstream out;
    // Places are relative to the jewelry's own minimum, so shifting a drawing does not make a new
    // outline. The slot's content is left out, so other gems in the same shape still count as
    // equal.
    for (const Cell& cell : jewelry.FilledCells())
        out << cell.mX - jewelry.mMinX << ',' << cell.mY - jewelry.mMinY << ',' << cell.mOrientation << ' ';
    return out.str();
}

// "07-pearl-pendant.level" is level 7.
std::map<int, Path> FindLevels(const Path& folder)
{
    std::map<int, Path> files;
    for (const Path& file : ListFiles(folder, ".level")) {
        // atoi stops at the first character after the digits and gives 0 for a name without a
        // number, which the range test then refuses.
        const int number = std::atoi(file.filename().c_str());
        if (number < 1 || number > kLevelCount || !files.emplace(number, file).second)
            throw SourceError({file}, "a level's file name starts with a number of its own, from 1 to " +
                                          std::to_string(kLevelCount));
    }
    for (int number = 1; number <= kLevelCount; ++number) {
        if (!files.contains(number))
            throw SourceError({folder}, "level " + std::to_string(number) + " is missing");
    }
    return files;
}

} // namespace

BakedLevel BakeLevel(const Path& file, int number)
{
    const LevelSource level = LevelSource::Read(file, number);
    const std::unique_ptr<Grid> jewelry = BuildJewelry(level);
    const int value = PlainValue(*jewelry);
    // Rounds down: a value of 250 at 125 % gives a goal of 312.
    const int goal = value * level.goalPercent / 100;
    CheckLevel(level, *jewelry, goal);
    const std::vector<std::uint8_t> bytes = LevelFile::Write(*jewelry);
    return {Record(level, goal, value), {bytes.begin(), bytes.end()}, Outline(*jewelry)};
}

// Levels take no time to bake, so they are baked while planning and keyed by the result. That way the key also follows
// the game's own code for geometry and value.
void PlanLevels(const Path& sources, Plan& plan)
{
    Files files;
    std::string key;
    std::map<std::string, int> outlines;
    for (const auto& entry : FindLevels(sources / "levels")) {
        plan.Attempt([&] {
            const BakedLevel level = BakeLevel(entry.second, entry.first);
            // Comes before the files are touched, so a repeated outline adds nothing to them.
            if (const auto [first, fresh] = outlines.emplace(level.outline, entry.first); !fresh)
                throw SourceError({entry.second}, "level " + std::to_string(first->second) + " has the same outline");
            files["data/levels.dat"] += level.record;
            files[LevelFile::ShippedName(entry.first)] = level.layout;
            key = Digest({key, level.record, level.layout});
        });
    }
    // Each level that passes adds one outline, so a single failure leaves the count short and no
    // job with a partial levels.dat is planned. The job keeps its own copy of the files, as the
    // local one ends with this function.
    if (outlines.size() == kLevelCount)
        plan.jobs.push_back({"levels", key, [files](const auto&) { return files; }, {}});
}

} // namespace bake
