// The witch's spell cracks gems until they shatter. The dragon's fire leaves a cell in place, black and worthless,
// until a new piece is laid over it.
#include "grid/Grid.h"
#include "platform/Chance.h"

namespace {

constexpr int kFewestHits = 6;
constexpr int kTargetDraws = 20;
constexpr int kCrackTicks = 20;
constexpr int kBurnTicks = 200;

// Either attack skips a cell whose mCrackTimer is running, so a cell already hit is not hit again.
// Fire takes any cell from gold upwards, while cracks need something above gold in a group neither
// scored nor complete.
bool IsExposed(const Cell& cell, int attackKind)
{
    if (cell.mBonusState == BONUS_ACTIVE || cell.mDamageMark || cell.mCrackTimer || cell.mOpalGroup || cell.mBusy)
        return false;
    if (attackKind == ATTACK_BURN)
        return cell.mContent >= GEM_GOLD;
    return attackKind == ATTACK_CRACK && cell.mContent > GEM_GOLD && !cell.mGroupScored && !cell.mGroupComplete;
}

struct Hit {
    Cell* cell;
    int distance;
};

std::vector<Hit> HitsAround(const Cell& target, int radius, const std::vector<Cell*>& exposed)
{
    std::vector<Hit> hits;
    for (Cell* cell : exposed) {
        const int distance = cell->DistanceTo(target.mX, target.mY);
        if (distance < radius)
            hits.push_back({cell, distance});
    }
    return hits;
}

void Burn(Cell& cell)
{
    cell.mBurned = 1;
    cell.mPolish = POLISH_NONE;
    cell.mGroupScored = cell.mGroupComplete = 0;
}

void Shatter(Cell& cell)
{
    cell.mContent = cell.mRequired;
    cell.mCrackStart = cell.mPearlSlot = cell.mGroupScored = cell.mGroupComplete = 0;
    cell.mShattered = 1;
}

} // namespace

// Draws up to 20 random targets and stops at the first with at least six hits around it; failing
// that, the last one drawn stands, however few it hits.
std::int64_t Grid::FindTarget(int radius, int delay, int attackKind)
{
    const bool burns = attackKind == ATTACK_BURN;
    std::vector<Cell*> exposed;
    for (Cell& cell : FilledCells()) {
        if (IsExposed(cell, attackKind) && !(burns && cell.mPearlSlot))
            exposed.push_back(&cell);
    }
    if (exposed.empty())
        return kNoTarget;

    const Cell* target = nullptr;
    std::vector<Hit> hits;
    for (int draw = 0; draw < kTargetDraws && std::ssize(hits) < kFewestHits; ++draw) {
        target = AnyOf(exposed);
        hits = HitsAround(*target, radius, exposed);
    }

    int order = 0;
    for (const auto& [cell, distance] : hits) {
        // The third hit (order 2) at distance 4 with a delay of 10 waits 20 to 29 ticks, so the
        // damage spreads outwards.
        cell->mHitDelay = delay + 3 * order + distance + Rand(10);
        cell->mCrackTimer = cell->mCrackStart = (burns ? kBurnTicks : kCrackTicks) + Rand(15) + distance + 4 * order;
        if (burns)
            cell->mBurning = 1;
        ++order;
    }
    // Y goes in the upper 32 bits and X in the lower. Without the unsigned cast a negative X would
    // be sign-extended over Y.
    return static_cast<std::int64_t>(ScreenY(*target)) << 32 | static_cast<std::uint32_t>(ScreenX(*target));
}

int Grid::CheckFilledJewels(int attackKind) const
{
    return FilledCells().Count([attackKind](const Cell& cell) { return IsExposed(cell, attackKind); });
}

Grid::DamageReport Grid::AdvanceDamage()
{
    DamageReport report;
    for (Cell& cell : FilledCells()) {
        // A burning cell stops with its timer at 1, so it never reaches the shattering below, and
        // IsExposed goes on rejecting it.
        if (cell.mDamageMark || cell.mCrackTimer < (cell.mBurning ? 2 : 1))
            continue;
        // A delay of 1 runs out in this very tick, so the cell burns and loses its value once.
        if (cell.mBurning && cell.mHitDelay == 1) {
            Burn(cell);
            report.burned = true;
            report.bonusLost += cell.mValue;
        }
        if (cell.mHitDelay > 0 && --cell.mHitDelay > 0)
            continue;
        if (--cell.mCrackTimer == 0) {
            // The content must be reported before Shatter puts mRequired in its place.
            report.shattered.push_back({IndexOf(cell), cell.mContent});
            report.bonusLost += cell.mValue / 2;
            Shatter(cell);
        }
    }
    mBonusValue -= report.bonusLost;
    // Only shattering changes mContent, so burns alone don't need the borders and group colours
    // redone.
    if (!report.shattered.empty()) {
        SetBorders();
        ResetJewelGroupColor();
    }
    return report;
}

void Grid::Crack()
{
    std::vector<Cell*> sound;
    int cracking = 0;
    for (Cell& cell : FilledCells()) {
        if (cell.mDamageMark)
            continue;
        if (cell.IsCracking())
            ++cracking;
        else if (IsTrueGem(cell.mContent) && !cell.mGroupScored && !cell.mGroupComplete && !cell.mOpalGroup)
            sound.push_back(&cell);
    }
    // With nothing cracking yet a new crack starts at once; with three cells cracking the chance
    // is one in three per call.
    if (sound.empty() || (cracking > 0 && !OneIn(cracking)))
        return;
    Cell& cell = *AnyOf(sound);
    cell.mCrackTimer = cell.mCrackStart = 500 + Rand(500);
}
