// The one scene that the engine runs. It owns every living board and the one Graphics; each frame it updates and draws
// the boards, and between frames it routes touches and keys to them. Screens reach it through Board's statics.
#pragma once

#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "framework/Board.h"
#include "framework/LinkedList.h"
#include "framework/PageSweep.h"

#include <functional>
#include <memory>

class BoardScene final : public engine::Scene {
public:
    // A scene with the game started on it.
    static std::unique_ptr<BoardScene> createScene();
    // A bare scene: folders, volumes and canvas are set up, but there is no game and no board.
    BoardScene();
    ~BoardScene() override;

    void updatef(float seconds) override;
    void draw() override;
    void onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onKeyReleased(int keyCode) override;
    void appDidEnterBackground() {}
    void appWillEnterForeground();
    void gotNews(bool) {}

    // A board that is replaced or popped without deletion belongs to the caller again.
    void setBoard(Board* board, bool deleteOld);
    void pushBoard();
    bool popBoard(int code, bool deleteCurrent);
    bool silentPopBoard(bool deleteCurrent);
    bool popBoards(int count, int code, bool deleteCurrent);
    bool popToBoard(Board* board, int code, bool deleteCurrent);
    bool popToBoardID(BoardId id, int code, bool deleteCurrent);
    bool popAllBoards(bool deleteAll);
    Board* topBoard() const { return current; }
    Board* getBoard(BoardId id) const;
    // 0 for the current board, 1 for the top of the stack, and so on; -1 for none.
    int getBoardLevel(BoardId id) const;
    bool BoardExists(const Board* board) const;
    bool BoardExists(BoardId id) const { return getBoard(id) != nullptr; }

    // The scene owns what these four are given.
    void addDialog(DDialog* newDialog);
    void addNotification(Notification* notification);
    void addOverlayBoard(Board* board);
    void setTransition(Transition* newTransition);
    bool hasDialog() const { return dialog != nullptr; }
    Transition* getTransition() const { return transition.get(); }

    float getTime() const { return seconds; }
    void resetTime() { seconds = 0; }
    int getFPS() const { return mFramesPerSecond; }
    Graphics* getGraphics() const { return graphics.get(); }
    engine::Layer& belowLayer() { return mBelowLayer; }
    // False while the current board lies over boards that move, which then leave its veil to its own drawing.
    bool veiledBelow() const { return mVeiledBelow; }
    PageSweep& pageSweep() { return mSweep; }

    // While it lasts, draws leave out the window pixels of a part of the canvas that opaque pixels drawn later cover,
    // as the boards below a scroll do under its parchment. With no part, what was hidden before stays hidden, and it is
    // hidden again afterwards.
    class Hiding {
    public:
        Hiding(Graphics& g, std::optional<FRect> covered);
        ~Hiding();
        Hiding(const Hiding&) = delete;
        Hiding& operator=(const Hiding&) = delete;

    private:
        Graphics& mGraphics;
        engine::Box mOuter;
    };

private:
    enum class TouchPhase { Began, Moved, Ended };

    // The calls up into the game (scene/GameHooks.cpp).
    void init();
    void updateGame(float step);
    void endGame();

    void updateBoards(float step);
    bool updateDialog(float step);
    void updateStack(float step);
    void drainDeleteQueue();
    void arrive();
    void drawBelow(const Board& above);
    void drawShaded(int darkness);
    void drawFrom(const LinkedList<Board*>::Node* stacked);
    void measureFrameRate();
    void routeTouch(TouchPhase phase, const engine::Touch& touch);
    bool sweepTakes(TouchPhase phase);
    bool popUntil(const std::function<bool(const Board*)>& found, int code, bool deleteCurrent);

    Board* current = nullptr;
    Board* arriving = nullptr; // set, until it has arrived; see Board::Arrive
    int arrivingUpdates = 0;   // that ended since it was set
    LinkedList<Board*> stack;  // the head is the top
    LinkedList<Board*> deleteQueue;
    std::unique_ptr<DDialog> dialog;
    LinkedList<Notification*> notifications; // in both queues only the first is active
    LinkedList<Board*> overlays;
    std::unique_ptr<Transition> transition;
    std::unique_ptr<Graphics> graphics;
    // The boards that show through a see-through board, with its veil, as drawn: a paused level stands still.
    engine::Layer mBelowLayer{.opaque = true};
    bool mVeiledBelow = true;
    float seconds = 0;
    float playSteps = 0;

    int mWindowWidth = 0;
    int mWindowHeight = 0;
    int mLastTouchX = 0;
    int mLastTouchY = 0;
    PageSweep mSweep;
    int mCountedFrames = 0;
    std::int64_t mLastMeasuredMs = 0;
    int mFramesPerSecond = 0;
};
