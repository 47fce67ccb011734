#include "engine/ui/ValidationQueue.h"

#include "engine/runtime/Runtime.h"
#include "engine/ui/Control.h"

namespace engine::ui {
namespace {

/// A new size climbs one parent a round. Controls that keep changing each other go on in the next frame.
constexpr int MAX_ROUNDS = 16;

}  // namespace

ValidationQueue& ValidationQueue::get() {
    return Singletons::get<ValidationQueue>();
}

ValidationQueue::ValidationQueue()
    : _exitFrame(Runtime::get().exitFrame.connect([this] { validateAll(); })) {}

void ValidationQueue::add(Control& control) {
    _waiting.push_back(std::static_pointer_cast<Control>(control.weak_from_this().lock()));
}

void ValidationQueue::validateAll() {
    for (int round = 0; round < MAX_ROUNDS && !_waiting.empty(); ++round) {
        _round.swap(_waiting);
        for (const std::weak_ptr<Control>& link : _round)
            if (const ControlPtr control = link.lock(); control && control->onStage())
                control->validate();
        _round.clear();
    }
}

}  // namespace engine::ui
