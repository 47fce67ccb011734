/*
 * Turns each report into a JSON object with a time and a type, and appends it to the log as one
 * line. Session changes, events and errors share `write`, which catches what `append` throws, so
 * that a full disk costs entries but does not disturb the caller. `append` makes room first when
 * the new line would not fit.
 */
#include "engine/services/FileAnalytics.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Package.h"
#include "engine/runtime/Runtime.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr Logger logger{"FileAnalytics"};

void writeText(const fs::path& file, std::string_view text, std::ios::openmode mode) {
    std::ofstream stream(file, std::ios::binary | mode);
    if (!(stream << text << std::flush))
        throw FileError(file.string() + " cannot be written");
}

Json toJson(const std::string& text) {
    return text;
}

/// A count reads 3, not 3.0.
Json toJson(double number) {
    // The bound keeps the cast within what both types hold exactly: 3.0 becomes 3, while 2.5 and
    // 1e20 stay doubles.
    const bool whole = std::trunc(number) == number && std::abs(number) < 1e15;
    return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

}  // namespace

FileAnalytics::FileAnalytics(fs::path file, std::uintmax_t maxBytes)
    : _file(std::move(file)), _maxBytes(maxBytes) {}

void FileAnalytics::startSession() {
    // Continued only if a session was stopped earlier through this object: with a limit of 5000, a
    // start 4000 ms after the stop continues it, and one after 6000 ms does not.
    const bool continued = _stoppedAt && Runtime::get().now() - *_stoppedAt <= _settings.continueSessionTime;
    write("session_start", {{"version", _settings.appVersion}, {"continued", continued}});
}

void FileAnalytics::stopSession() {
    _stoppedAt = Runtime::get().now();
    write("session_stop", Json::object());
}

void FileAnalytics::logEvent(std::string_view name, const Properties& properties) {
    Json values = Json::object();
    for (const Property& property : properties)
        std::visit([&](const auto& value) { values[property.name] = toJson(value); }, property.value);
    write("event", {{"name", name}, {"properties", values}});
}

void FileAnalytics::logError(std::string_view name, std::string_view message) {
    write("error", {{"name", name}, {"message", message}});
}

void FileAnalytics::write(std::string_view type, const Json& fields) {
    Json entry = {{"time", toJson(std::floor(Runtime::get().now()))}, {"type", type}};
    entry.update(fields);
    // Without indentation, and with line breaks in strings escaped, an entry stays on one line.
    // Invalid UTF-8 would make `dump` throw, so it is replaced.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (_settings.logging)
        logger.info("{0}", line);
    try {
        append(line + "\n");
    } catch (const std::exception& failure) {
        // Only the first failure is logged, or a lasting one would bring a warning for each entry.
        if (!std::exchange(_failureLogged, true))
            logger.warn("Analytics are being lost: {0}", failure.what());
    }
}

void FileAnalytics::append(const std::string& line) const {
    // `dropOlderHalf` keeps at most half the limit, so a line no longer than the other half fits
    // afterwards.
    if (line.size() > _maxBytes / 2)
        throw FileError("an entry is too long for " + _file.string());
    fs::create_directories(_file.parent_path());
    // Throws for all but a regular file, so that a pipe of that name cannot hang the game.
    if (fs::exists(_file) && fs::file_size(_file) + line.size() > _maxBytes)
        dropOlderHalf();
    writeText(_file, line, std::ios::app);
}

void FileAnalytics::dropOlderHalf() const {
    std::string newer;
    {
        std::ifstream stream(_file, std::ios::binary);
        // The file is longer than this half, since the line that did not fit is no longer than the
        // other.
        stream.seekg(-static_cast<std::streamoff>(_maxBytes / 2), std::ios::end);
        if (!stream)
            throw FileError(_file.string() + " cannot be read");
        // The seek may land in the middle of a line, whose rest is thrown away so that the kept
        // text begins with a whole entry.
        std::string cutLine;
        std::getline(stream, cutLine);
        newer.assign(std::istreambuf_iterator<char>(stream), {});
    }
    // A new file renamed over the old, so that a kill while it is written loses no log.
    replaceFile(_file, newer);
}

}  // namespace engine
