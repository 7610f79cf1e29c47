#include "support/autoplay/MiniGamePlayer.h"

#include "screens/HiddenJewels.h"
#include "screens/JewelMemory.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace {

constexpr Point kMiddle{400, 300};

// What a person sees of a piece: its kind, its outline and its colours, whichever way it is turned.
struct Look {
    int type = 0;
    int picture = 0;
    int shape = 0;
    std::string name;
    std::set<int> colours;

    bool operator==(const Look&) const = default;
};

Look LookOf(const Grid& piece)
{
    Look look{piece.mPieceType, piece.mPictureNumber, piece.mShape, piece.mName, {}};
    for (const Cell& cell : piece.FilledCells())
        look.colours.insert(cell.mContent);
    return look;
}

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

bool IsInSight(const HiddenJewels& game, int index)
{
    const Point grip = BestGrip(game, index);
    return game.PieceAt(grip.x, grip.y) == index;
}

} // namespace

void MiniGamePlayer::Move(const MiniGame& game)
{
    if (game.mBalloon && !game.mHintBalloon) {
        mHand.Press(*Balloon::m_YesButton);
    } else if (game.mWellDoneTicks != 0 || game.mTimeUpTicks != 0) {
        mSeenJewels.clear();
        mTried.clear();
        mHand.Think();
        mHand.Tap(kMiddle);
    } else if (const auto* hidden = dynamic_cast<const HiddenJewels*>(&game)) {
        Search(*hidden);
    } else {
        Recall(dynamic_cast<const JewelMemory&>(game));
    }
}

// A target is searched for among the field's pieces by its look alone, and one in sight is tried first. A piece that
// looks alike but is not the one stays in the hand and goes back into the field. A wanted piece that lies under
// another is freed first: the one on top is moved aside.
void MiniGamePlayer::Search(const HiddenJewels& game)
{
    mHand.Think();
    const auto aside = [&](int fromX) {
        return Point{fromX < kMiddle.x ? 650 : 150, 100 + 60 * (mPiecesMovedAside++ % 5)};
    };
    if (game.mHolding) {
        mHand.CarryAndDrop(aside(mPiecesMovedAside % 2 == 0 ? 0 : 800));
        return;
    }
    const auto choice = ChooseCandidate(game);
    if (!choice)
        return;
    const auto [target, piece] = *choice;
    const Point grip = BestGrip(game, piece);
    const bool isFree = game.PieceAt(grip.x, grip.y) == piece;
    if (isFree)
        mTried.insert({target, piece});
    const Point drop = isFree ? Point{game.mTargets[target].mBox.x, game.mTargets[target].mBox.y} : aside(grip.x);
    mHand.Grab(grip);
    mHand.CarryAndDrop(drop);
}

// A target still waiting and a piece not yet tried for it that looks the same, in sight if there is one.
std::optional<std::pair<int, int>> MiniGamePlayer::ChooseCandidate(const HiddenJewels& game) const
{
    std::optional<std::pair<int, int>> covered;
    for (int target = 0; target < std::ssize(game.mTargets); ++target) {
        const HiddenTarget& wanted = game.mTargets[target];
        if (!wanted.mActive || wanted.mScale != 0 || !game.mTargetGrids[target])
            continue;
        const Look look = LookOf(*game.mTargetGrids[target]);
        for (int piece = 0; piece < game.mPieceCount; ++piece) {
            const Grid& candidate = *game.mPieces[piece];
            if (!candidate.mActive || candidate.mFabergeEgg || mTried.contains({target, piece}) ||
                LookOf(candidate) != look)
                continue;
            if (IsInSight(game, piece))
                return std::pair(target, piece);
            covered = covered.value_or(std::pair(target, piece));
        }
    }
    return covered;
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
