// Plays one level by touches alone. It reads only what is on the screen, and writes nothing.
#pragma once

#include "level/GameBoard.h"
#include "support/autoplay/Eye.h"
#include "support/autoplay/Hand.h"

#include <random>

enum class PlayStyle {
    Careful,  // chooses pieces and places, collects items, and uses tools, scrolls and amulets
    Careless, // puts any piece anywhere that it fits
};

class LevelPlayer {
public:
    LevelPlayer(HeadlessEngine& engine, const GameBoard& board, PlayStyle style,
                float thinking = Hand::kPractisedThinking);

    // Until the level is won or lost. False when it is neither after that much play: it is stuck.
    bool PlayToVerdict(int mostMinutes = 30);

private:
    struct Choice {
        const Grid* piece = nullptr;
        Spot spot;
    };

    void Move();
    bool AnswerFairy();
    bool UseAmulet();
    bool CollectItem();
    bool UseCaseItem();
    bool PlacePiece();
    bool UseFiller();
    bool UseCarver();
    bool MakeRoom();
    void Wait();

    std::vector<const Grid*> BeltPieces() const;
    std::vector<const Grid*> CasePieces() const;
    std::optional<Spot> ChooseSpot(const Grid& piece);
    Point Where(const Grid& piece) const;
    bool CanGetRidOfAPiece() const;
    const JewelCaseSlot* FreeCasePlace() const;
    bool IsBursterOpen() const;

    void Take(const Grid& piece);
    void PutHeldPieceDown();
    void DropAt(Point bottomMiddle);
    void Discard(const Grid& piece);
    void UseTool(const AlphaButton& button, const std::function<Point()>& aim);

    const GameBoard& mBoard;
    PlayStyle mStyle;
    Hand mHand;
    Eye mEye;
    std::minstd_rand mWhim; // its own, so that the game's dice are left alone
    float mIdleSeconds = 0;
};
