#include "bake/painters/Painters.h"

namespace bake {

Painter FindPainter(const std::string& name)
{
    static const std::map<std::string, Painter> kPainters{};
    const auto found = kPainters.find(name);
    return found == kPainters.end() ? nullptr : found->second;
}

} // namespace bake
