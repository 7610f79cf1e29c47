// The list of everything that gets baked.
#pragma once

#include "bake/core/Job.h"

namespace bake {

Plan PlanEverything(const Path& sources);

} // namespace bake
