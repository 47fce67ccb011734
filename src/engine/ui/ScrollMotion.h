#pragma once

namespace engine::ui {

/// How far something is scrolled: it follows a drag, coasts on after it, and springs back from beyond its
/// ends. Distances are stage pixels.
class ScrollMotion {
public:
    double position() const { return _position; }
    /// Positions of rest lie between 0 and this.
    double range() const { return _range; }
    void setRange(double range);
    /// Whether it coasts too fast for a touch to be aimed at anything.
    bool isFast() const;

    void jumpTo(double position);
    /// Comes to rest `distance` from where an earlier glide would have.
    void glideBy(double distance);
    /// Holds it still until `release`, and measures the speed of the drag.
    void grab();
    void dragBy(double distance);
    void release() { _held = false; }

    void advance(double seconds);

private:
    double overshoot() const;

    double _position = 0;
    double _range = 0;
    double _speed = 0;
    double _glide = 0;    // still to go
    double _dragged = 0;  // since the last frame
    bool _held = false;
};

}  // namespace engine::ui
