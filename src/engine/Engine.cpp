/*
 * Keeps a pointer to the current engine, set by the constructor and cleared by the destructor.
 */
#include "engine/Engine.h"

namespace engine {
namespace {

Engine* sEngine = nullptr;

} // namespace

Engine::Engine()
{
    sEngine = this;
}

Engine::~Engine()
{
    // An engine made later stays current when an earlier one goes.
    if (sEngine == this)
        sEngine = nullptr;
}

bool Exists()
{
    return sEngine != nullptr;
}

Engine& Get()
{
    // Valid only while Exists() is true.
    return *sEngine;
}

} // namespace engine
