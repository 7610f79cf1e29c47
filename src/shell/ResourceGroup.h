#pragma once

#include "shell/resources/Resource.h"

#include <span>
#include <string_view>

// Pictures, fonts and sounds that are loaded and freed together. A group counts its users, so two screens that overlap
// during a switch share one copy. It owns the objects behind its globals, which are null while nobody holds it.
class ResourceGroup {
public:
    constexpr ResourceGroup(std::string_view name, std::span<const Resource> resources)
        : mName(name), mResources(resources)
    {
    }
    ResourceGroup(const ResourceGroup&) = delete;
    ResourceGroup& operator=(const ResourceGroup&) = delete;

    // Takes a reference; the first one loads the group.
    void Load();
    // Drops a reference; the last one frees the group. Harmless when the group is not loaded.
    void Delete();

    bool IsLoaded() const { return mCount > 0; }
    int Count() const { return mCount; }
    std::string_view Name() const { return mName; }
    std::span<const Resource> Resources() const { return mResources; }

private:
    std::string_view mName;
    std::span<const Resource> mResources;
    int mCount = 0;
};

// Holds a group for as long as it lives. A screen declares it before the members that draw from the group.
class ResourceHold {
public:
    explicit ResourceHold(ResourceGroup& group) : mGroup(group) { mGroup.Load(); }
    ~ResourceHold() { mGroup.Delete(); }
    ResourceHold(const ResourceHold&) = delete;
    ResourceHold& operator=(const ResourceHold&) = delete;

private:
    ResourceGroup& mGroup;
};
