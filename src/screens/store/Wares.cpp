/*
 * Prices the goods and words the salesman's remarks, with one table looked up by an item's exact
 * name. Listed goods have a price range of their own, except ornaments, which like unlisted items
 * are priced from their value. Prices are drawn at random and not kept here. The store therefore
 * draws one, stores it in the item's mValue, and passes it back in for the offer and the remark.
 */
#include "screens/store/Wares.h"

#include "platform/TextFiller.h"
#include "platform/Utilities.h"

#include <algorithm>

namespace {

enum class Sort { ToolScroll, MagicScroll, Egg, Amulet, Ornament };

// The price is lowest plus 0 to choices - 1 steps: {50, 10, 3} gives 50, 60 or 70.
struct PriceRange {
    int lowest, step, choices;
};

// A ware that IsWanted accepts needs a bid, or a branch of its own in RemarkOnCarried as the Time
// Scroll has. The bid is used there without a test for null.
struct Ware {
    std::string_view name;
    Sort sort;
    PriceRange price; // an ornament's follows from its value
    const char* pitch;
    const char* bid; // for one that the player carries; null when he buys none
};

constexpr char kToolScrollBid[] = "I guess I could buy that scroll for %d.";

// clang-format off
constexpr Ware kWares[]{
    {"Filler Scroll", Sort::ToolScroll, {50, 10, 3},
     "Why not fill up with some Filler Scrolls? A scroll with 5 Fillers costs %d.", kToolScrollBid},
    {"Carver Scroll", Sort::ToolScroll, {70, 10, 4},
     "Make the jewels fit the jewelry with this Scroll of Carver! A scroll with 20 Carvers costs %d.", kToolScrollBid},
    {"Polisher Scroll", Sort::ToolScroll, {40, 10, 3},
     "Polish your jewels with this Polisher Scroll! A scroll with 5 Polisher costs %d.", kToolScrollBid},
    {"Lucky Scroll", Sort::MagicScroll, {100, 10, 5},
     "Buy some luck with this Scroll of Luck! This scroll costs %d.",
     "I could use some luck, so I really would like to buy that scroll. I'll give you %d."},
    {"Time Scroll", Sort::MagicScroll, {120, 10, 4},
     "Buy some time with this Scroll of Time! This scroll costs %d.", nullptr},
    {"Golden Eye", Sort::MagicScroll, {250, 50, 3},
     "Unleash the great power of the Golden Eye! This very useful scroll costs %d.",
     "What a mighty scroll you've got! I would like to buy it for %d."},
    {"Magic Polisher", Sort::MagicScroll, {150, 25, 3},
     "With the Magic Polisher you will highly increase the value of all your jewels! This powerful scroll costs %d.",
     "I could make great use of the Magic Polisher. I'll give you %d."},
    {"Faberge Egg", Sort::Egg, {60, 10, 4},
     "This Faberge Egg could contain a jewel of very high value! The Faberge Egg costs %d.", nullptr},
    {"Thief Amulet", Sort::Amulet, {80, 10, 4},
     "Protect yourself from being robbed with this Thief Amulet! This amulet costs %d.", nullptr},
    {"Witch Amulet", Sort::Amulet, {100, 25, 3},
     "Watch out for the evil witch! Protect yourself with this Witch Amulet! This amulet costs %d.", nullptr},
    {"Dragon Amulet", Sort::Amulet, {150, 25, 3},
     "When you meet the notorious Red Dragon you will be sorry, unless you bought the Dragon Amulet! "
     "This amulet costs %d.", nullptr},
    {"Picture", Sort::Ornament, {},
     "Pictures are a lovely addition to jewelry! This picture costs %d.",
     "What a nice picture, I offer you %d for that one."},
    {"Crown Jewel", Sort::Ornament, {},
     "A beautiful crown jewel! This jewel costs %d.",
     "What a lovely crown jewel! I would like to buy it for %d."},
};
// clang-format on

constexpr std::string_view kGems[]{"Amethyst", "Emerald", "Sapphire", "Ruby", "Moonstone", "Diamond"};
// From this value a gem counts as rare.
constexpr int kRareGemValue = 100;
// From this value he makes an offer. A gem between the two can be chosen but gets a shrug.
constexpr int kSaleableGemValue = 200;
constexpr int kCheapestOrnament = 70;

// Gems and gold are not in the table and give null.
const Ware* FindWare(std::string_view name)
{
    const Ware* ware = std::find_if(std::begin(kWares), std::end(kWares), [&](auto& w) { return w.name == name; });
    return ware == std::end(kWares) ? nullptr : ware;
}

bool Is(std::string_view name, Sort sort)
{
    const Ware* ware = FindWare(name);
    return ware && ware->sort == sort;
}

bool IsGem(std::string_view name)
{
    return std::find(std::begin(kGems), std::end(kGems), name) != std::end(kGems);
}

int RoundDown(int amount, int multiple)
{
    // Whole division drops the rest: 187 by 10 gives 180.
    return amount / multiple * multiple;
}

int ShareOf(int value)
{
    // A fifth of the value and a random part on top.
    return static_cast<int>((0.2f + Rand(0.1f)) * value);
}

int ListPrice(std::string_view name, int value)
{
    const Ware* ware = FindWare(name);
    // A value of 1000 at a share of 0.25 costs 250. At 200 the same share gives 50, which is
    // raised to 70.
    if (!ware || ware->sort == Sort::Ornament)
        return std::max(RoundDown(ShareOf(value), 10), kCheapestOrnament);
    return ware->price.lowest + ware->price.step * Rand(ware->price.choices);
}

int QuarterOff(int price)
{
    // Rounds after the cut: 70 gives 52 and then 50, so the first store can go below the cheapest
    // ornament price.
    return RoundDown(3 * price / 4, 10);
}

} // namespace

int StockPrice(std::string_view name, int value, int store)
{
    const int price = ListPrice(name, value);
    return store == 0 ? QuarterOff(price) : price;
}

int CarriedPrice(std::string_view name, int value, int store)
{
    // Gems, gold, amulets and tool scrolls keep the value they came with.
    if (!IsValuedByCells(name) && !IsPricedOnlyInStore(name))
        return value;
    // A carried picture is priced in whole hundreds and at least 100, unlike one on the shelf.
    const int price = name == "Picture" ? std::max(RoundDown(ShareOf(value), 100), 100) : ListPrice(name, value);
    // Rounded to tens in the other stores as well, so a Magic Polisher drawn at 175 counts as 170
    // here, though StockPrice would leave it at 175.
    return store == 0 ? QuarterOff(price) : RoundDown(price, 10);
}

// The value of these can be worked out again by CalcValue, which SaveGame relies on.
bool IsValuedByCells(std::string_view name)
{
    return Is(name, Sort::Ornament);
}

bool IsPricedOnlyInStore(std::string_view name)
{
    return Is(name, Sort::MagicScroll) || Is(name, Sort::Egg);
}

bool IsRareJewel(std::string_view name, int value)
{
    return Is(name, Sort::Ornament) || Is(name, Sort::MagicScroll) || (IsGem(name) && value >= kRareGemValue);
}

bool IsWanted(std::string_view name, int value, int salesLeft)
{
    // Magic scrolls are wanted however many sales were made. Rare jewels and tool scrolls need a
    // sale left, and eggs and amulets are refused.
    return Is(name, Sort::MagicScroll) || (salesLeft > 0 && (IsRareJewel(name, value) || Is(name, Sort::ToolScroll)));
}

int Offer(std::string_view name, int value)
{
    // Half the store's price for most goods, but a twentieth for gems and gold: a gem worth 400
    // brings 20, a Golden Eye at 250 brings 125.
    return IsGem(name) || name == "Gold" ? value / 20 : value / 2;
}

Remark RemarkOnCarried(std::string_view name, int value, int salesLeft)
{
    if (!IsWanted(name, value, salesLeft) || (IsGem(name) && value < kSaleableGemValue))
        return {};
    // Text without a question, so AskAboutChoice shows it with no buttons.
    if (name == "Time Scroll")
        return {"I have all the time in the world, so I do not need that Scroll of Time.", ""};

    const int offer = Offer(name, value);
    const std::string text =
        FillText(IsGem(name) ? "Well, I could offer you %d for that one." : FindWare(name)->bid, {offer});
    // For a picture the question opens with other words than the remark made while pointing.
    const std::string lead =
        name == "Picture" ? FillText("What a nice picture! I'll offer you %d for that one.", {offer}) : text;
    return {text, lead + "\n\nWould you like to sell it?"};
}

Remark RemarkOnStock(std::string_view name, int price)
{
    const Ware* ware = FindWare(name);
    // Goods without a pitch get an empty remark.
    if (!ware)
        return {};
    // The two longest pitches leave no room for a gap before the question.
    const char* gap = name == "Dragon Amulet" || name == "Magic Polisher" ? " " : "\n\n";
    const std::string text = FillText(ware->pitch, {price});
    return {text, text + gap + "Would you like to buy it?"};
}
