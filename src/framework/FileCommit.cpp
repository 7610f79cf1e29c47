#include "framework/FileCommit.h"

#include "engine/Engine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Far above what the game's record holds, so that a stranger's file of that name is never read whole.
constexpr std::uintmax_t kLargestRecord = 4096;
// Far above the game's largest saved file.
constexpr std::uint64_t kLargestFile = 64ull << 20;
constexpr size_t kLongestName = 63;

struct Entry {
    std::string name;
    std::uint64_t size = 0;
    std::uint64_t digest = 0;
};

engine::Files& Files()
{
    return engine::Get().GetFiles();
}

// A file of the folder itself: nothing that leads elsewhere.
bool IsPlainName(std::string_view name)
{
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    };
    return !name.empty() && name.size() <= kLongestName && name.front() != '.' && std::ranges::all_of(name, allowed);
}

bool ParseNumber(std::string_view text, std::uint64_t& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

// One line a file: its name, its length and its digest. A line that is not like that names nothing.
std::vector<Entry> ParseRecord(std::span<const std::uint8_t> bytes)
{
    std::vector<Entry> entries;
    std::string_view rest(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        const size_t first = line.find(' ');
        const size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
        if (second == std::string_view::npos)
            continue;
        Entry entry{.name = std::string(line.substr(0, first))};
        if (IsPlainName(entry.name) && ParseNumber(line.substr(first + 1, second - first - 1), entry.size) &&
            ParseNumber(line.substr(second + 1), entry.digest))
            entries.push_back(std::move(entry));
    }
    return entries;
}

std::string RecordLine(const std::string& name, const GameFile& file)
{
    return name + " " + std::to_string(file.WrittenSize()) + " " + std::to_string(file.WrittenDigest()) + "\n";
}

bool PutInPlace(const std::string& path)
{
    if (Files().Rename(GameFile::NewFilePath(path), path))
        return true;
    ReportFailedSave(path, LastSystemError());
    return false;
}

// Only the very file that the record names: any other is left where it is.
void FinishEntry(const std::string& folder, const Entry& entry)
{
    const std::string path = folder + entry.name;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(GameFile::NewFilePath(path), error);
    if (error || size != entry.size || size > kLargestFile)
        return;
    if (GameFile::Digest(ReadWholeFile(GameFile::NewFilePath(path))) == entry.digest)
        PutInPlace(path);
}

} // namespace

GameFile* FileCommit::Add(const std::string& name)
{
    GameFile* file = GameFile::OpenWriter(mFolder + name, false);
    if (!file) {
        mFailed = true;
        return nullptr;
    }
    return mFiles.emplace_back(file).get();
}

bool FileCommit::Commit()
{
    std::string record;
    bool whole = !mFailed && !mFiles.empty();
    for (const std::unique_ptr<GameFile>& file : mFiles) {
        record += RecordLine(file->Path().substr(mFolder.size()), *file);
        whole = file->Close() && whole;
    }
    const std::span recordBytes(reinterpret_cast<const std::uint8_t*>(record.data()), record.size());
    if (!whole || !WriteWholeFile(mFolder + kRecordName, recordBytes)) {
        Abandon();
        return false;
    }
    // From here on the new files count: whatever fails now, the next start finishes from the record.
    bool inPlace = true;
    for (const std::unique_ptr<GameFile>& file : mFiles)
        inPlace = PutInPlace(file->Path()) && inPlace;
    mFiles.clear();
    Files().SyncFolder(mFolder);
    if (inPlace) {
        Files().Remove(mFolder + kRecordName);
        Files().SyncFolder(mFolder);
    }
    return true;
}

void FileCommit::Abandon()
{
    for (const std::unique_ptr<GameFile>& file : mFiles)
        Files().Remove(GameFile::NewFilePath(file->Path()));
    mFiles.clear();
}

void FileCommit::Recover(const std::string& folder)
{
    const std::string recordPath = folder + kRecordName;
    std::error_code error;
    const fs::file_type type = fs::symlink_status(recordPath, error).type();
    if (type == fs::file_type::not_found)
        return;
    // Only the game writes the record, as a plain file. Anything else in its place would stop every commit for good,
    // so it goes aside, and the files stay as they are.
    if (type != fs::file_type::regular) {
        const std::string kept = SetAside(recordPath, ".damaged");
        if (kept.empty())
            std::fprintf(stderr, "ormalis: %s is not the game's own record, and can't be moved aside\n",
                         recordPath.c_str());
        else
            std::fprintf(stderr, "ormalis: %s is not the game's own record; it is kept as %s\n", recordPath.c_str(),
                         kept.c_str());
        return;
    }
    const std::uintmax_t size = fs::file_size(recordPath, error);
    if (error)
        return;
    if (size <= kLargestRecord)
        for (const Entry& entry : ParseRecord(ReadWholeFile(recordPath)))
            FinishEntry(folder, entry);
    Files().SyncFolder(folder);
    Files().Remove(recordPath);
    Files().SyncFolder(folder);
}
