// Where the game's assets and the player's files are on a desktop.
#pragma once

#include <optional>
#include <string>

// Beside the program as it is built, or under the prefix it is installed to.
std::optional<std::string> FindAssetFolder();

// By the XDG rules; empty when the user has no home.
std::string DefaultDataFolder();

// Makes the folder if need be. False when no file can be written in it.
bool PrepareDataFolder(const std::string& folder);
