// What the full-screen boards of the journey share: their buttons, their hold on resource groups, and leaving under
// the transition. A screen belongs to the scene from the switch that shows it until the switch that replaces it.
#pragma once

#include "engine/Renderer.h"
#include "framework/AlphaButtonManager.h"
#include "framework/Transition.h"
#include "shell/ResourceGroup.h"

#include <list>

class GameApp;
class PlayerProfile;

class Screen : public Board {
public:
    // By default the buttons see a touch first, and the pointer hooks get what they leave.
    void TouchBegan(int x, int y, unsigned touchId) override;
    void TouchMoved(int x, int y, unsigned touchId) override;
    void TouchEnded(int x, int y, unsigned touchId) override;

    virtual void DrawOverlay(Graphics*) {}
    virtual void Update() = 0;
    virtual void ButtonDepress(int id) = 0;
    virtual void AddedToManager() = 0;
    virtual void RemovedFromManager() {}
    virtual void MouseMove(int x, int y);
    virtual void MouseDrag(int x, int y);
    virtual void MouseDown(int /*x*/, int /*y*/, int /*code*/) {}
    virtual void MouseUp(int /*x*/, int /*y*/, int /*code*/) {}
    virtual void MouseWheel(int /*turn*/) {}

    GameApp* mApp;
    std::list<ResourceHold> mGroups; // before everything that points into the groups, so that it is released last
    AlphaButtonManager mButtons;
    int mTransitionState = TRANSITION_FADE_IN;
    int mPointerX = 0;
    int mPointerY = 0;
    // The screen's still backdrop as drawn, shown from a kept picture while it stays the same. It is drawn first.
    mutable engine::Layer mBackdropLayer{.opaque = true};

protected:
    enum class Cover { Black, Glitter };

    explicit Screen(GameApp* app);

    PlayerProfile& Profile() const;
    void Hold(ResourceGroup& group) { mGroups.emplace_back(group); }

    void StartMusic(int slot, const char* path);

    void StartFadeIn();
    void StartFadeOut(Cover cover);
    // Fades the music, locks the buttons and covers the screen.
    void StartLeaving(int musicSlot, Cover cover);
    // Refreshes mTransitionState. True when the screen is covered and the next one may be built.
    bool PollCovered();
    bool IsLeaving() const;
    bool TakesInput() const;

    void DrawButtons(Graphics* g);
};
