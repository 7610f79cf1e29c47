// Fills a text from a file with a name or a number. Such a text must never be a printf format: one wrong placeholder
// would crash the game.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

using TextArgument = std::variant<std::string_view, int>;

// "%s" and "%d" take the arguments in order, and "%%" is a percent sign. Anything else is copied as it stands, and so
// is a placeholder whose argument is missing or of the other kind.
std::string FillText(std::string_view text, std::span<const TextArgument> arguments);
std::string FillText(std::string_view text, std::initializer_list<TextArgument> arguments);
