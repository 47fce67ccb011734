/*
 * Keeps raw pointers without duplicates. Removal only nulls an entry, so the indices of a running
 * update stay valid, and the nulls are swept out once the walk is over.
 */
#include "game/run/UpdateList.h"

#include "engine/runtime/Uncaught.h"
#include "game/level_objects/IUpdatable.h"

#include <algorithm>

namespace game {

void UpdateList::add(IUpdatable& object) {
    if (std::find(_objects.begin(), _objects.end(), &object) == _objects.end())
        _objects.push_back(&object);
}

void UpdateList::remove(IUpdatable& object) {
    std::replace(_objects.begin(), _objects.end(), &object, static_cast<IUpdatable*>(nullptr));
}

void UpdateList::update(double seconds) {
    // By index: an update may add to the list.
    for (std::size_t i = 0; i < _objects.size(); ++i)
        if (IUpdatable* object = _objects[i])
            engine::guarded([&] { object->update(seconds); });
    // Erased any earlier, the later entries would shift under the index and one would miss its
    // turn.
    std::erase(_objects, nullptr);
}

}  // namespace game
