#pragma once

namespace game {

/// One object's share in a loop that sounds for as long as any object of its kind is near the screen.
class Hum {
public:
    enum class Kind { ElectroTrap, MovingTrap };

    explicit Hum(Kind kind);

    /// Joins in once an object of that width at `x` has come near.
    void update(double x, double width);
    void leave();

private:
    void sound(bool on) const;

    Kind _kind;
    int& _voices;  // of all objects of this kind
    bool _counted = false;
};

}  // namespace game
