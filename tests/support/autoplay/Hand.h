// A player's hand on the headless engine. Every gesture takes about as long as a practised person would need.
#pragma once

#include "level/Jewels.h"
#include "support/HeadlessEngine.h"

class AlphaButton;

class Hand {
public:
    static constexpr float kPractisedThinking = 0.7f; // seconds
    static constexpr float kSlowThinking = 3.0f;

    explicit Hand(HeadlessEngine& engine, float thinking = kPractisedThinking) : mEngine(engine), mThinking(thinking) {}

    void Wait(float seconds);
    void WaitOneFrame() { mEngine.Frame(); }
    // The time to decide on something and reach for it. What moves is aimed at after this.
    void Think() { Wait(mThinking); }

    void Tap(Point point);
    void Press(const AlphaButton& button);
    void Grab(Point point);
    void LetGoOfNothing();
    // With a second finger; negative sixths turn back.
    void Turn(int sixths);
    // Also for a piece that has stayed in the hand after the finger was lifted.
    void CarryAndDrop(Point point);

private:
    HeadlessEngine& mEngine;
    float mThinking;
    bool mIsDown = false;
};
