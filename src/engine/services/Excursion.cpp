/*
 * Hands the address to the opener and waits for whichever comes first: a deactivation, which just
 * ends the wait, or a failure or the end of the patience, upon which the activation is emitted
 * here.
 */
#include "engine/services/Excursion.h"

#include "engine/runtime/Runtime.h"
#include "engine/services/Opener.h"

namespace engine {

namespace {
/// The milliseconds that another program is given to take the focus.
constexpr double PATIENCE = 3000;
}  // namespace

void Excursion::to(const std::string& address) {
    Singletons::get<Excursion>().start(address);
}

void Excursion::start(const std::string& address) {
    Runtime& runtime = Runtime::get();
    Opener* opener = Singletons::find<Opener>();
    _untilAway.clear();
    _untilAway += runtime.deactivated.connect([this] { _untilAway.clear(); });
    // Without an opener there is nothing to wait for, hence the delay of 0.
    _untilAway += runtime.timers().after(opener ? PATIENCE : 0, [this] { comeBack(); });
    if (opener)
        _untilAway += opener->open(address, [this] { comeBack(); });
}

void Excursion::comeBack() {
    _untilAway.clear();
    Runtime::get().activated.emit();
}

}  // namespace engine
