#include "support/autoplay/MiniGamePlayer.h"

#include "screens/HiddenJewels.h"
#include "screens/JewelMemory.h"

#include <algorithm>
#include <optional>

namespace {

constexpr Point kMiddle{400, 300};

// The middle of a cell of the piece that lies under no other; failing that, of a covered one.
Point BestGrip(const HiddenJewels& game, int index)
{
    const Grid& piece = *game.mPieces[index];
    Point grip;
    for (const Cell& cell : piece.FilledCells()) {
        grip = CentreOf(BoxOf(piece, cell));
        if (game.PieceAt(grip.x, grip.y) == index)
            break;
    }
    return grip;
}

} // namespace

void MiniGamePlayer::Move(const MiniGame& game)
{
    if (game.mBalloon && !game.mHintBalloon) {
        mHand.Press(*Balloon::m_YesButton);
    } else if (game.mWellDoneTicks != 0 || game.mTimeUpTicks != 0) {
        mSeenJewels.clear();
        mHand.Think();
        mHand.Tap(kMiddle);
    } else if (const auto* hidden = dynamic_cast<const HiddenJewels*>(&game)) {
        Search(*hidden);
    } else {
        Recall(dynamic_cast<const JewelMemory&>(game));
    }
}

// A wanted piece goes to its slot; one that lies on it is first moved aside.
void MiniGamePlayer::Search(const HiddenJewels& game)
{
    mHand.Think();
    const auto target = std::ranges::find_if(game.mTargets, [&](const HiddenTarget& wanted) {
        return wanted.mActive && game.mPieces[wanted.mPiece]->mActive;
    });
    if (target == game.mTargets.end())
        return;
    const Point grip = BestGrip(game, target->mPiece);
    const bool isFree = game.PieceAt(grip.x, grip.y) == target->mPiece;
    const Point aside{(grip.x < kMiddle.x ? 650 : 150), 100 + 60 * (mPiecesMovedAside++ % 5)};
    const Point drop = isFree ? Point{target->mBox.x, target->mBox.y} : aside;
    mHand.Grab(grip);
    mHand.CarryAndDrop(drop);
}

void MiniGamePlayer::Recall(const JewelMemory& game)
{
    mHand.Think();
    std::vector<int> open;
    std::vector<int> closed;
    for (int i = 0; i < std::ssize(game.mEggs); ++i) {
        const MemoryEgg& egg = game.mEggs[i];
        if (egg.mActive)
            (egg.mOpen != 0 && !egg.mClosing ? open : closed).push_back(i);
        if (egg.mActive && egg.mOpen == MemoryEgg::kFullyOpen)
            mSeenJewels[i] = egg.mJewel;
    }
    if (!game.mStarted || open.size() > 2 || closed.empty())
        return;

    const auto partnerOf = [&](int egg) {
        return std::ranges::find_if(closed, [&](int other) {
            return other != egg && mSeenJewels.contains(egg) && mSeenJewels.contains(other) &&
                   mSeenJewels[egg] == mSeenJewels[other];
        });
    };
    auto choice = open.size() == 1
                      ? partnerOf(open.front())
                      : std::ranges::find_if(closed, [&](int egg) { return partnerOf(egg) != closed.end(); });
    if (choice == closed.end())
        choice = std::ranges::find_if(closed, [&](int egg) { return !mSeenJewels.contains(egg); });
    const MemoryEgg& egg = game.mEggs[choice == closed.end() ? closed.front() : *choice];
    mHand.Tap({egg.CentreX(), egg.CentreY()});
}
