/*
 * Starts the opener program as a child process and looks once a frame whether it has ended. A
 * launch that did not start, or whose process ended with a status other than 0, emits its failure.
 * Ended launches are dropped, and the looking stops with the last of them.
 */
#include "engine/services/SystemOpener.h"

#include "engine/runtime/Runtime.h"

#include <array>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {

Subscription SystemOpener::open(const std::string& address, std::function<void()> failed) {
    Launch& launch = _launches.emplace_back();
    launch.process = spawn(address);
    _frames = Runtime::get().enterFrame.connect([this](double) { collectEnded(); });
    return launch.failed.connect(std::move(failed));
}

int SystemOpener::spawn(std::string address) const {
    std::string program = _program;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t process = 0;
    const int error = posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments.data(), environ);
    // A failed start is not reported at once: the 0 makes `collectEnded` do it in a later frame.
    return error == 0 ? process : 0;
}

void SystemOpener::collectEnded() {
    for (auto launch = _launches.begin(); launch != _launches.end();) {
        int status = 0;
        // With `WNOHANG` a result of 0 means that the process still runs. Once it has ended, the
        // same call reaps it, so that no zombie stays behind.
        if (launch->process != 0 && waitpid(launch->process, &status, WNOHANG) == 0) {
            ++launch;
            continue;
        }
        if (launch->process == 0 || status != 0)
            launch->failed.emit();
        launch = _launches.erase(launch);
    }
    if (_launches.empty())
        _frames.cancel();
}

}  // namespace engine
