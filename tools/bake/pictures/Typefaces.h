// The typefaces that assets may be lettered in. The rest of the machine's fonts and font settings are hidden from
// the baker, so that a picture comes out the same everywhere.
#pragma once

#include "bake/core/Source.h"

#include <optional>

namespace bake {

// Throws if one of them is not installed. May be called any number of times.
void UseOnlyOurTypefaces();

// The installed file of one of them, by its bare name: "Lato-Bold.ttf".
std::optional<Path> FindTypeface(const std::string& fileName);

} // namespace bake
