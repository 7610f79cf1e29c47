#include "shell/particles/ParticleManager.h"

// Emitters spawn at the front, which the walk has already left behind.

void ParticleManager::update()
{
    for (auto particle = mList.begin(); particle != mList.end();)
        particle = (*particle)->update() ? std::next(particle) : mList.erase(particle);
}

void ParticleManager::updateF(float step)
{
    for (auto particle = mList.begin(); particle != mList.end();)
        particle = (*particle)->updateF(step) ? std::next(particle) : mList.erase(particle);
}

void ParticleManager::draw(Graphics* g)
{
    for (const auto& particle : mList)
        particle->draw(g);
}
