#pragma once

namespace game {

/// What a level streams in and out. Edges are in level pixels.
class ILevelObject {
public:
    virtual ~ILevelObject() = default;

    virtual double getLeft() const = 0;
    /// The level drops the object once the camera has passed this.
    virtual double getRight() const = 0;
};

}  // namespace game
