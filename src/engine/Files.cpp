#include "engine/Files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::string AsFolder(const std::string& path)
{
    std::error_code ignored;
    return (std::filesystem::absolute(path, ignored) / "").string();
}

// At most `largest` bytes; the file may grow while it is read, and one byte more than that is enough to tell.
std::optional<std::vector<std::uint8_t>> ReadPlainFile(int descriptor, std::size_t largest)
{
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || std::uint64_t(status.st_size) > largest)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(std::size_t(status.st_size) + 1);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = read(descriptor, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += std::size_t(got);
        if (filled == bytes.size() && filled <= largest)
            bytes.resize(std::min(largest + 1, bytes.size() * 2));
    }
    if (filled > largest)
        return std::nullopt;
    bytes.resize(filled);
    return bytes;
}

// A folder where a file is to be saved may hold something of the player's, so it is kept, under a name that no other
// file has.
bool MoveFolderAside(const std::string& path)
{
    constexpr int kMostKept = 100;
    for (int number = 1; number <= kMostKept; ++number) {
        const std::string kept = path + ".damaged" + (number > 1 ? std::to_string(number) : "");
        struct stat status {};
        if (lstat(kept.c_str(), &status) == 0)
            continue;
        if (std::rename(path.c_str(), kept.c_str()) != 0)
            return false;
        std::fprintf(stderr, "ormalis: a folder stood where %s is saved; it is kept as %s\n", path.c_str(),
                     kept.c_str());
        return true;
    }
    return false;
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

std::optional<std::vector<std::uint8_t>> Files::Read(const std::string& path, std::size_t largest) const
{
    // Not blocking, so that opening a pipe returns at once; fstat then turns away what is not a plain file.
    const int descriptor = open(FullPath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    auto bytes = ReadPlainFile(descriptor, largest);
    close(descriptor);
    return bytes;
}

std::FILE* Files::Create(const std::string& path)
{
    // Never through a link, which would carry the game's bytes out of its folder, and never waiting on a pipe. Whatever
    // lies there but a plain file goes, and the file is made afresh.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int descriptor = open(path.c_str(), kFlags, 0666);
    struct stat status {};
    if (descriptor >= 0 && (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
        close(descriptor);
        descriptor = -1;
        errno = ELOOP;
    }
    if (descriptor < 0 && (errno == ELOOP || errno == ENXIO) && unlink(path.c_str()) == 0)
        descriptor = open(path.c_str(), kFlags | O_EXCL, 0666);
    if (descriptor < 0 && errno == EISDIR && MoveFolderAside(path))
        descriptor = open(path.c_str(), kFlags | O_EXCL, 0666);
    if (descriptor < 0)
        return nullptr;
    std::FILE* file = nullptr;
    if (ftruncate(descriptor, 0) == 0 && fcntl(descriptor, F_SETFL, 0) == 0)
        file = fdopen(descriptor, "wb");
    if (!file)
        close(descriptor);
    return file;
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
    if (std::rename(from.c_str(), to.c_str()) == 0)
        return true;
    // A folder where a saved file belongs would refuse every save of it for good.
    return errno == EISDIR && MoveFolderAside(to) && std::rename(from.c_str(), to.c_str()) == 0;
}

bool Files::Remove(const std::string& path)
{
    return std::remove(path.c_str()) == 0;
}

bool Files::SyncFolder(const std::string& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = fsync(descriptor) == 0;
    return close(descriptor) == 0 && synced;
}

} // namespace engine
