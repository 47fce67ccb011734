#pragma once

#include <vector>

namespace game {

class IUpdatable;

/// What the run updates each frame besides its game objects. An object takes itself out before it dies, which
/// it may do from inside its update.
class UpdateList {
public:
    /// Once, however often it is added.
    void add(IUpdatable& object);
    void remove(IUpdatable& object);
    /// In the order of entry.
    void update(double seconds);

private:
    std::vector<IUpdatable*> _objects;  // null where one has left since the last frame
};

}  // namespace game
