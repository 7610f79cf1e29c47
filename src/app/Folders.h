// Where the game's assets and the player's files are on a desktop.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Beside the program as it is built, or under the prefix it is installed to.
std::optional<std::string> FindAssetFolder();

// By the XDG rules; empty when the user has no home.
std::string DefaultDataFolder();

// The longest data folder, written out in full and ending in a separator, that leaves room for the name of every file
// that the game keeps in it within the system's longest path.
std::size_t LongestDataFolder();
// Whether every file of the game fits in the folder by that measure.
bool DataFolderFits(const std::string& folder);

// Makes the folder if need be. False when no file can be written in it.
bool PrepareDataFolder(const std::string& folder);
