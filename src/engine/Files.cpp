#include "engine/Files.h"

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace engine {
namespace {

std::string AsFolder(const std::string& path)
{
    std::error_code ignored;
    return (std::filesystem::absolute(path, ignored) / "").string();
}

} // namespace

Files::Files(const std::string& assetFolder, const std::string& writableFolder)
    : mAssetFolder(AsFolder(assetFolder)), mWritableFolder(AsFolder(writableFolder))
{
}

std::string Files::FullPath(const std::string& path) const
{
    return path.starts_with('/') ? path : mAssetFolder + path;
}

bool Files::Exists(const std::string& path) const
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(FullPath(path), ignored);
}

std::optional<std::vector<std::uint8_t>> Files::Read(const std::string& path) const
{
    const std::string fullPath = FullPath(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(fullPath, error);
    if (error)
        return std::nullopt;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fullPath.c_str(), "rb"), &std::fclose);
    if (!file)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(size);
    if (size > 0 && std::fread(bytes.data(), 1, size, file.get()) != size)
        return std::nullopt;
    return bytes;
}

std::FILE* Files::Create(const std::string& path)
{
    return std::fopen(path.c_str(), "wb");
}

bool Files::Write(std::FILE* file, std::span<const std::uint8_t> bytes)
{
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

bool Files::Sync(std::FILE* file)
{
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

bool Files::Close(std::FILE* file)
{
    return std::fclose(file) == 0;
}

bool Files::Rename(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool Files::Remove(const std::string& path)
{
    return std::remove(path.c_str()) == 0;
}

} // namespace engine
