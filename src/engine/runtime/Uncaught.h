#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A failure that comes with a number instead of a text, such as an error code of the system.
class ErrorEvent {
public:
    explicit ErrorEvent(int id) : errorId(id) {}

    int errorId;
};

struct UncaughtError {
    enum class Kind { Error, Event, Unknown };

    Kind kind = Kind::Unknown;
    std::string name;     ///< of an Error: its class
    std::string message;  ///< of an Error
    std::string stack;    ///< of an Error: the calls that led to the handler that it ended
    int errorId = 0;      ///< of an Event
};

/// Logs the exception being handled and announces it through `Runtime::uncaughtError`.
void reportUncaught() noexcept;

/// The error that ends the program with `message`: of the class of the exception being handled, if there is
/// one, with the stack of this call.
UncaughtError describeFailure(const std::string& message);

/// Runs one handler. An exception ends that handler and nothing else. False when one did, so that the caller
/// can undo what it began: `if (!guarded(build)) giveBack();`.
template <class Handler>
bool guarded(Handler&& handler) noexcept {
    try {
        handler();
        return true;
    } catch (...) {
        reportUncaught();
        return false;
    }
}

}  // namespace engine
