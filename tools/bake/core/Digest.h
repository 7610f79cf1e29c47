// Content hashes, from which the keys of jobs are made.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace bake {

// Hexadecimal digits that change whenever any of the inputs does.
std::string Digest(std::initializer_list<std::string_view> inputs);

// Stands for the code in one folder of tools/bake, and in core/, as it was when this baker was compiled.
std::string CodeDigest(std::string_view folder);

} // namespace bake
