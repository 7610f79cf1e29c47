// The game's one way to files. A relative path names a shipped asset.
//
// A reader holds the whole file in memory. A writer fills a temporary file, which replaces the real one on closing,
// and only if every byte reached the disk: neither a crash nor a full disk can cost the old file. The folder is synced
// after the replacement, so that a save reported as done survives a power cut. A save that fails says so in one line
// on standard error, which file and why; the player is told nothing.
#pragma once

#include "engine/Files.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class GameFile {
public:
    static constexpr int kNoCharacter = -1024;

    explicit GameFile(std::vector<std::uint8_t> bytes);
    explicit GameFile(std::span<const std::uint8_t> borrowed) : mData(borrowed) {}
    // With `replaces` false the new file stays beside the old one on closing, for a FileCommit to put in place.
    GameFile(std::FILE* temporary, std::string path, bool replaces = true);
    GameFile(const GameFile&) = delete;
    GameFile& operator=(const GameFile&) = delete;
    // A writer that was not closed leaves the old file as it was.
    ~GameFile();

    // All or nothing.
    bool Read(void* buffer, int size, int count);
    // Up to max - 1 bytes of a line; the line ends that follow are skipped.
    bool ReadLine(char* buffer, int max);
    // A decimal number, saturated to an int.
    bool ReadInt(int* out);
    int ReadChar();
    void Step(int bytes);
    void Rewind() { mPosition = 0; }
    bool eof() const { return mPosition >= mData.size(); }
    int DataSize() const { return int(mData.size()); }
    std::span<const std::uint8_t> Rest() const { return mData.subspan(mPosition); }

    bool Write(const void* buffer, int size, int count);
    bool Close();
    std::FILE* GetFile() const { return mFile; }
    const std::string& Path() const { return mPath; }
    // What a writer has written so far: its length, and a digest by which a copy can be told from other contents.
    std::uint64_t WrittenSize() const { return mWrittenSize; }
    std::uint64_t WrittenDigest() const { return mWrittenDigest; }

    static std::string NewFilePath(const std::string& path);
    // A writer that `replaces` its file on closing, or keeps the new file beside it; null when it can't be made.
    static GameFile* OpenWriter(const std::string& path, bool replaces);
    // The digest of these bytes, as WrittenDigest would give it.
    static std::uint64_t Digest(std::span<const std::uint8_t> bytes, std::uint64_t digest = kEmptyDigest);

private:
    static constexpr std::uint64_t kEmptyDigest = 14695981039346656037ull;

    void Skip(std::string_view characters);
    // Keeps the first reason; every later step is skipped.
    void Fail();

    std::vector<std::uint8_t> mOwned;
    std::span<const std::uint8_t> mData;
    size_t mPosition = 0;

    std::FILE* mFile = nullptr;
    std::string mPath;
    bool mReplaces = true;
    bool mWriteFailed = false;
    std::string mFailure; // why the first failed step failed
    std::uint64_t mWrittenSize = 0;
    std::uint64_t mWrittenDigest = kEmptyDigest;
};

// The one line on standard error for a save that failed.
void ReportFailedSave(const std::string& path, const std::string& why);
// The reason that the last failed call of the standard library left.
std::string LastSystemError();

// Only the mode's first character counts: 'r' or 'w'. Null for a file that is missing or empty, or can't be made.
GameFile* GameFileOpen(const char* path, const char* mode);
GameFile* GameFileOpen(const char* data, int size);
// Deletes the handle. For a writer, true only when the new file is whole and in place.
bool GameFileClose(GameFile* file);

inline bool GameFileRead(void* buffer, int size, int count, GameFile* file)
{
    return file->Read(buffer, size, count);
}
inline bool GameFileWrite(const void* buffer, int size, int count, GameFile* file)
{
    return file->Write(buffer, size, count);
}
inline bool GameFileReadString(char* buffer, int max, GameFile* file)
{
    return file->ReadLine(buffer, max);
}
inline bool GameFileReadInt(int* out, GameFile* file)
{
    return file->ReadInt(out);
}
inline int GameFileReadChar(GameFile* file)
{
    return file->ReadChar();
}
inline void GameFileUnreadChar(GameFile* file)
{
    file->Step(-1);
}
inline bool GameFileEOF(GameFile* file)
{
    return file->eof();
}
inline void GameFileRewind(GameFile* file)
{
    file->Rewind();
}
inline int GameFileGetSize(GameFile* file)
{
    return file ? file->DataSize() : 0;
}
bool GameFileCheckExists(const char* path);
// 0 when the file was removed.
int GameFileDelete(const char* path);

// The line reader for a standard stream: null at its end.
char* GameFileReadString(char* buffer, int size, std::FILE* file);

// A reader that closes itself; null like GameFileOpen, and for anything but a plain file of at most `largest` bytes.
// A player's file has a size known in advance: whatever is larger is not one, and reads as a damaged file.
std::unique_ptr<GameFile> OpenForReading(const std::string& path, std::size_t largest = engine::Files::kLargestAsset);
// Empty when the file is missing, or is not a plain file of at most `largest` bytes.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t largest = engine::Files::kLargestAsset);
// Moves what lies at `path` to the first free name of `path` + `suffix`, `path` + `suffix` + "2" and so on, so that a
// file which cannot be read is kept for the player instead of being written over. The new name; empty on failure.
std::string SetAside(const std::string& path, std::string_view suffix);
// Whether anything at all lies at `path`, a link to nowhere included.
bool SomethingAt(const std::string& path);
bool WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes);
