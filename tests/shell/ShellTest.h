#pragma once

#include "framework/AppDelegate.h"
#include "framework/Board.h"
#include "shell/GameApp.h"
#include "support/HeadlessEngine.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

// An empty screen that draws what a test tells it to and remembers what came back to it.
class StageBoard : public Board {
public:
    void Draw(Graphics* g) override
    {
        if (mOnDraw)
            mOnDraw(g);
    }
    void Popped(int code) override { mPopCodes.push_back(code); }

    std::function<void(Graphics*)> mOnDraw;
    std::vector<int> mPopCodes;
};

// The launched game, with a stage in place of the splash.
class ShellTest : public testing::Test {
protected:
    ShellTest()
    {
        mEngine.Launch<AppDelegate>();
        mEngine.mRenderer.mKeepDraws = true;
        Board::SetBoard(mStage, true);
        mEngine.Frame();
    }

    const std::vector<RecordingRenderer::Draw>& Draws()
    {
        mEngine.Draw();
        return mEngine.mRenderer.mDraws;
    }

    HeadlessEngine mEngine;
    StageBoard* mStage = new StageBoard; // the scene owns it
};
