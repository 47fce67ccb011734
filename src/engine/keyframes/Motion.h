#pragma once

#include "engine/keyframes/Node.h"
#include "engine/keyframes/Track.h"

namespace engine {

/// A node at one moment.
struct Pose {
    /// From the node's own space into its parent's.
    Matrix matrix;
    double alpha = 1;
    int part = NO_PART;
};

/// The tracks of one node. Without any, the node rests.
class Motion {
public:
    Motion() = default;
    Motion(const Field& tracks, Period period, PartTable& parts);

    Pose poseOf(const Node& node, double time) const;

    /// Whether there are tracks for the matrix, the alpha and the part.
    bool moves() const;
    bool fades() const { return _alpha.hasKeys(); }
    bool changesPart() const { return _part.hasKeys(); }

private:
    Track _x;
    Track _y;
    Track _rotation;
    Track _scale;
    Track _scaleX;
    Track _scaleY;
    Track _alpha;
    Track _part;
};

}  // namespace engine
