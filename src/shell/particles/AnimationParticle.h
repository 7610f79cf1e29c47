#pragma once

#include "framework/BRAnimation.h"
#include "shell/Tint.h"
#include "shell/particles/Particle.h"

// Plays its copy of an animation, centred on (x, y), and dies with its last frame. A looped one never dies.
class AnimationParticle : public Particle {
public:
    AnimationParticle(float x, float y) : Particle(x, y) {}
    AnimationParticle(float x, float y, const BRAnimation* animation);

    bool updateF(float step) override;
    void draw(Graphics* g) override;

    void setAnimation(const BRAnimation* animation) { adoptAnimation(mAnimation, *animation); }
    void setAnimationSpeed(float speed) { mAnimation.setSpeed(speed); }
    void setColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a = 255);
    void setAdditive(bool additive) { mAdditive = additive; }

    BRAnimation mAnimation;
    Tint mTint;
    bool mTinted = false;
    bool mAdditive = false;
};
