// The mini-game of finding five wanted pieces in a heap and dragging each onto its picture. Dealing, play and drawing
// are in hidden/.
#pragma once

#include "framework/BRRect.h"
#include "screens/MiniGame.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class Grid;
class PCImage;
class PictureSheet;

// One of the five slots along the bottom edge.
struct HiddenTarget {
    bool mActive = false;
    int mPiece = -1; // its one match among the field's pieces
    int mShape = 0;
    int mColor = 0; // of a gem or mixed gem
    std::string mName;
    int mNumber = 0;  // of a picture or crown jewel
    float mScale = 0; // above 1 once found
    bool mCoinPending = false;
    BRRect mBox; // the slot's centre and the size of its drop box
};

class HiddenJewels : public MiniGame {
public:
    static constexpr int kTargetCount = 5;

    explicit HiddenJewels(GameApp* app);
    ~HiddenJewels() override;

    Board* UpdateF(float step) override;
    // Deals the heap and chooses the targets.
    void Arrive() override;
    void Draw(Graphics* g) override;
    void Update() override;

    // The index of the topmost piece at the point, or -1.
    int PieceAt(int x, int y) const;

    int mStage = 0;
    int mGridType = 0;
    int mPieceCount = 0;

    // The field. Each piece is drawn from a picture that is recorded once, those of the field on shared sheets.
    std::unique_ptr<PictureSheet> mPictureSheet;
    std::vector<std::unique_ptr<Grid>> mPieces;
    std::vector<std::unique_ptr<PCImage>> mPieceImages;
    std::vector<int> mStack; // indexes of the pieces, from the bottom of the heap to its top
    bool mHolding = false;

    std::array<HiddenTarget, kTargetCount> mTargets;
    std::array<std::unique_ptr<Grid>, kTargetCount> mTargetGrids;
    std::array<std::unique_ptr<PCImage>, kTargetCount> mTargetImages;

private:
    // What tells a piece from the others, however it is turned.
    struct Look {
        int color = 0;
        int number = 0;
    };

    static constexpr int kPictureMargin = 5;

    static void InitializeData();
    void CreateHiddenJewels();
    std::unique_ptr<Grid> NewPiece();
    int ColorMask() const;
    Look DealPiece();
    Look DrawKind(Grid& piece);
    bool RepeatsTarget(const Grid& piece, Look look) const;
    bool MakesGoodTarget(int index) const;
    void SetTarget(int slot, int index, Look look);
    void BuildTargetPiece(int slot);
    void OpenEgg(Grid& egg);
    static std::unique_ptr<PCImage> RecordPicture(Grid& piece, PictureSheet* sheet);

    void MouseOverUpate();
    void CheckPieces();
    void PickUp(int index);
    void PieceCheckUpdate();
    void DropOnSlots(int index);
    void PutBack(int index);
    int CarriedPiece() const;
    const HiddenTarget* TargetOf(int index) const;
    bool PointerIsOver(const HiddenTarget& target) const;
    void UpdateFoundTargets(float step);

    void BurstEgg(const Grid& egg);
    void BurstSlot(int slot);
    void PayForTarget(const HiddenTarget& target);

    void DrawTarget(Graphics* g, int slot) const;
    void DrawPiece(Graphics* g, int index) const;
    void DrawTimer(Graphics* g) const;
};
