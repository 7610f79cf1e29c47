// How an enemy looks while it grows in, stands with its attack meter, and shrinks or floats away.
#include "level/Enemy.h"

#include "framework/AlphaButton.h"
#include "framework/Board.h"
#include "framework/DrawScopes.h"
#include "framework/Graphics.h"
#include "framework/PCImage.h"
#include "level/GameBoard.h"
#include "level/Motion.h"
#include "shell/Resources.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kBarAboveBottom = 51;
// The corner with the coins, behind which the thief passes on his way to the purse, so that the count stays in sight.
// Its gold edge ends at this height where it meets the Menu button, behind which he passes too.
constexpr int kPurseCornerLeft = 729;
constexpr int kPurseCornerBottom = 124;
constexpr int kBarFillHeight = 21;

int Whole(float value)
{
    return static_cast<int>(value);
}

} // namespace

void Enemy::Draw(Graphics* g)
{
    if (mKind == ENEMY_THIEF && mAttacking) {
        // His sparkles of the flight are his own particles, so that they go behind the corner with him.
        for (const BRRect& open : OpenAroundPurse()) {
            if (open.width <= 0 || open.height <= 0)
                continue;
            g->SetClipRect(open.x, open.y, open.width, open.height);
            DrawBody(g);
            mOwnParticles->draw(g);
        }
        g->ClearClipRect();
    } else {
        DrawBody(g);
        mOwnParticles->draw(g);
    }
}

// The canvas but for the coin corner and the Menu button under it: left of the corner, then below its edge left of the
// button, below the button and right of it.
std::array<BRRect, 4> Enemy::OpenAroundPurse() const
{
    const int width = Board::GetWidth();
    const int height = Board::GetHeight();
    const AlphaButton& menu = *mBoard->mMenuButton;
    const int menuRight = menu.mX + menu.mWidth;
    const int menuBottom = menu.mY + menu.mHeight;
    return {{{0, 0, kPurseCornerLeft, height},
             {kPurseCornerLeft, kPurseCornerBottom, menu.mX - kPurseCornerLeft, height - kPurseCornerBottom},
             {menu.mX, menuBottom, width - menu.mX, height - menuBottom},
             {menuRight, kPurseCornerBottom, width - menuRight, menuBottom - kPurseCornerBottom}}};
}

void Enemy::DrawBody(Graphics* g) const
{
    if (mDefeated || (mWon && mScale != 1))
        DrawLeaving(g);
    else if (mScale < 1)
        DrawGrowing(g);
    else
        DrawStanding(g);
}

int Enemy::BarFillWidth() const
{
    return std::min(Whole(mMeter / 100.f * 110 + 2), IMAGE_ENEMY_PROGRESSBAR_FILL->GetWidth());
}

void Enemy::DrawGrowing(Graphics* g) const
{
    const float width = mScale * mImage->GetWidth();
    const float height = mScale * mImage->GetHeight();
    const int left = Whole(mX + mWobbleX + (mImage->GetWidth() - width) / 2);
    const int top = Whole(mY + mWobbleY + (mImage->GetHeight() - height) / 2);
    g->DrawImage(mGlowImage, left, top, Whole(width), Whole(height));
    const Tinted faded(g, Whole(mAlpha));
    g->DrawImage(mImage, left, top, Whole(width), Whole(height));

    const float barWidth = mScale * IMAGE_ENEMY_PROGRESSBAR->GetWidth();
    const int barHeight = Whole(mScale * IMAGE_ENEMY_PROGRESSBAR->GetHeight());
    const int x = Whole(left + width / 2 - barWidth / 2);
    const int y = Whole(top + height - mScale * kBarAboveBottom);
    g->DrawImage(IMAGE_ENEMY_PROGRESSBAR_FILL, FRect(x, y, Whole(mScale * BarFillWidth()), barHeight),
                 FRect(0, 0, BarFillWidth(), kBarFillHeight));
    g->DrawImage(IMAGE_ENEMY_PROGRESSBAR, x, y, Whole(barWidth), barHeight);
}

void Enemy::DrawStanding(Graphics* g) const
{
    const float left = mX + mWobbleX;
    const float top = mY + mWobbleY;
    g->DrawImageF(mGlowImage, left, top);
    const Tinted faded(g, Whole(mAlpha));
    g->DrawImageF(mImage, left, top);

    const float x = left + mImage->GetWidth() / 2 - IMAGE_ENEMY_PROGRESSBAR->GetWidth() / 2;
    const float y = top + mImage->GetHeight() - kBarAboveBottom;
    g->SetColor(255, 255, 255, std::clamp(Whole(mAlpha * 1.3f), 164, 255));
    g->DrawImageF(IMAGE_ENEMY_PROGRESSBAR_FILL, x, y, FRect(0, 0, BarFillWidth(), kBarFillHeight));
    g->DrawImageF(IMAGE_ENEMY_PROGRESSBAR, x, y);
}

void Enemy::DrawLeaving(Graphics* g) const
{
    const float x = Centre().x + mWobbleX;
    const float y = Centre().y + mWobbleY;
    const Tinted faded(g, Whole(mAlpha));
    for (PCImage* image : {mGlowImage, mImage})
        g->DrawImageRotatedAndScaledF(image, x, y, mRotation * kDegreesPerRadian, mScale, mScale, 0, 0);
    g->SetColor(255, 255, 255, Whole(mBarAlpha));
    g->DrawImageScaledF(IMAGE_ENEMY_PROGRESSBAR, x, mY + mWobbleY + mImage->GetHeight() - 41, mScale, mScale, 0, 0);
}
