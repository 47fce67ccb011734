#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// The client of an analytics service. A host that has one makes it a singleton. No call throws.
class Analytics {
public:
    struct Settings {
        std::string appVersion;
        std::string apiKey;  ///< never to be logged
        /// Milliseconds within which a stopped session goes on instead of a new one starting.
        double continueSessionTime = 0;
        bool logging = false;
    };

    struct Property {
        Property(std::string key, std::string_view text) : name(std::move(key)), value(std::string(text)) {}
        template <class Number>
        requires std::is_arithmetic_v<Number> Property(std::string key, Number number)
            : name(std::move(key)), value(static_cast<double>(number)) {}

        std::string name;
        std::variant<std::string, double> value;
    };
    using Properties = std::vector<Property>;

    virtual ~Analytics() = default;

    virtual void configure(const Settings& settings) = 0;
    virtual void startSession() = 0;
    virtual void stopSession() = 0;
    virtual void logEvent(std::string_view name, const Properties& properties) = 0;
    virtual void logError(std::string_view name, std::string_view message) = 0;
};

}  // namespace engine
