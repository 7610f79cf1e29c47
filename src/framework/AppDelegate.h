// The game as the engine sees it: what to do at launch, and on going to the background and back.
#pragma once

#include "engine/Scene.h"

class AppDelegate final : public engine::Application {
public:
    engine::ContextAttributes GetContextAttributes() const override;
    bool OnLaunch() override;
    void OnBackground() override;
    void OnForeground() override;
};
