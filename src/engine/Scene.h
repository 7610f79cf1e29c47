// The two things that the game hands to the engine: its life-cycle callbacks and its one scene.
#pragma once

namespace engine {

struct ContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
    int samples = 0;
};

class Application {
public:
    virtual ~Application() = default;

    virtual ContextAttributes GetContextAttributes() const = 0;
    // Called once the services are up; it hands the scene to Engine::RunScene.
    virtual bool OnLaunch() = 0;
    virtual void OnBackground() = 0;
    virtual void OnForeground() = 0;
};

// In window pixels, from the bottom left.
struct Touch {
    unsigned id = 0;
    float x = 0;
    float y = 0;
};

enum KeyCode { KEY_BACK = 6, KEY_MENU = 18 };

// Each frame is updatef, then draw; touches and keys come between frames.
class Scene {
public:
    virtual ~Scene() = default;

    virtual void updatef(float seconds) = 0;
    virtual void draw() = 0;
    virtual void onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch& touch) = 0;
    virtual void onTouchEnded(const Touch& touch) = 0;
    virtual void onKeyReleased(int keyCode) = 0;
};

} // namespace engine
