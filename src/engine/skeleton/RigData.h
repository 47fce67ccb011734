#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/keyframes/Motion.h"

namespace engine {

struct RigBone : Node {
    static constexpr int NO_PARENT = -1;
    int parent = NO_PARENT;
    /// At rest or in any animation.
    bool showsParts = false;
};

struct RigAnimation {
    struct Label {
        std::string name;
        double time;  // 0 to 1
    };

    std::string name;
    double duration = 0;  // seconds
    bool loops = false;
    /// In the order of time.
    std::vector<Label> labels;
    /// One for each bone.
    std::vector<Motion> motions;
};

/// The bones and animations that all armatures of one name share.
class RigData {
public:
    /// Reads a description whose references `bake` has resolved. Throws DataError.
    explicit RigData(const Field& description);

    const std::string& name() const { return _name; }
    /// Back to front.
    const std::vector<RigBone>& bones() const { return _bones; }
    const std::vector<Part>& parts() const { return _parts; }
    std::vector<std::string> animationNames() const;
    const RigAnimation* findAnimation(std::string_view name) const;

    /// Puts every bone's pose at `time` (0 to 1) into `poses`, with matrix and alpha relative to the rig.
    /// No animation gives the pose of rest.
    void pose(const RigAnimation* animation, double time, std::vector<Pose>& poses) const;

private:
    void readBones(const Field& list, PartTable& parts);
    void orderParentsFirst(const std::vector<Field>& fields);
    void placeInParents(const std::vector<Field>& fields);
    RigAnimation readAnimation(const Field& field, PartTable& parts) const;
    int boneIndex(std::string_view name, const Field& place) const;

    std::string _name;
    std::vector<RigBone> _bones;
    std::vector<int> _parentsFirst;
    std::vector<RigAnimation> _animations;
    std::vector<Part> _parts;
};

}  // namespace engine
