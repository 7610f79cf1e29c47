/*
 * Readers and writers share one class here: a reader walks a span of bytes with a single position,
 * while a writer passes its bytes to an open temporary file and keeps a running length and digest.
 * The first write step that fails sets a flag, so later writes do nothing and Close removes the
 * temporary file instead of renaming it. The free functions wrap this for callers that hold raw
 * pointers, which GameFileClose must take back.
 */
#include "framework/GameFile.h"

#include "engine/Engine.h"
#include "platform/Utilities.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace {

constexpr std::string_view kLineEnds = "\r\n";
constexpr std::string_view kBlanks = " \t\r\n";

engine::Files& Files()
{
    return engine::Get().GetFiles();
}

std::string FolderOf(const std::string& path)
{
    // "saves/a.dat" gives "saves/", and a bare name gives "." for the current folder.
    const size_t end = path.find_last_of('/');
    return end == std::string::npos ? "." : path.substr(0, end + 1);
}

bool IsLineEnd(int character)
{
    return character == '\r' || character == '\n';
}

} // namespace

// mData is a view into mOwned, so mOwned has to be declared, and thus filled, first.
GameFile::GameFile(std::vector<std::uint8_t> bytes) : mOwned(std::move(bytes)), mData(mOwned) {}

GameFile::GameFile(std::FILE* temporary, std::string path, bool replaces)
    : mFile(temporary), mPath(std::move(path)), mReplaces(replaces)
{
}

// A writer that was not closed was given up by its owner, which needs no word about it.
GameFile::~GameFile()
{
    if (mFile) {
        Files().Close(std::exchange(mFile, nullptr));
        Files().Remove(NewFilePath(mPath));
    }
}

bool GameFile::Read(void* buffer, int size, int count)
{
    // A failed read leaves the position where it was. A writer holds no data to read, so it is
    // refused here as well.
    const size_t bytes = size_t(size) * size_t(count);
    if (mFile || size < 0 || count < 0 || bytes > Rest().size())
        return false;
    std::copy_n(Rest().begin(), bytes, static_cast<std::uint8_t*>(buffer));
    mPosition += bytes;
    return true;
}

bool GameFile::ReadLine(char* buffer, int max)
{
    if (max <= 0 || eof())
        return false;
    int length = 0;
    while (length < max - 1 && !eof() && !IsLineEnd(mData[mPosition]))
        buffer[length++] = char(mData[mPosition++]);
    buffer[length] = '\0';
    // The whole run of line ends goes, so empty lines vanish: "a\n\nb" reads as "a", then "b". A
    // line too long for the buffer goes on in the next call: with max 4, "abcdef" gives "abc",
    // then "def".
    Skip(kLineEnds);
    return true;
}

bool GameFile::ReadInt(int* out)
{
    // Blanks are skipped on both sides of the number, so "12 \n-7" reads as 12, then -7. When no
    // number follows, the leading blanks stay consumed and the output is untouched.
    Skip(kBlanks);
    const size_t start = mPosition;
    if (!eof() && mData[mPosition] == '-')
        ++mPosition;
    Skip("0123456789");
    if (mPosition == start)
        return false;
    *out = ParseDecimal({reinterpret_cast<const char*>(&mData[start]), mPosition - start});
    Skip(kBlanks);
    return true;
}

int GameFile::ReadChar()
{
    // Dropping the carriage return makes "\r\n" read as one '\n'. Bytes come back signed, -128 to
    // 127, so kNoCharacter can't be mistaken for one.
    if (!eof() && mData[mPosition] == '\r')
        ++mPosition;
    return eof() ? kNoCharacter : int(static_cast<std::int8_t>(mData[mPosition++]));
}

void GameFile::Step(int bytes)
{
    // The sum is made in 64 bits, so a huge step is clamped to the start or the end instead of
    // overflowing.
    mPosition = size_t(std::clamp<std::int64_t>(std::int64_t(mPosition) + bytes, 0, DataSize()));
}

void GameFile::Skip(std::string_view characters)
{
    while (!eof() && characters.find(char(mData[mPosition])) != std::string_view::npos)
        ++mPosition;
}

bool GameFile::Write(const void* buffer, int size, int count)
{
    if (!mFile || mWriteFailed)
        return false;
    if (size < 0 || count < 0) {
        mWriteFailed = true;
        // Set by hand, because no system call failed and errno would hold no reason for it.
        mFailure = "the game asked to write a negative length";
        return false;
    }
    const std::span bytes(static_cast<const std::uint8_t*>(buffer), size_t(size) * size_t(count));
    if (!Files().Write(mFile, bytes)) {
        Fail();
        return false;
    }
    mWrittenSize += bytes.size();
    // Each digest starts from the last one, so the result doesn't depend on how the bytes were
    // split into writes.
    mWrittenDigest = Digest(bytes, mWrittenDigest);
    return true;
}

bool GameFile::Close()
{
    // A second Close repeats the first result, and a reader always succeeds.
    if (!mFile)
        return !mWriteFailed;
    const std::string temporary = NewFilePath(mPath);
    // The order matters: the bytes must be on disk before the rename, or a power cut could leave
    // the real name on an incomplete file.
    if (!mWriteFailed && !Files().Sync(mFile))
        Fail();
    // Closed even after a failure. Clearing mFile first keeps the destructor from closing the file
    // again and removing the new one.
    if (!Files().Close(std::exchange(mFile, nullptr)))
        Fail();
    if (!mWriteFailed && mReplaces && !Files().Rename(temporary, mPath))
        Fail();
    if (mWriteFailed) {
        Files().Remove(temporary);
        ReportFailedSave(mPath, mFailure);
        return false;
    }
    // The new file stands now; only a power cut could still take it back.
    if (mReplaces && !Files().SyncFolder(FolderOf(mPath)))
        std::fprintf(stderr, "ormalis: %s may not survive a power cut: %s\n", mPath.c_str(), LastSystemError().c_str());
    return true;
}

void GameFile::Fail()
{
    // Call this straight after the failing step, before another library call changes errno.
    if (!std::exchange(mWriteFailed, true))
        mFailure = LastSystemError();
}

std::string GameFile::NewFilePath(const std::string& path)
{
    // The writer and FileCommit both get the temporary name here, so they agree on it. It lies in
    // the same folder as the real file, so the rename never has to cross file systems.
    return path + ".new";
}

GameFile* GameFile::OpenWriter(const std::string& path, bool replaces)
{
    std::FILE* temporary = Files().Create(NewFilePath(path));
    if (!temporary) {
        ReportFailedSave(path, LastSystemError());
        return nullptr;
    }
    return new GameFile(temporary, path, replaces);
}

// FNV-1a: quick, and enough to tell a file that a commit wrote from any other.
std::uint64_t GameFile::Digest(std::span<const std::uint8_t> bytes, std::uint64_t digest)
{
    // The product wraps at 64 bits, as FNV intends. Commit records store these digests, so with
    // another formula a record already on disk would no longer match its files.
    constexpr std::uint64_t kPrime = 1099511628211ull;
    for (const std::uint8_t byte : bytes)
        digest = (digest ^ byte) * kPrime;
    return digest;
}

void ReportFailedSave(const std::string& path, const std::string& why)
{
    std::fprintf(stderr, "ormalis: could not save %s: %s\n", path.c_str(), why.c_str());
}

std::string LastSystemError()
{
    const int error = errno;
    return error != 0 ? std::strerror(error) : "the disk refused it";
}

GameFile* GameFileOpen(const char* path, const char* mode)
{
    if (mode[0] == 'r')
        return OpenForReading(path).release();
    // Any other mode, such as "a", opens nothing.
    return mode[0] == 'w' ? GameFile::OpenWriter(path, true) : nullptr;
}

GameFile* GameFileOpen(const char* data, int size)
{
    if (!data || size <= 0)
        return nullptr;
    // The reader borrows these bytes, so they must outlive it.
    return new GameFile(std::span(reinterpret_cast<const std::uint8_t*>(data), size_t(size)));
}

bool GameFileClose(GameFile* file)
{
    // The handle is deleted even when closing fails; null gives false.
    const std::unique_ptr<GameFile> owned(file);
    return owned && owned->Close();
}

bool GameFileCheckExists(const char* path)
{
    return Files().Exists(path);
}

int GameFileDelete(const char* path)
{
    return Files().Remove(path) ? 0 : -1;
}

char* GameFileReadString(char* buffer, int size, std::FILE* file)
{
    if (!file || size <= 0 || std::feof(file))
        return nullptr;
    int character = std::fgetc(file);
    // Line ends are skipped before the text and not after it, so a line typed at a terminal is
    // returned without waiting for the next one.
    while (IsLineEnd(character))
        character = std::fgetc(file);
    if (character == EOF)
        return nullptr;
    int length = 0;
    for (; character != EOF && !IsLineEnd(character) && length < size - 1; character = std::fgetc(file))
        buffer[length++] = char(character);
    // Puts back the line end, or the first character that didn't fit, for the next call. At the
    // end of the stream this does nothing.
    std::ungetc(character, file);
    buffer[length] = '\0';
    return buffer;
}

std::unique_ptr<GameFile> OpenForReading(const std::string& path, std::size_t largest)
{
    auto bytes = ReadWholeFile(path, largest);
    return bytes.empty() ? nullptr : std::make_unique<GameFile>(std::move(bytes));
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t largest)
{
    return Files().Read(path, largest).value_or(std::vector<std::uint8_t>{});
}

std::string SetAside(const std::string& path, std::string_view suffix)
{
    constexpr int kMostKept = 100;
    for (int number = 1; number <= kMostKept; ++number) {
        const std::string kept = path + std::string(suffix) + (number > 1 ? std::to_string(number) : "");
        // A taken name is passed over, since renaming onto it would replace a file kept earlier.
        // With ".damaged" the names run from ".damaged" through ".damaged2" to ".damaged100".
        if (!SomethingAt(kept))
            return Files().Rename(path, kept) ? kept : "";
    }
    return "";
}

bool SomethingAt(const std::string& path)
{
    std::error_code ignored;
    // A status that can't be read also counts as something there, so SetAside won't pick a name it
    // is unsure of.
    return std::filesystem::symlink_status(Files().FullPath(path), ignored).type() !=
           std::filesystem::file_type::not_found;
}

bool WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    GameFile* file = GameFileOpen(path.c_str(), "wb");
    // The result can be ignored: the file remembers a failed write, and closing it then returns
    // false.
    if (file)
        file->Write(bytes.data(), 1, int(bytes.size()));
    return GameFileClose(file);
}
