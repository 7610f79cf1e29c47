#include "framework/GameFile.h"

#include "engine/Engine.h"
#include "platform/Utilities.h"

#include <algorithm>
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

std::string TemporaryPath(const std::string& path)
{
    return path + ".new";
}

bool IsLineEnd(int character)
{
    return character == '\r' || character == '\n';
}

} // namespace

GameFile::GameFile(std::vector<std::uint8_t> bytes) : mOwned(std::move(bytes)), mData(mOwned) {}

GameFile::GameFile(std::FILE* temporary, std::string path) : mFile(temporary), mPath(std::move(path)) {}

GameFile::~GameFile()
{
    mWriteFailed = true;
    Close();
}

bool GameFile::Read(void* buffer, int size, int count)
{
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
    Skip(kLineEnds);
    return true;
}

bool GameFile::ReadInt(int* out)
{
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
    if (!eof() && mData[mPosition] == '\r')
        ++mPosition;
    return eof() ? kNoCharacter : int(static_cast<std::int8_t>(mData[mPosition++]));
}

void GameFile::Step(int bytes)
{
    mPosition = size_t(std::clamp<std::int64_t>(std::int64_t(mPosition) + bytes, 0, DataSize()));
}

void GameFile::Skip(std::string_view characters)
{
    while (!eof() && characters.find(char(mData[mPosition])) != std::string_view::npos)
        ++mPosition;
}

bool GameFile::Write(const void* buffer, int size, int count)
{
    if (!mFile)
        return false;
    mWriteFailed = mWriteFailed || size < 0 || count < 0 ||
                   !Files().Write(mFile, {static_cast<const std::uint8_t*>(buffer), size_t(size) * size_t(count)});
    return !mWriteFailed;
}

bool GameFile::Close()
{
    if (!mFile)
        return !mWriteFailed;
    const bool synced = !mWriteFailed && Files().Sync(mFile);
    const bool closed = Files().Close(std::exchange(mFile, nullptr));
    mWriteFailed = !(synced && closed && Files().Rename(TemporaryPath(mPath), mPath));
    if (mWriteFailed)
        Files().Remove(TemporaryPath(mPath));
    return !mWriteFailed;
}

GameFile* GameFileOpen(const char* path, const char* mode)
{
    if (mode[0] == 'r')
        return OpenForReading(path).release();
    std::FILE* temporary = mode[0] == 'w' ? Files().Create(TemporaryPath(path)) : nullptr;
    return temporary ? new GameFile(temporary, path) : nullptr;
}

GameFile* GameFileOpen(const char* data, int size)
{
    if (!data || size <= 0)
        return nullptr;
    return new GameFile(std::span(reinterpret_cast<const std::uint8_t*>(data), size_t(size)));
}

bool GameFileClose(GameFile* file)
{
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
    while (IsLineEnd(character))
        character = std::fgetc(file);
    if (character == EOF)
        return nullptr;
    int length = 0;
    for (; character != EOF && !IsLineEnd(character) && length < size - 1; character = std::fgetc(file))
        buffer[length++] = char(character);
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
        if (!SomethingAt(kept))
            return Files().Rename(path, kept) ? kept : "";
    }
    return "";
}

bool SomethingAt(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::symlink_status(Files().FullPath(path), ignored).type() !=
           std::filesystem::file_type::not_found;
}

bool WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    GameFile* file = GameFileOpen(path.c_str(), "wb");
    if (file)
        file->Write(bytes.data(), 1, int(bytes.size()));
    return GameFileClose(file);
}
