// `bake show`: a quick look at art without baking or starting the game.
#pragma once

#include "bake/core/Job.h"

namespace bake {

// A name is that of a piece, a single picture or an atlas, or else dir/file.svg[#id]. One picture comes out as it is,
// with its transparency; several make a labelled contact sheet. The zoom enlarges the baked pixels of a piece, but
// draws an SVG file afresh.
Job PlanShow(const Path& sources, const std::vector<std::string>& names, int zoom, const std::string& outputName);

} // namespace bake
