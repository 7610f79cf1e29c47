#pragma once

#include "shell/particles/Particle.h"

#include <list>
#include <memory>
#include <utility>

// One layer of particles, which it owns, steps and draws. A board keeps one for each depth at which it shows effects.
class ParticleManager {
public:
    ParticleManager() = default;
    ParticleManager(const ParticleManager&) = delete;
    ParticleManager& operator=(const ParticleManager&) = delete;

    // Builds a particle at the front of the list, where it is drawn beneath the older ones.
    template <class Kind, class... Args>
    Kind& spawn(Args&&... args)
    {
        return insert(mList.begin(), std::make_unique<Kind>(std::forward<Args>(args)...));
    }

    // Builds a particle at the end of the list, where it is drawn over all the others.
    template <class Kind, class... Args>
    Kind& append(Args&&... args)
    {
        return insert(mList.end(), std::make_unique<Kind>(std::forward<Args>(args)...));
    }

    // Particles that an emitter spawns during a pass are first stepped in the next.
    void update();
    void updateF(float step);
    void draw(Graphics* g);
    void clear() { mList.clear(); }
    int count() const { return static_cast<int>(mList.size()); }

    using List = std::list<std::unique_ptr<Particle>>;
    List mList; // in drawing order

private:
    template <class Kind>
    Kind& insert(List::iterator place, std::unique_ptr<Kind> particle)
    {
        Kind& added = *particle;
        added.setManager(this);
        mList.insert(place, std::move(particle));
        return added;
    }
};
