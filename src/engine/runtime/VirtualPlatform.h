#pragma once

#include "engine/runtime/Platform.h"

namespace engine {

/// A device without a display, whose clock moves only with the frames or by hand.
class VirtualPlatform : public Platform {
public:
    double wallClock() const override { return clock; }
    void framePassed(double seconds) override { clock += seconds * 1000; }
    std::vector<std::string> preferredLanguages() const override { return languages; }
    void showError(const std::string& message) override { shownError = message; }

    double clock = 1.8e12;
    std::vector<std::string> languages{"en-US"};
    std::string shownError;
};

}  // namespace engine
