// The pages that come with the game (its terms, privacy notice, support and about pages), which it opens in the
// browser wherever no publisher has set an address of its own.
#pragma once

#include <string>

// Beside the program in the build folder, or with the other notices once installed; empty when neither is there.
std::string FindPageFolder();
