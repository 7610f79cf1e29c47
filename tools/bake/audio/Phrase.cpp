/*
 * Turns the written bars of a phrase into events timed in bars. Append cuts a line at its bar
 * lines and AppendBar adds each bar's events. A phrase can grow over several lines, because the
 * count of bars and the resting state carry on from one call to the next.
 */
#include "bake/audio/Phrase.h"

#include "bake/audio/Instruments.h"

namespace bake {

void Phrase::Append(const SourceLine& line)
{
    // Words after the last bar line would otherwise be dropped silently.
    if (line.words.back() != "|")
        line.Fail("the line must end with a bar line, |");
    std::vector<std::string> bar;
    for (size_t i = 2; i < line.words.size(); ++i) {
        if (line.words[i] != "|") {
            bar.push_back(line.words[i]);
            continue;
        }
        AppendBar(bar, line);
        bar.clear();
    }
}

void Phrase::AppendBar(const std::vector<std::string>& words, const SourceLine& line)
{
    if (words.empty())
        line.Fail("a bar is empty");
    for (size_t word = 0; word < words.size(); ++word) {
        const std::vector<std::string> symbols = Split(words[word], ',');
        // In the second bar of three words, the second half of the second word starts at 1 + (1 +
        // 1/2) / 3 = 1.5.
        const auto timeOf = [&](size_t symbol) {
            return Bars() + (double(word) + double(symbol) / double(symbols.size())) / double(words.size());
        };
        for (size_t i = 0; i < symbols.size(); ++i) {
            if (symbols[i] == ".") {
                mResting = true;
            } else if (symbols[i] != "-") {
                events.push_back({timeOf(i), timeOf(i + 1), symbols[i], line});
                mResting = false;
            } else if (!mResting) {
                // Not resting means that an event exists, perhaps from an earlier bar, so a note
                // can be held across a bar line.
                events.back().end = timeOf(i + 1);
            }
        }
    }
    // The bar is added only now because timeOf takes the number of finished bars as its start.
    mBars.push_back({int(words.size()), line});
}

void Phrase::CheckMetre(int beats) const
{
    for (const Bar& bar : mBars) {
        // In a metre of 4, bars of 1, 2, 4 or 8 words pass, and 3 or 6 fail.
        if (bar.words % beats != 0 && beats % bar.words != 0)
            bar.line.Fail("a bar of " + std::to_string(bar.words) + " does not fit a metre of " +
                          std::to_string(beats));
    }
}

} // namespace bake
