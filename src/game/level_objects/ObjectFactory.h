#pragma once

#include "engine/framework/PhysicsObject.h"
#include "game/level_objects/Common.h"
#include "game/level_objects/Descriptor.h"

#include <vector>

namespace game {

class ObjectFactory {
public:
    /// The object of a descriptor, which is also an `ILevelObject`, not yet in the run. Null when the
    /// descriptor, its preset or its view is amiss; the cause is logged.
    static std::shared_ptr<engine::PhysicsObject> createObject(const Descriptor& descriptor);

    /// The descriptor's "id", else the next number.
    static std::string getNewObjectId(engine::Record descriptor = {});

    /// A type of the factory, with the keys without which it makes nothing. Every preset needs a "view".
    struct TypeKeys {
        std::string_view type;
        Common::Keys descriptorKeys;
        Common::Keys presetKeys;
    };
    static std::vector<TypeKeys> types();
};

}  // namespace game
