#pragma once

#include "engine/runtime/Geometry.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class DisplayObjectContainer;
class ParticleSystem;
}  // namespace engine

namespace game {

/// The named particle effects of one game object. A name that is not held is ignored.
class ParticleHolder {
public:
    /// Puts a new effect into the container, emitting from `point` once started. Asserts that the name is
    /// free.
    void addEffect(const std::string& name, engine::DisplayObjectContainer& container,
                   engine::Point point = {});
    void update(double seconds);

    void start(std::string_view name);
    /// Particles that are out live on.
    void stop(std::string_view name);
    void stopAll();
    void scaleAll(double scaleX, double scaleY);
    engine::ParticleSystem* getEffect(std::string_view name) const;

    /// Takes all effects away at once, with their particles.
    void onRemove();

private:
    std::map<std::string, std::shared_ptr<engine::ParticleSystem>, std::less<>> _effects;
};

}  // namespace game
