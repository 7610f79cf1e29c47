// The engine's log: silent unless a sink is installed.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

void SetLogSink(LogSink sink);

// One line a call; a trailing line feed is dropped.
[[gnu::format(printf, 1, 2)]] void Log(const char* format, ...);

} // namespace engine
