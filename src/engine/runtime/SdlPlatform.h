#pragma once

#include "engine/runtime/Platform.h"

#include <filesystem>
#include <functional>

namespace engine {

class Runtime;

/// The desktop as a device: the left mouse button is a touch, Esc the back key, and focus is activation.
class SdlPlatform : public Platform {
public:
    /// `title` heads its message boxes.
    explicit SdlPlatform(std::string title);

    static std::filesystem::path executableFolder();
    /// `$XDG_DATA_HOME/<name>`, not yet created.
    static std::filesystem::path userFolder(const std::string& name);

    /// Runs frames at the runtime's rate until it quits, and returns the exit status.
    /// `draw` is called after each frame while the window can be seen.
    int run(Runtime& runtime, const std::function<void()>& draw);

    double wallClock() const override;
    std::vector<std::string> preferredLanguages() const override;
    void showError(const std::string& message) override;

private:
    std::string _title;
};

}  // namespace engine
