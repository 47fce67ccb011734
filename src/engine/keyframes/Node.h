#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/keyframes/PartTable.h"
#include "engine/runtime/Geometry.h"

namespace engine {

/// What a bone of a rig and a child of a movie have in common: a thing that tracks move. Its own space has
/// the pivot as origin.
struct Node {
    std::string name;
    /// In the drawing.
    Point pivot;
    /// Where the pivot rests in the parent's space.
    Point place;
    double rotation = 0;  // degrees
    double scale = 1;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    int part = NO_PART;
    bool isAdditive = false;
    /// The invisible rectangle of a marker, in the drawing.
    std::optional<Rect> marker;

    /// Reads the common keys, and fails on any that is neither common nor one of `ownKeys`.
    void read(const Field& field, PartTable& parts, std::initializer_list<std::string_view> ownKeys);

    /// A point of the drawing in the node's own space.
    Point toLocal(Point drawn) const { return drawn - pivot; }
    /// For a picture or box whose top left corner is drawn at `corner`: from its space into the parent's.
    Matrix placeAt(Point corner, const Matrix& pose) const {
        return pose * Matrix::translation(toLocal(corner));
    }
};

}  // namespace engine
