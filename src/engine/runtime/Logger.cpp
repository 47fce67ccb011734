/*
 * Formats each line once for two takers: the trace on standard error, when its level reaches
 * `traceLevel`, and the listeners of `written`, whatever its level. With neither to take the line,
 * the formatting is skipped.
 */
#include "engine/runtime/Logger.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>

namespace engine {

namespace {

void trace(const LogLine& line) {
    static const auto sink = [] {
        auto stream = std::make_shared<spdlog::sinks::stderr_sink_st>();
        stream->set_pattern("%T.%e %l [%n] %v");
        return stream;
    }();
    // Indexed by `LogLevel`, so the two must keep the same order.
    constexpr std::array LEVELS{spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                spdlog::level::critical};
    sink->log({line.logger, LEVELS[static_cast<std::size_t>(line.level)], line.text});
}

}  // namespace

Log& Log::get() {
    static Log log;
    return log;
}

void Logger::write(LogLevel level, std::string_view text, fmt::format_args args) const {
    Log& log = Log::get();
    if (level < log.traceLevel && !log.written.hasListeners())
        return;
    LogLine line{level, std::string(_name), {}};
    try {
        line.text = fmt::vformat(text, args);
    } catch (const fmt::format_error&) {
        // A malformed text must not throw into the code that logs, so it is logged unformatted.
        line.text = text;
    }
    if (level >= log.traceLevel)
        trace(line);
    log.written.emit(line);
}

}  // namespace engine
