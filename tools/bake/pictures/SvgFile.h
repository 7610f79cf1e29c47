// One SVG source, checked for syntax and taken apart so that it can be joined with the files that it includes.
#pragma once

#include "bake/core/Source.h"

#include <map>

namespace bake {

struct SvgFile {
    struct Mention {
        std::string name;
        int line = 0;
        bool inDefs = false;
    };

    static SvgFile Read(const Path& file);

    Path path;
    std::map<std::string, std::string> rootAttributes;
    // Both without comments, so that editing one re-bakes nothing.
    std::string body; // all that is inside the root element
    std::string defs; // only its <defs> elements
    std::vector<Mention> ids;
    std::vector<Mention> references;
    std::vector<Mention> includes;
};

// ` name="value"`, escaped.
std::string XmlAttribute(const std::string& name, const std::string& value);

} // namespace bake
