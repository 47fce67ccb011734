#pragma once

#include <string>
#include <vector>

namespace engine {

/// What the runtime asks of the device. Back ends: `SdlPlatform`, `VirtualPlatform`.
class Platform {
public:
    virtual ~Platform() = default;

    /// Milliseconds since the Unix epoch. The player can set it back.
    virtual double wallClock() const = 0;
    /// Is told of every frame, for a back end whose clock does not run by itself.
    virtual void framePassed(double /*seconds*/) {}
    /// Best first, such as "en-US".
    virtual std::vector<std::string> preferredLanguages() const = 0;
    /// A message box, where there is a display.
    virtual void showError(const std::string& message) = 0;
};

}  // namespace engine
