/*
 * Turns the exception being handled into an UncaughtError, by throwing it again and catching it by
 * type, then logs it and tells the runtime's listeners. A stack is taken where the error is
 * described, after unwinding, so it shows the way to the handler and not to the throw.
 */
#include "engine/runtime/Uncaught.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/TypeName.h"

#include <array>
#include <cstdlib>
#include <exception>
#include <execinfo.h>
#include <typeinfo>

namespace engine {

namespace {

constexpr Logger logger{"Runtime"};

template <class T>
using Malloced = std::unique_ptr<T, decltype([](T* memory) { std::free(memory); })>;

std::string callStack() {
    std::array<void*, 24> addresses{};
    const int depth = backtrace(addresses.data(), addresses.size());
    // The strings lie in the same block as the array, so one free releases both. If it is null,
    // the stack stays empty.
    const Malloced<char*> lines(backtrace_symbols(addresses.data(), depth));
    std::string stack;
    for (int i = 0; lines && i < depth; ++i)
        stack.append(lines.get()[i]).append("\n");
    return stack;
}

// Call this only while an exception is being handled, since a bare throw without one terminates
// the program.
UncaughtError describeCurrent() {
    try {
        throw;
    } catch (const std::exception& error) {
        logger.error("Uncaught {0}: {1}", typeName(typeid(error)), error.what());
        return {UncaughtError::Kind::Error, typeName(typeid(error)), error.what(), callStack()};
    } catch (const ErrorEvent& event) {
        logger.error("Uncaught error event {0}", event.errorId);
        return {.kind = UncaughtError::Kind::Event, .errorId = event.errorId};
    } catch (...) {
        logger.error("Uncaught error of an unknown kind");
        return {};
    }
}

}  // namespace

UncaughtError describeFailure(const std::string& message) {
    std::string name = "Error";
    // This may be called with no exception at hand, and the throw below would then terminate. An
    // exception not derived from std::exception leaves the name as "Error".
    if (std::current_exception()) {
        try {
            throw;
        } catch (const std::exception& error) {
            name = typeName(typeid(error));
        } catch (...) {
        }
    }
    return {UncaughtError::Kind::Error, name, message, callStack()};
}

void reportUncaught() noexcept {
    // A listener that throws in its turn must not be told of that again.
    thread_local bool reporting = false;
    if (std::exchange(reporting, true))
        return;
    const UncaughtError error = describeCurrent();
    // While no runtime can be found, as during its construction or destruction, the error is only
    // logged.
    if (auto* runtime = Singletons::find<Runtime>())
        runtime->uncaughtError.emit(error);
    reporting = false;
}

}  // namespace engine
