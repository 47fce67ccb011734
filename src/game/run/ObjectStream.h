#pragma once

#include "engine/framework/PhysicsObject.h"
#include "game/level_objects/Descriptor.h"
#include "game/level_objects/ILevelObject.h"
#include "game/run/LevelData.h"

namespace game {

class GameState;

/// Keeps the objects of one level or module alive from shortly before the camera reaches them until it has
/// passed.
class ObjectStream {
public:
    ObjectStream() = default;
    /// `offset` is the world's x of the level's start.
    explicit ObjectStream(LevelData data, int offset = 0) : _data(std::move(data)), _offset(offset) {}

    const LevelData& data() const { return _data; }
    int objectCount() const { return static_cast<int>(_visible.size()); }

    /// `cameraLeft` in the world. Ends with the objects on the layers from `RenderOrder::LEVEL_OBJECT` up.
    void update(GameState& state, int cameraLeft, int maxNew);
    /// An object that is in no file, at its own place in the world; false when the factory makes nothing, or
    /// nothing that a level can hold.
    bool addObject(GameState& state, const Descriptor& descriptor);
    /// Adds what the factory made of `descriptor` to the run and follows it; false, and logged, for an
    /// object that is no level object, which has no edges to follow.
    bool track(GameState& state, const Descriptor& descriptor, std::shared_ptr<engine::PhysicsObject> object);
    void clear(GameState& state);
    /// Moves the level and its objects `dx` pixels to the left.
    void fixPos(int dx);

    bool ignoreBackground = false;

private:
    struct ObjPair {
        Descriptor descr;
        std::shared_ptr<engine::PhysicsObject> obj;
        const ILevelObject* edges;  // the same object
    };

    void dropPassed(GameState& state, int cameraLeft);
    void addApproaching(GameState& state, int cameraLeft, int maxNew);
    void place(GameState& state, const Descriptor& descriptor);
    void assignLayers();

    LevelData _data;
    int _offset = 0;
    std::size_t _next2Add = 0;
    std::vector<ObjPair> _visible;
};

}  // namespace game
