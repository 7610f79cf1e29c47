// Plays the two mini-games by touches, one move at a time.
#pragma once

#include "support/autoplay/Hand.h"

#include <map>
#include <optional>
#include <set>

class HiddenJewels;
class JewelMemory;
class MiniGame;

class MiniGamePlayer {
public:
    explicit MiniGamePlayer(Hand& hand) : mHand(hand) {}

    // The game may be gone when this returns.
    void Move(const MiniGame& game);

private:
    void Search(const HiddenJewels& game);
    std::optional<std::pair<int, int>> ChooseCandidate(const HiddenJewels& game) const;
    void Recall(const JewelMemory& game);

    Hand& mHand;
    std::map<int, int> mSeenJewels;       // by egg, only of those that have stood open
    std::set<std::pair<int, int>> mTried; // targets and the pieces that were dropped on them
    int mPiecesMovedAside = 0;
};
