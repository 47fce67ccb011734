#pragma once

namespace game {

/// A power-up. Its effect starts with its construction and ends with `onRemove`; a destructor touches nothing
/// of the run, which may have gone first.
class IBooster {
public:
    IBooster() = default;
    IBooster(const IBooster&) = delete;
    IBooster& operator=(const IBooster&) = delete;
    virtual ~IBooster() = default;

    /// Unless `immediate`, it ends in play and may take its leave with an animation.
    virtual void onRemove(bool immediate) = 0;
    virtual void update(double /*seconds*/) {}
    /// Only a dash is.
    virtual bool isBusy() const { return false; }
};

}  // namespace game
