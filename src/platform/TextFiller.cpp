/*
 * Builds the text in one pass from left to right, so a placeholder inside an inserted argument is
 * not filled in turn. "Level %d: 50%%" with 7 becomes "Level 7: 50%".
 */
#include "platform/TextFiller.h"

std::string FillText(std::string_view text, std::initializer_list<TextArgument> arguments)
{
    return FillText(text, std::span(arguments.begin(), arguments.size()));
}

std::string FillText(std::string_view text, std::span<const TextArgument> arguments)
{
    std::string filled;
    const TextArgument* next = arguments.data();
    const TextArgument* const end = next + arguments.size();
    while (!text.empty()) {
        const bool wantsText = text.starts_with("%s");
        const bool isPlaceholder = wantsText || text.starts_with("%d");
        // An argument is used up even if its kind is wrong, which keeps later ones in step: "%d
        // %s" with "x" and "y" gives "%d y".
        const TextArgument* argument = isPlaceholder && next != end ? next++ : nullptr;
        size_t used = 2;
        if (argument && wantsText && std::holds_alternative<std::string_view>(*argument)) {
            filled += std::get<std::string_view>(*argument);
        } else if (argument && !wantsText && std::holds_alternative<int>(*argument)) {
            filled += std::to_string(std::get<int>(*argument));
        } else {
            filled += text[0];
            // Both signs of "%%" are consumed together, so "%%d" yields "%d" and takes no
            // argument.
            used = text.starts_with("%%") ? 2 : 1;
        }
        text.remove_prefix(used);
    }
    return filled;
}
