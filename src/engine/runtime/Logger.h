#pragma once

#include "engine/runtime/Signal.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warn, Error, Fatal };

/// A class's voice in the log: `constexpr Logger logger{"Level"};`, `logger.error("Failed to load {0}",
/// path);`. For the game's thread only.
class Logger {
public:
    constexpr explicit Logger(std::string_view name) : _name(name) {}

    template <class... Args>
    void info(std::string_view text, const Args&... args) const {
        write(LogLevel::Info, text, fmt::make_format_args(args...));
    }
    template <class... Args>
    void warn(std::string_view text, const Args&... args) const {
        write(LogLevel::Warn, text, fmt::make_format_args(args...));
    }
    template <class... Args>
    void error(std::string_view text, const Args&... args) const {
        write(LogLevel::Error, text, fmt::make_format_args(args...));
    }
    template <class... Args>
    void fatal(std::string_view text, const Args&... args) const {
        write(LogLevel::Fatal, text, fmt::make_format_args(args...));
    }

private:
    void write(LogLevel level, std::string_view text, fmt::format_args args) const;

    std::string_view _name;
};

struct LogLine {
    LogLevel level;
    std::string logger;
    std::string text;
};

/// Where all loggers write: the trace on standard error, and whoever listens. It belongs to the process,
/// not to a `Singletons` scope, because it is needed before the first and after the last.
class Log {
public:
    static Log& get();

    /// Lines below this level stay out of the trace; listeners hear all. `Warn` at first.
    LogLevel traceLevel = LogLevel::Warn;
    Signal<const LogLine&> written;
};

}  // namespace engine
