// A village store: the salesman, his shelves and the player's jewel case. It reads the saved game on entry and writes
// it once on leaving. Stock, trade, saving, drawing and particles are in store/.
#pragma once

#include "framework/BRAnimation.h"
#include "framework/BRRect.h"
#include "screens/Screen.h"
#include "screens/common/PressFlags.h"
#include "shell/Balloon.h"
#include "shell/particles/ParticleManager.h"

#include <array>
#include <memory>

class JewelStore : public Screen {
public:
    JewelStore(GameApp* app, int level);
    ~JewelStore() override;

    void Update() override;
    void ButtonDepress(int id) override;
    void AddedToManager() override;

    int mLevel = 1;
    std::array<int, 3> mAmulets{};
    std::array<bool, 3> mAmuletOffered{};
};
