#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

class GameState;

/// What a run plays: a campaign level or the free-run course.
class ILevel {
public:
    using Callback = std::function<void()>;

    virtual ~ILevel() = default;

    virtual void initLevel(GameState& state) = 0;
    /// Drops the objects behind the camera, creates up to `maxNew` ahead of it, and orders them for drawing.
    virtual void updateLevel(GameState& state, int cameraLeft, int maxNew) = 0;
    /// Before the physics of a frame: the one moment at which the world may be shifted.
    virtual void preUpdateLevel(GameState& state, int cameraLeft) = 0;
    /// Ends in exactly one of the two callbacks.
    virtual void load(const std::string& path, Callback onLoaded, Callback onError) = 0;
    virtual void clear(GameState& state) = 0;

    /// In stage pixels.
    virtual double getHeroStartY() const = 0;
    virtual double getHeroSpeedMult() const = 0;
    /// How many objects have that task name, drops included.
    virtual int calcObjects(std::string_view taskName) const = 0;
    virtual int getBoosterCount() const = 0;
    /// A key of the backgrounds table; "" for the default.
    virtual std::string getBkgType() const = 0;
    /// In pixels.
    virtual double getLength() const = 0;
    virtual std::string getLevelName() const = 0;
    /// 1 when the fourth energy was taken for this run.
    virtual int addedEnergy() const = 0;
    virtual bool buyEnergyAllow() const = 0;

    virtual void addScores(int points) = 0;
    /// Creates an object during the run; `x` and `y` are cells. False when it is wanted and could not be
    /// made.
    virtual bool addCustomObject(const std::string& type, const std::string& preset, int x, int y) = 0;
};

}  // namespace game
