// The journey as it is kept between screens and between runs. The level board and the store write it; they, the map,
// the story and the mini-games each read it afresh.
#pragma once

#include "level/Codes.h"
#include "level/JewelCase.h"
#include "shell/GameMode.h"
#include "shell/LevelRecord.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class Grid;

struct SavedGame {
    static constexpr int kFullLives = 5;
    static constexpr int kNameSize = 64;

    // The profile's saved game. A damaged count is brought within bounds, lives within 1 to 5, and a level out of range
    // is rebuilt from the best values; a damaged place of the jewel case comes back empty. None when the file is
    // missing, or when its header is cut short or its mode is unknown: such a file is renamed with ".damaged" and a
    // line on standard error says so, and the next save starts afresh beside it. Every value returned is safe to index
    // and divide with.
    static std::optional<SavedGame> Load();
    // The old file stays whole unless this succeeds. The profile's carried coins are the caller's to clear.
    bool Save() const;

    static std::string Path();
    // Load without the file: none where Load would set the file aside.
    static std::optional<SavedGame> FromBytes(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> ToBytes() const;

    // Copies a place, and its piece, into the record. `piece` is null for an empty place.
    void KeepPlace(int place, const JewelCaseSlot& slot, const Grid* piece);
    // Copies a place's stored fields into `slot`; its rectangle and offsets stay.
    void RestoreSlot(int place, JewelCaseSlot& slot) const;
    // Rebuilds the piece of a place whose mPieceIndex is not 0 in the pool grid of that number, which keeps its owner.
    // The piece has the lattice and the masks of the level in which it was saved.
    void RestorePiece(int place, Grid& piece) const;

    int mLevel = 1; // the next to play; kLevelCount + 1 once the last is won
    int mScore = 0;
    int mCoins = 0; // without the profile's carried coins
    int mLives = kFullLives;
    std::array<int, kEnemyKindCount> mAmulets{};
    int mPolisherUses = 0;
    int mCarverUses = 0;
    int mFillerUses = 0;
    int mGoldenEyeTicks = 0;
    char mPlayerName[kNameSize]{};
    int mMedals = 0;
    int mGameMode = GAME_MODE_NORMAL;
    std::array<int, kLevelCount> mLevelBest{};
    int mJourneyId = 0;

    std::array<JewelCaseSlot, kJewelCasePlaces> mJewelCase{};
    std::array<std::shared_ptr<const Grid>, kJewelCasePlaces> mCasePieces{}; // by place; null without an active piece
};
