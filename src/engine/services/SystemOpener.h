#pragma once

#include "engine/runtime/Signal.h"
#include "engine/services/Opener.h"

#include <list>

namespace engine {

/// Starts the desktop's opener with the address as its one argument. No shell is involved.
class SystemOpener : public Opener {
public:
    explicit SystemOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

    Subscription open(const std::string& address, std::function<void()> failed) override;

private:
    struct Launch {
        int process = 0;  ///< 0 for one that did not start
        Signal<> failed;
    };

    int spawn(std::string address) const;
    void collectEnded();

    std::string _program;
    std::list<Launch> _launches;
    Subscription _frames;
};

}  // namespace engine
