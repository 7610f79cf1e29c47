#include "engine/Log.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Never destroyed, so that static objects may log while the process ends.
LogSink& Sink()
{
    static auto* sink = new LogSink;
    return *sink;
}

} // namespace

void SetLogSink(LogSink sink)
{
    Sink() = std::move(sink);
}

void Log(const char* format, ...)
{
    if (!Sink())
        return;
    std::array<char, 2048> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);

    std::string_view line = text.data();
    if (line.ends_with('\n'))
        line.remove_suffix(1);
    Sink()(line);
}

} // namespace engine
