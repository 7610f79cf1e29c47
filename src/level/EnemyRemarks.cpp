/*
 * Picks a line of text and a pause for the fairy after an enemy is beaten or has won. ReliefAt and
 * LamentAt choose the helper for the enemy kind, and a kind that is neither thief nor witch is
 * taken as the dragon. The relief helpers try their lines from the top, and a long fight opens
 * more of them or gives them a second chance; the last line is what remains when the draws fail.
 * Nothing is stored between calls, so the same line can come twice in a row.
 */
#include "level/EnemyRemarks.h"

#include "level/Codes.h"
#include "platform/Chance.h"

#include <array>

namespace {

constexpr const char* kCloseCall = "Phew, that was close! Nicely done!";
constexpr int kLastLevelWithBurnAdvice = 30;

Remark ReliefAtThief(int ticks)
{
    if (ticks > 2000 && OneIn(2))
        return {kCloseCall, 25 + Rand(25)};
    // OneIn is drawn a second time when the first draw fails, so after 1600 ticks this line has 5
    // chances in 9 instead of 1 in 3.
    if ((ticks > 1600 && OneIn(3)) || OneIn(3))
        return {"Awesome, you succeded!", 25 + Rand(25)};
    return {"Good work! I hope that one never tries to steal from us again!", 25 + Rand(50)};
}

const char* ReliefAtWitch(int ticks)
{
    if ((ticks > 2200 && OneIn(2)) || OneIn(5))
        return "Oh my, I thought I would never see my dear fairy friends again!";
    if (ticks > 2000 && OneIn(9))
        return kCloseCall;
    if ((ticks > 1400 && OneIn(3)) || OneIn(5))
        return "Thank you! That witch was pure evil!";
    if ((ticks > 800 && OneIn(2)) || OneIn(4))
        return "Haa! That's what happens to those who use dark magic!";
    return "Haa! She got what she deserved!";
}

const char* ReliefAtDragon(int ticks)
{
    if ((ticks > 2500 && OneIn(3)) || (ticks > 1800 && OneIn(8)))
        return kCloseCall;
    if ((ticks > 2200 && !OneIn(3)) || OneIn(5))
        return "Oh dear fairy heaven, you got it at last!";
    if ((ticks > 1900 && OneIn(2)) || OneIn(4))
        return "Great! I hope he stays in his cave for a while!";
    if ((ticks > 1500 && OneIn(2)) || OneIn(5))
        return "Nice going! Nothing's worse than filthy dragons!";
    if ((ticks > 900 && OneIn(2)) || OneIn(3))
        return "Get back to where you came from, dragon breath!";
    return "Ughh, that beast smells really awful!";
}

const char* LamentAtThief(bool robbedCase)
{
    // One in three, then an even choice of two, gives the three lines equal chances.
    if (robbedCase)
        return OneIn(3) ? "Something in the jewel case is missing!"
                        : Either<const char*>("No! What did that thief take from us?",
                                              "Oh no, he stole something from the jewel case!");
    if (OneIn(2))
        return "Our gold! That bad man stole some of our gold!";
    return OneIn(4) ? "Oh no, he took some of our gold coins!" : "Strange, the purse with gold coins feels lighter.";
}

const char* LamentAtWitch()
{
    if (OneIn(2))
        return "Oh no! She destroyed our beautiful jewelry!";
    return OneIn(2) ? "Look what she did! Her magic is so dark and evil!" : "Aargh, that witch is just awful!!";
}

const char* LamentAtDragon(int level)
{
    // Up to level 30 she gives one of the two lines of advice; later, one time in three, a remark
    // from the list below.
    if (level <= kLastLevelWithBurnAdvice || !OneIn(3))
        return OneIn(2) ? "Oh no!! The dragon burned our jewelry! We have to replace those jewels."
                        : "Oh no! His fire damaged our jewelry! Let's replace the dark pieces.";
    return AnyOf(std::array{"Aargh, that darned dragon!!", "Look what that monster did to our jewelry!",
                            "That awful beast should be put in chains!",
                            "Our jewelry is all messed up! At least I hope he'll stay away for a while.",
                            "Oh no!! The dragon burned our jewelry!"});
}

} // namespace

Remark ReliefAt(int enemyKind, int ticks)
{
    if (enemyKind == ENEMY_THIEF)
        return ReliefAtThief(ticks);
    const char* text = enemyKind == ENEMY_WITCH ? ReliefAtWitch(ticks) : ReliefAtDragon(ticks);
    // Compares addresses, which works because both helpers return kCloseCall itself; a second
    // literal with the same words might not match.
    return {text, (text == kCloseCall ? 25 : 50) + Rand(50)};
}

Remark LamentAt(int enemyKind, bool robbedCase, int level)
{
    if (enemyKind == ENEMY_THIEF)
        return {LamentAtThief(robbedCase), 150 + Rand(250)};
    if (enemyKind == ENEMY_WITCH)
        return {LamentAtWitch(), 150 + Rand(50)};
    return {LamentAtDragon(level), Rand(50)};
}
