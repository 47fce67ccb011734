#pragma once

#include "engine/framework/HeroObject.h"
#include "engine/framework/SensorObject.h"

namespace engine {

/// A sensor that a hero collects by touching it.
class CoinObject : public SensorObject {
public:
    using SensorObject::SensorObject;

    virtual void collect() = 0;

protected:
    void handleBeginContact(const Contact& contact) override {
        if (dynamic_cast<HeroObject*>(&contact.other))
            collect();
    }
};

}  // namespace engine
