#pragma once

#include "engine/runtime/Geometry.h"

namespace engine {

class Body;

/// How two bodies touch, as seen from one of them.
struct ContactInfo {
    /// One of them is a sensor; then there is neither a normal nor a point.
    bool sensor = false;
    /// They pass through each other, because one of them chose so or is one-way.
    bool ignored = false;
    /// The unit vector toward the other: (1, 0) for a wall on the right, (0, 1) for the ground.
    Point normal;
    Point point;
};

class ContactListener {
public:
    /// After the step that found the contact, so anything may be changed. Also for ignored contacts.
    virtual void beginContact(Body& other, const ContactInfo& info) = 0;
    /// Inside every step of a contact between solid bodies, until one says no: whether they collide. It may
    /// change nothing.
    virtual bool acceptContact(Body& other, const ContactInfo& info) const = 0;

protected:
    ~ContactListener() = default;
};

}  // namespace engine
