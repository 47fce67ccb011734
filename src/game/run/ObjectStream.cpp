/*
 * Walks the entries of a level once, in streaming order, and turns each into a live object as the
 * camera nears it. Every `update` first drops what has passed, then adds what is due, and layers
 * the result last, so that new objects are sorted in too. Entries count from the level's start and
 * live objects from the world's, with `_offset` between them. `_next2Add` never goes back, so a
 * dropped object is not made again.
 */
#include "game/run/ObjectStream.h"

#include "engine/runtime/Logger.h"
#include "game/level_objects/BackgroundObject.h"
#include "game/level_objects/Common.h"
#include "game/level_objects/Lantern.h"
#include "game/level_objects/ObjectFactory.h"
#include "game/run/GameState.h"

namespace game {

using namespace engine;

namespace {
constexpr Logger logger{"Level"};
constexpr int CELL = Common::CELL_SIZE;
constexpr int CACHE_DELTA = 20;  // cells ahead of the screen's left edge
}  // namespace

void ObjectStream::update(GameState& state, int cameraLeft, int maxNew) {
    dropPassed(state, cameraLeft);
    // Entries are compared in the level's own pixels: with an offset of 3000, a camera at 3500 in
    // the world is at 500 here.
    addApproaching(state, toInt(static_cast<double>(cameraLeft) - _offset), maxNew);
    assignLayers();
}

bool ObjectStream::addObject(GameState& state, const Descriptor& descriptor) {
    // The descriptor already holds a place in the world, so `_offset` is not added as it is in
    // `place`.
    auto object = ObjectFactory::createObject(descriptor);
    return object && track(state, descriptor, std::move(object));
}

void ObjectStream::clear(GameState& state) {
    for (const ObjPair& pair : _visible)
        state.remove(*pair.obj);
    _visible.clear();
}

void ObjectStream::fixPos(int dx) {
    // The offset moves with the objects, so entries still to be placed stay in line with those
    // already there.
    _offset -= dx;
    for (const ObjPair& pair : _visible)
        if (!pair.obj->isKilled())
            pair.obj->shiftBy({-static_cast<double>(dx), 0});
}

void ObjectStream::dropPassed(GameState& state, int cameraLeft) {
    const int cameraCell = cameraLeft / CELL;
    // Objects killed elsewhere, before the camera passed them, leave the list here as well.
    std::erase_if(_visible, [&](const ObjPair& pair) {
        if (!pair.obj->isKilled() && pair.edges->getRight() / CELL < cameraCell)
            state.remove(*pair.obj);
        return pair.obj->isKilled();
    });
}

void ObjectStream::addApproaching(GameState& state, int cameraLeft, int maxNew) {
    const int limit = cameraLeft / CELL + CACHE_DELTA;
    for (int created = 0; _next2Add < _data.entries.size() && created < maxNew;) {
        const LevelData::Entry& entry = _data.entries[_next2Add];
        // An entry of width 0 counts as one cell wide. With x = 30 it is compared as 29.5, so it
        // waits at camera cell 9 (limit 29) and is made at cell 10 (limit 30). The first entry too
        // far ahead ends the search, which relies on the streaming order.
        if (entry.x - (entry.width != 0 ? entry.width / CELL : 1) / 2 >= limit)
            return;
        // Moved on before placing, so an entry that yields no object is not tried again.
        ++_next2Add;
        if (!entry.inited) {
            ++created;
            place(state, Descriptor(entry.record, entry.z));
        }
    }
}

void ObjectStream::place(GameState& state, const Descriptor& descriptor) {
    auto object = ObjectFactory::createObject(descriptor);
    if (!object)
        return;
    if (dynamic_cast<BackgroundObject*>(object.get())) {
        if (!ignoreBackground)
            state.addBackground(object->view(), _offset);
        return;
    }
    // A lantern is split: its armature goes to the background, while the object itself is tracked
    // like the others.
    if (const auto* lantern = dynamic_cast<Lantern*>(object.get()))
        state.addBackground(lantern->armature(), _offset, true);
    object->shiftBy({static_cast<double>(_offset), 0});
    track(state, descriptor, std::move(object));
}

bool ObjectStream::track(GameState& state, const Descriptor& descriptor,
                         std::shared_ptr<PhysicsObject> object) {
    const auto* edges = dynamic_cast<const ILevelObject*>(object.get());
    if (!edges) {
        logger.error("The object {0} of {1} is no level object and is left out", object->name(),
                     descriptor.record().toText());
        return false;
    }
    _visible.push_back({descriptor, object, edges});
    state.add(std::move(object));
    return true;
}

void ObjectStream::assignLayers() {
    // An insertion sort: stable, without allocation, and all but free when the order has not changed.
    const auto behind = [](const ObjPair& a, const ObjPair& b) { return a.descr.z() < b.descr.z(); };
    for (auto next = std::is_sorted_until(_visible.begin(), _visible.end(), behind); next != _visible.end();
         ++next)
        std::rotate(std::upper_bound(_visible.begin(), next, *next, behind), next, next + 1);
    // Each object gets a layer of its own: z values 1, 3, 2 are sorted to 1, 2, 3 and take the
    // first three layers in that order.
    int layer = RenderOrder::LEVEL_OBJECT;
    for (const ObjPair& pair : _visible)
        pair.obj->setLayer(layer++);
}

}  // namespace game
