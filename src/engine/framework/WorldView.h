#pragma once

#include "engine/display/Sprite.h"

namespace engine {

/// What holds a game object's view, at the object's place in the world.
class ViewHolder : public Sprite {
public:
    int layer = 0;
};

/// Draws the holders of a state's objects by layer; those of one layer keep their order.
class WorldView : public Sprite {
public:
    WorldView() { touchable = false; }

    void render(Batcher& batcher, const DrawState& state) override {
        sortByLayer();
        Sprite::render(batcher, state);
    }

private:
    /// An insertion sort: the order hardly changes between frames, and `stable_sort` would allocate.
    void sortByLayer() {
        const auto lower = [](const DisplayObjectPtr& a, const DisplayObjectPtr& b) {
            return static_cast<const ViewHolder&>(*a).layer < static_cast<const ViewHolder&>(*b).layer;
        };
        auto& holders = childList();
        for (auto next = holders.begin(); next != holders.end(); ++next)
            std::rotate(std::upper_bound(holders.begin(), next, *next, lower), next, next + 1);
    }
};

}  // namespace engine
