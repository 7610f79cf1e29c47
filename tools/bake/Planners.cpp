#include "bake/Planners.h"

#include "bake/audio/AudioJobs.h"
#include "bake/fonts/FontJobs.h"
#include "bake/levels/LevelJobs.h"
#include "bake/pictures/PictureJobs.h"
#include "bake/texts/TextJobs.h"

namespace bake {
namespace {

using Planner = void (*)(const Path& sources, Plan& plan);

// Jobs start in this order, so the kinds with the longest jobs come first.
constexpr Planner kPlanners[] = {
    PlanMusic, PlanPictures, PlanFonts, PlanSounds, PlanLevels, PlanTexts,
};

} // namespace

Plan PlanEverything(const Path& sources)
{
    Plan plan;
    for (const Planner planner : kPlanners)
        plan.Attempt([&] { planner(sources, plan); });
    return plan;
}

} // namespace bake
