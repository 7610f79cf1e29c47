// The countries that have a flag, in the order of the flags' pictures.
#include "platform/DeviceBridge.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// A code's position is its picture's number, from 0 for "ad" to 240 for "zw". The order is not
// strictly alphabetical, as "wf" stands before "vg", so a binary search would fail. Inserting a
// code shifts the numbers of those behind it.
constexpr std::array<std::string_view, 241> FLAG_CODES{
    "ad", "ae", "af", "ag", "ai", "al", "am", "an", "ao", "aq", "ar", "as", "at", "au", "aw", "ax", "az", "ba", "bb",
    "bd", "be", "bf", "bg", "bh", "bi", "bj", "bl", "bm", "bn", "bo", "br", "bs", "bt", "bw", "by", "bz", "ca", "cc",
    "cd", "cf", "cg", "ch", "ci", "ck", "cl", "cm", "cn", "co", "cr", "cu", "cv", "cw", "cx", "cy", "cz", "de", "dj",
    "dk", "dm", "do", "dz", "ec", "ee", "eg", "eh", "er", "es", "et", "eu", "fi", "fj", "fk", "fm", "fo", "fr", "ga",
    "gb", "gd", "ge", "gg", "gh", "gi", "gl", "gm", "gn", "gq", "gr", "gs", "gt", "gu", "gw", "gy", "hk", "hn", "hr",
    "ht", "hu", "ic", "id", "ie", "il", "im", "in", "iq", "ir", "is", "it", "je", "jm", "jo", "jp", "ke", "kg", "kh",
    "ki", "km", "kn", "kp", "kr", "kw", "ky", "kz", "la", "lb", "lc", "li", "lk", "lr", "ls", "lt", "lu", "lv", "ly",
    "ma", "mc", "md", "me", "mf", "mg", "mh", "mk", "ml", "mm", "mn", "mo", "mp", "mq", "mr", "ms", "mt", "mu", "mv",
    "mw", "mx", "my", "mz", "na", "nc", "ne", "nf", "ng", "ni", "nl", "no", "np", "nr", "nu", "nz", "om", "pa", "pe",
    "pf", "pg", "ph", "pk", "pl", "pn", "pr", "ps", "pt", "pw", "py", "qa", "ro", "rs", "ru", "rw", "sa", "sb", "sc",
    "sd", "se", "sg", "sh", "si", "sk", "sl", "sm", "sn", "so", "sr", "ss", "st", "sv", "sy", "sz", "tc", "td", "tf",
    "tg", "th", "tj", "tk", "tl", "tm", "tn", "to", "tr", "tt", "tv", "tw", "tz", "ua", "ug", "us", "uy", "uz", "va",
    "vc", "ve", "wf", "vg", "vi", "vn", "ws", "vu", "ye", "yt", "za", "zm", "zw",
};
constexpr char kDefaultCountry[] = "us";

} // namespace

// The comparison is exact and in lower case: "de" gives 55, while "DE" is not found and gives 224,
// the place of "us". The default must stay in the table, or the call to itself would never end.
int FlagIndexFromCC(const char* code)
{
    const auto found = std::find(FLAG_CODES.begin(), FLAG_CODES.end(), code);
    return found != FLAG_CODES.end() ? int(found - FLAG_CODES.begin()) : FlagIndexFromCC(kDefaultCountry);
}

// A negative index turns into a huge size_t and so gets the default as well. The views come from
// string literals, so data() is zero-terminated.
const char* CCFromFlagIndex(int index)
{
    return size_t(index) < FLAG_CODES.size() ? FLAG_CODES[size_t(index)].data() : kDefaultCountry;
}
