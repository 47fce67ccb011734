/*
 * Reads a rig from its description and computes poses from it. Bones are read before animations,
 * because tracks name bones and each animation holds one motion per bone. Bones, motions and poses
 * share one index, which is the drawing order, while `_parentsFirst` lists the same indexes in the
 * order in which poses must be computed. After construction nothing changes, so armatures can
 * share one rig.
 */
#include "engine/skeleton/RigData.h"

#include <algorithm>
#include <numeric>

#include "engine/keyframes/Field.h"

namespace engine {
namespace {

constexpr std::size_t MAX_BONES = 512;
constexpr std::size_t MAX_ANIMATIONS = 128;
constexpr double MIN_DURATION = 0.001;
constexpr double MAX_DURATION = 600;

}  // namespace

RigData::RigData(const Field& description) : _name(description["name"].text()) {
    PartTable parts(description["parts"]);
    readBones(description["bones"], parts);
    std::vector<Field> animations = description.membersOf("animations");
    if (animations.size() > MAX_ANIMATIONS)
        description.fail("has too many animations");
    for (const Field& animation : animations)
        _animations.push_back(readAnimation(animation, parts));
    // Taken last, because both the bones and the animations are read with this table.
    _parts = parts.used();

    for (std::size_t i = 0; i < _bones.size(); ++i) {
        auto changesPart = [&](const RigAnimation& animation) { return animation.motions[i].changesPart(); };
        // A bone that is empty at rest still counts when some animation gives it a part;
        // `ArmatureBone` makes an `Image` only for bones marked here.
        _bones[i].showsParts = _bones[i].part != NO_PART || std::ranges::any_of(_animations, changesPart);
    }
}

std::vector<std::string> RigData::animationNames() const {
    std::vector<std::string> names;
    for (const RigAnimation& animation : _animations)
        names.push_back(animation.name);
    return names;
}

const RigAnimation* RigData::findAnimation(std::string_view name) const {
    auto found = std::ranges::find(_animations, name, &RigAnimation::name);
    // Points into `_animations`, so it is good for as long as the rig lives.
    return found == _animations.end() ? nullptr : &*found;
}

void RigData::pose(const RigAnimation* animation, double time, std::vector<Pose>& poses) const {
    poses.resize(_bones.size());
    // A parent's pose must already be relative to the rig when its child multiplies by it. With an
    // alpha of 0.5 on each of three nested bones, the results are 0.5, 0.25 and 0.125.
    for (int index : _parentsFirst) {
        const RigBone& bone = _bones[index];
        Pose& pose = poses[index];
        pose = animation ? animation->motions[index].poseOf(bone, time) : Motion().poseOf(bone, time);
        if (bone.parent != RigBone::NO_PARENT) {
            pose.matrix = poses[bone.parent].matrix * pose.matrix;
            pose.alpha *= poses[bone.parent].alpha;
        }
    }
}

void RigData::readBones(const Field& list, PartTable& parts) {
    std::vector<Field> fields = list.items();
    if (fields.size() > MAX_BONES)
        list.fail("has too many bones");
    for (const Field& field : fields) {
        // Parents and tracks refer to bones by name, and a lookup would find only the first of two
        // namesakes.
        if (std::ranges::count(_bones, field["name"].text(), &RigBone::name) > 0)
            field.fail("another bone has this name");
        _bones.emplace_back().read(field, parts, {"parent"});
    }
    // A second pass, so that a bone may name a parent that stands later in the list.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (auto parent = fields[i].find("parent"))
            _bones[i].parent = boneIndex(parent->text(), *parent);
    }
    orderParentsFirst(fields);
    placeInParents(fields);
}

void RigData::orderParentsFirst(const std::vector<Field>& fields) {
    std::vector<std::size_t> depths(_bones.size());
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        // Counts the bones above this one. Among three bones a sound chain has at most two above,
        // so a count of four proves a circle; without the check this loop would never end.
        for (int above = _bones[i].parent; above != RigBone::NO_PARENT; above = _bones[above].parent) {
            if (++depths[i] > _bones.size())
                fields[i].fail("its parents form a circle");
        }
    }
    _parentsFirst.resize(_bones.size());
    std::iota(_parentsFirst.begin(), _parentsFirst.end(), 0);
    // Sorts by depth and keeps the list's order among equals. If bone 0 hangs on 1 and 1 on 2, the
    // depths are 2, 1, 0 and the order becomes 2, 1, 0.
    std::ranges::stable_sort(_parentsFirst, {}, [&](int index) { return depths[index]; });
}

/// `at` is a point of the rig. A bone without it keeps its drawn place on its parent, wherever that was put.
void RigData::placeInParents(const std::vector<Field>& fields) {
    std::vector<Point> inRig(_bones.size());
    // Turns `place` from a point of the rig into an offset from the parent, whose own point must
    // be known first. A bone at (30, 20) under a parent at (10, 5) gets (20, 15); a root keeps its
    // place.
    for (int index : _parentsFirst) {
        RigBone& bone = _bones[index];
        inRig[index] = bone.place;
        if (bone.parent == RigBone::NO_PARENT)
            continue;
        if (!fields[index].find("at"))
            inRig[index] = inRig[bone.parent] + _bones[bone.parent].toLocal(bone.pivot);
        bone.place = inRig[index] - inRig[bone.parent];
    }
}

RigAnimation RigData::readAnimation(const Field& field, PartTable& parts) const {
    RigAnimation animation{.name = field.key(),
                           .duration = field["duration"].number(MIN_DURATION, MAX_DURATION)};
    if (auto loop = field.find("loop"))
        animation.loops = loop->boolean();
    for (const Field& label : field.membersOf("labels"))
        animation.labels.push_back({label.key(), label.number(0, 1)});
    // Labels with the same time stay in the order in which they were read.
    std::ranges::stable_sort(animation.labels, {}, &RigAnimation::Label::time);

    // Bones without tracks keep a default motion, which `pose` needs because it looks up a motion
    // for every bone.
    animation.motions.resize(_bones.size());
    for (const Field& tracks : field.membersOf("tracks"))
        animation.motions[boneIndex(tracks.key(), tracks)] = Motion(tracks, Period{}, parts);
    return animation;
}

int RigData::boneIndex(std::string_view name, const Field& place) const {
    auto found = std::ranges::find(_bones, name, &RigBone::name);
    if (found == _bones.end())
        place.fail("there is no bone \"" + std::string(name) + "\"");
    return static_cast<int>(found - _bones.begin());
}

}  // namespace engine
