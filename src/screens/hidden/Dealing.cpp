// Scattering the heap, so that each target looks like exactly one of its pieces.
#include "screens/HiddenJewels.h"

#include "framework/BufferedGraphics.h"
#include "framework/PCImage.h"
#include "framework/PictureSheet.h"
#include "grid/Grid.h"
#include "platform/Chance.h"
#include "platform/Utilities.h"
#include "shell/GameApp.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

// One layout of the mini-game. A stage is chosen by the level it follows, and its time limit
// shrinks by ticksLessPerMode for each step of the game mode.
struct MiniGameStage {
    int number;
    int level;
    GridType gridType;
    int pieces;
    int relaxedTicks;
    int ticksLessPerMode;
};

// Serves every level that kOtherStages doesn't list, so its own level is not used for the choice.
constexpr MiniGameStage kUsualStage{4, 0, GRID_DIAMONDS, 117, 9000, 750};
constexpr MiniGameStage kOtherStages[]{
    {1, 5, GRID_TRIANGLES, 97, 11000, 1000},
    {2, 21, GRID_DIAMONDS, 104, 9500, 1000},
    {3, 32, GRID_TRIANGLES, 110, 9000, 750},
    {5, 54, GRID_TRIANGLES, 123, 9000, 750},
};

// Centres of the slots, not corners: BuildTargetPiece takes half the piece's size off them.
constexpr std::array<int, HiddenJewels::kTargetCount> mHiddenPiecesX{87, 244, 398, 553, 710};
constexpr std::array<int, HiddenJewels::kTargetCount> mHiddenPiecesY{536, 532, 528, 532, 537};
constexpr int kTallestInSlot = 66;
// Room for a few dozen pieces each, so that the field is painted with a handful of switches between targets.
constexpr int kPictureSheetSize = 512;

constexpr int kColorCount = 7;        // gold and the six gems
constexpr int kFirstColors = 0b11111; // gold to ruby
constexpr int kEveryEgg = 0b11111;
constexpr int kFirstMixedLevel = 12;
constexpr int kFirstStageWithSingleCells = 4;

const MiniGameStage& StageOf(int level)
{
    for (const MiniGameStage& stage : kOtherStages) {
        if (stage.level == level)
            return stage;
    }
    return kUsualStage;
}

// Draws bits until one is allowed. At least one of the mask's lowest seven bits must be set, or
// this never returns; ColorMask sees to that by never giving 0.
int RandomColor(const Grid& piece)
{
    for (;;) {
        const int bit = Rand(kColorCount);
        if (piece.mAllowedKinds >> bit & 1)
            return GEM_GOLD + bit;
    }
}

// Passing 1 as first leaves out shape 0, the single cell. The number of shapes depends on the grid
// type.
int RandomShape(const Grid& piece, int first)
{
    const int shapes = piece.mType == GRID_TRIANGLES ? 11 : 13;
    return first + Rand(shapes - first);
}

void Turn(Grid& piece, int turns)
{
    if (turns == 0)
        return;
    for (int i = 0; i < turns; ++i)
        piece.Rotate();
    // The rotation changes the extent, and the picture's size and the centring are both taken from
    // mWidth and mHeight.
    piece.CalcSize();
    piece.SetBorders();
}

} // namespace

void HiddenJewels::InitializeData()
{
    Grid::InitializeData();
}

void HiddenJewels::CreateHiddenJewels()
{
    // Must run before Arrive, which deals with the grid type, the piece count and the picture
    // sheet set here.
    InitializeData();
    mPictureSheet = std::make_unique<PictureSheet>(kPictureSheetSize, kPictureSheetSize);
    const MiniGameStage& stage = StageOf(mLevel);
    mStage = stage.number;
    mGridType = stage.gridType;
    mPieceCount = stage.pieces;
    // Stage 1 with mGameMode 2 gives 11000 - 2 * 1000 = 9000 ticks.
    mTimeLimit = stage.relaxedTicks - stage.ticksLessPerMode * mGameMode;
    Hold(mGridType == GRID_TRIANGLES ? sGameTrianglesResource : sGameDiamondsResources);
}

// The pictures of the heap are painted here rather than with the rest, as they take much memory.
void HiddenJewels::Arrive()
{
    int targetCount = 0;
    for (int index = 0; index < mPieceCount; ++index) {
        const Look look = DealPiece();
        mStack.push_back(index);
        // Targets are picked while the deal goes on. MakesGoodTarget compares a candidate with the
        // pieces before it, and DealPiece keeps later pieces from repeating it, so both halves are
        // needed for a target to have no twin.
        if (targetCount < kTargetCount && MakesGoodTarget(index))
            SetTarget(targetCount++, index, look);
    }
}

std::unique_ptr<Grid> HiddenJewels::NewPiece()
{
    // Records count from 0 and levels from 1. Levels past the last one use the last record.
    const LevelRecord& record = mApp->mLevelRecords[std::min(mLevel, kLevelCount) - 1];
    auto piece = std::make_unique<Grid>(nullptr, nullptr, this);
    piece->Init();
    piece->CreatePieceGrid(mGridType);
    piece->mActive = 1;
    piece->mAllowedKinds = ColorMask();
    // A numeric maximum: masks 0, 1 and 2 become 3, and larger ones stay as they are.
    piece->mAllowedEggs = std::max(record.mPieceMasks[0] & kEveryEgg, 0b11);
    piece->mAllowedScrolls = 0;
    piece->mAllowedAmulets = 0;
    piece->mAllowCoins = 0;
    piece->mCrownJewelRange = std::max(record.mCrownJewelRange, 5);
    return piece;
}

// The colours that the player has met so far.
int HiddenJewels::ColorMask() const
{
    int mask = 0;
    for (int brush = 0; brush < kColorCount; ++brush)
        mask |= Profile().mBrushUnlocked[brush] ? 1 << brush : 0;
    // A profile with no brush unlocked still needs colours to draw from.
    if (mask == 0)
        mask = kFirstColors;
    return mLevel >= kFirstMixedLevel ? mask | 1 << (GEM_OPAL - GEM_GOLD) : mask;
}

HiddenJewels::Look HiddenJewels::DealPiece()
{
    // The reference is to the Grid that the pointer owns, so it stays valid when mPieces grows.
    Grid& piece = *mPieces.emplace_back(NewPiece());
    Look look = DrawKind(piece);
    // Each new draw overwrites the last one on the same piece, until it resembles no target chosen
    // so far.
    while (RepeatsTarget(piece, look))
        look = DrawKind(piece);
    // Eggs, crown jewels and pictures leave the colour at 0 and stay upright.
    if (look.color != 0)
        Turn(piece, Rand(6));

    // Pictures are stored in the order of mPieces, so one index serves both. Recording moves the
    // piece, which is why its place in the heap is set afterwards.
    mPieceImages.push_back(RecordPicture(piece, mPictureSheet.get()));
    const int centreX = 120 + Rand(580);
    const int centreY = 90 + Rand(330);
    piece.SetPosition(centreX - piece.mWidth / 2, centreY - piece.mHeight / 2);
    return look;
}

// Tries the kinds in turn, so each chance applies only to what the earlier ones left: crown jewels
// get one in six of the seven eighths that aren't eggs. The Look holds either a number or a
// colour, and for an egg neither.
HiddenJewels::Look HiddenJewels::DrawKind(Grid& piece)
{
    Look look;
    // An earlier rejected draw may have left a shape behind.
    piece.mShape = 0;
    if (OneIn(8)) {
        piece.SetSpecialPiece(SPECIAL_FABERGE_EGG, 0, 0);
    } else if (OneIn(6)) {
        look.number = kFirstCrownJewel + Rand(piece.mCrownJewelRange);
        piece.SetSpecialPiece(SPECIAL_CROWN_JEWEL, look.number, 0);
    } else if (Profile().mBrushUnlocked[kPictureBrush] == 1 && OneIn(8)) {
        // The range grows with the level but never falls below two: level 5 gives 5 / 4 = 1,
        // raised to 2.
        look.number = 1 + Rand(std::clamp(mLevel / 4, 2, PlayerProfile::kPictureCount));
        piece.SetSpecialPiece(SPECIAL_PICTURE, look.number, 0);
    } else if (mLevel >= kFirstMixedLevel && OneIn(8)) {
        look.color = RandomColor(piece);
        piece.SetSpecialPiece(SPECIAL_MIXED_GEM, look.color, RandomShape(piece, 1));
    } else {
        look.color = RandomColor(piece);
        piece.SetSpecialPiece(SPECIAL_GEM, look.color,
                              RandomShape(piece, mStage >= kFirstStageWithSingleCells ? 0 : 1));
    }
    return look;
}

bool HiddenJewels::RepeatsTarget(const Grid& piece, Look look) const
{
    return std::any_of(mTargets.begin(), mTargets.end(), [&](const HiddenTarget& target) {
        // A numbered piece is known by its number alone. Gems need the same name, shape and
        // colour; the turn isn't compared, so a turned twin still counts as a repeat.
        if (look.number != 0)
            return target.mNumber == look.number;
        return target.mName == piece.mName && target.mShape == piece.mShape && target.mColor == look.color;
    });
}

// Late in the deal every piece is considered, and the last few fill the slots even if they have a twin.
bool HiddenJewels::MakesGoodTarget(int index) const
{
    const Grid& piece = *mPieces[index];
    if (piece.mFabergeEgg != 0)
        return false;
    const bool lastFew = index >= mPieceCount - kTargetCount;
    // Of 117 pieces, those from index 82 on are all considered and the last five, from 112, skip
    // the twin check. Before that, chance admits one in four.
    const bool considered = OneIn(4) || lastFew || index > 0.7f * mPieceCount;
    if (!considered)
        return false;
    return lastFew ||
           std::none_of(mPieces.begin(), mPieces.begin() + index, [&piece](const std::unique_ptr<Grid>& other) {
               // Colour plays no part here. The string_view makes the names compare by their
               // characters.
               return other->mShape == piece.mShape && other->mPictureNumber == piece.mPictureNumber &&
                      std::string_view(other->mName) == piece.mName;
           });
}

void HiddenJewels::SetTarget(int slot, int index, Look look)
{
    mTargets[slot] = {.mActive = true,
                      .mPiece = index,
                      .mShape = mPieces[index]->mShape,
                      .mColor = look.color,
                      .mName = mPieces[index]->mName,
                      .mNumber = look.number,
                      .mCoinPending = true,
                      .mBox = {mHiddenPiecesX[slot], mHiddenPiecesY[slot], 110, 90}};
    // Reads the target back from its slot, so the slot must be filled first.
    BuildTargetPiece(slot);
}

// The slot shows the piece turned its own way.
void HiddenJewels::BuildTargetPiece(int slot)
{
    const HiddenTarget& target = mTargets[slot];
    Grid& piece = *(mTargetGrids[slot] = NewPiece());
    if (target.mNumber != 0) {
        // Crown jewels are numbered from kFirstCrownJewel and pictures below it, so the number
        // alone tells the kind.
        piece.SetSpecialPiece(target.mNumber >= kFirstCrownJewel ? SPECIAL_CROWN_JEWEL : SPECIAL_PICTURE,
                              target.mNumber, 0);
    } else {
        piece.SetSpecialPiece(target.mName == "Mixed Gem" ? SPECIAL_MIXED_GEM : SPECIAL_GEM, target.mColor,
                              target.mShape);
        Turn(piece, Rand(6));
        // Up to two more turns look for a lower position. The piece keeps the last one even if it
        // is still taller than 66.
        for (int tries = 0; tries < 2 && piece.mHeight > kTallestInSlot; ++tries)
            Turn(piece, 1);
    }
    // Lets go of the old picture first, so that the two are never held at once.
    mTargetImages[slot].reset();
    mTargetImages[slot] = RecordPicture(piece, nullptr); // it swells when found
    // Comes after RecordPicture, which leaves the piece at the margin.
    piece.SetPosition(target.mBox.x - piece.mWidth / 2, target.mBox.y - piece.mHeight / 2);
}

// An egg never holds a target.
void HiddenJewels::OpenEgg(Grid& egg)
{
    Look look;
    do {
        // Redrawn until the gem differs from every target, and single cells are allowed here at
        // any stage.
        look.color = RandomColor(egg);
        egg.SetSpecialPiece(SPECIAL_GEM, look.color, RandomShape(egg, 0));
    } while (RepeatsTarget(egg, look));
    Turn(egg, Rand(6));
}

// Leaves the piece at the picture's corner. Without a sheet the picture has a target of its own, which may be drawn
// enlarged.
std::unique_ptr<PCImage> HiddenJewels::RecordPicture(Grid& piece, PictureSheet* sheet)
{
    // The margin is added on both sides. DrawPiece takes it off again when it places the picture.
    const int width = piece.mWidth + 2 * kPictureMargin;
    const int height = piece.mHeight + 2 * kPictureMargin;
    auto picture = sheet ? sheet->NewPicture(width, height) : std::make_unique<PCImage>(width, height);
    const std::unique_ptr<BufferedGraphics> recorder(picture->GetGraphics());
    piece.SetPosition(kPictureMargin, kPictureMargin);
    recorder->BeginDraw();
    piece.Draw(recorder.get(), kNoDarkness, false, kOwnAlpha, true, true);
    recorder->EndDraw();
    return picture;
}
