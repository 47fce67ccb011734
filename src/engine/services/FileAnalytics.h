#pragma once

#include "engine/runtime/Json.h"
#include "engine/services/Analytics.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

/// Stands in for an analytics service: one JSON line for each session change, event and error report, in a
/// local file. Nothing leaves the machine, and the key is never written.
class FileAnalytics : public Analytics {
public:
    /// A file that would outgrow `maxBytes` loses its older half.
    explicit FileAnalytics(std::filesystem::path file, std::uintmax_t maxBytes = 1 << 20);

    void configure(const Settings& settings) override { _settings = settings; }
    void startSession() override;
    void stopSession() override;
    void logEvent(std::string_view name, const Properties& properties) override;
    void logError(std::string_view name, std::string_view message) override;

private:
    void write(std::string_view type, const Json& fields);
    void append(const std::string& line) const;
    void dropOlderHalf() const;

    std::filesystem::path _file;
    std::uintmax_t _maxBytes;
    Settings _settings;
    std::optional<double> _stoppedAt;
    bool _failureLogged = false;
};

}  // namespace engine
