// The packaged assets and the writable folder. A relative path names an asset; an absolute one stands as it is.
// Every step of writing is virtual, so that a test can make the disk fail at any of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Files {
public:
    Files(const std::string& assetFolder, const std::string& writableFolder);
    virtual ~Files() = default;

    // Absolute, and ending in a separator.
    const std::string& WritableFolder() const { return mWritableFolder; }
    virtual std::string FullPath(const std::string& path) const;
    bool Exists(const std::string& path) const;
    // More than any asset that the game ships, and little enough to hold in memory on any device.
    static constexpr std::size_t kLargestAsset = std::size_t(64) << 20;
    // None for anything but a plain file, and for a file of more than `largest` bytes: a link to a device, a pipe or a
    // sparse file of gigabytes can neither hang the game nor exhaust its memory.
    std::optional<std::vector<std::uint8_t>> Read(const std::string& path, std::size_t largest = kLargestAsset) const;

    // A new plain file in place of whatever lay there, even a link or a pipe; null when it can't be made. Whatever it
    // returns must be handed to Close.
    virtual std::FILE* Create(const std::string& path);
    virtual bool Write(std::FILE* file, std::span<const std::uint8_t> bytes);
    // True once everything written is on the disk.
    virtual bool Sync(std::FILE* file);
    virtual bool Close(std::FILE* file);
    // Replaces `to` in one step.
    virtual bool Rename(const std::string& from, const std::string& to);
    virtual bool Remove(const std::string& path);
    // True once the folder's names, and so every rename and removal in it, are on the disk.
    virtual bool SyncFolder(const std::string& folder);

private:
    std::string mAssetFolder;
    std::string mWritableFolder;
};

} // namespace engine
