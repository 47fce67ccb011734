/*
 * Plays a rig's animations on bones whose pictures are children of one display. Time is counted in
 * passes: `_progress` goes from 0 to 1 within a pass, and `_nextLabel` is the label due next. A
 * step emits the labels and loop ends that it crosses, then takes the pose and emits the labels up
 * to where it stopped. Until `build` has supplied a rig there is no animation to find, and `play`
 * does nothing.
 */
#include "engine/skeleton/Armature.h"

#include "engine/keyframes/PartTextures.h"
#include "engine/runtime/Singletons.h"
#include "engine/skeleton/RigData.h"

namespace engine {
namespace {

/// In passes. Frame times that add up to a label or the end may miss it by rounding.
constexpr double TOLERANCE = 1e-9;
/// Bounds the events of one step, however long it is.
constexpr double MAX_PASSES_PER_STEP = 1000;
// Keeps the division in `advanceTime` from a divisor of zero when a duration is 0 or less.
constexpr double MIN_PASS_SECONDS = 1e-6;

const std::string NO_NAME;

}  // namespace

Armature::Armature(std::shared_ptr<Sprite> display) : _display(std::move(display)) {}

Armature::~Armature() = default;

void Armature::build(std::shared_ptr<const RigData> rig, const TextureAtlas& atlas) {
    _textures = texturesOf(rig->parts(), {&atlas, 1});
    _rig = std::move(rig);
    for (const RigBone& data : _rig->bones()) {
        if (const DisplayObjectPtr& display = _bones.emplace_back(*this, data).display())
            _display->addChild(display);
    }
    takePose();
}

const std::string& Armature::name() const {
    return _rig ? _rig->name() : NO_NAME;
}

ArmatureBone* Armature::getBone(std::string_view boneName) {
    auto found = std::ranges::find(_bones, boneName, &ArmatureBone::name);
    return found == _bones.end() ? nullptr : &*found;
}

void Armature::play(std::string_view animation, const PlayOptions& options) {
    const RigAnimation* found = findAnimation(animation);
    if (!found)
        return;
    // Changes with each `play` and `stop`, so that code which emits a signal can tell afterwards
    // that a listener has taken over.
    ++_commands;
    _animation = found;
    _playing = true;
    _passSeconds = std::max(MIN_PASS_SECONDS, options.duration.value_or(found->duration));
    _passesLeft = options.loops.value_or(found->loops ? FOREVER : 1);
    _progress = 0;
    _nextLabel = 0;
    takePose();
}

void Armature::stop() {
    ++_commands;
    _playing = false;
}

void Armature::advanceTime(double seconds) {
    if (!_playing || std::isnan(seconds))
        return;
    const double passes = std::min(seconds / _passSeconds, MAX_PASSES_PER_STEP);
    if (passes < 0) {
        windBack(-passes);
        return;
    }

    // A listener may let go of the last other reference to this armature, whose members are still
    // used after the signals.
    const auto keepAlive = weak_from_this().lock();
    _progress += passes;
    // The last pass is left to the code below, which holds it at 1 to keep the final pose. A step
    // of 2.5 passes from 0 with 3 left finishes two of them and ends at 0.5 of the last.
    while (_progress >= 1 - TOLERANCE && _passesLeft != 1) {
        if (!finishPass())
            return;
    }
    const bool hasEnded = _progress >= 1 - TOLERANCE;
    if (hasEnded)
        _progress = 1;
    takePose();
    // A listener that plays or stops on one of these labels suppresses the end. `_playing` is
    // cleared before `completed` is emitted, so that its listener can start the next animation.
    if (emitLabelsUpTo(_progress) && hasEnded) {
        _playing = false;
        completed.emit(_animation->name);
    }
}

// Goes back no further than the start of the current pass: half a pass back from 0.2 gives 0.
// Emits nothing, but labels after the new position become due again.
void Armature::windBack(double passes) {
    _progress = std::max(_progress - passes, 0.0);
    while (_nextLabel > 0 && _animation->labels[_nextLabel - 1].time > _progress + TOLERANCE)
        --_nextLabel;
    takePose();
}

// False when a listener has called `play` or `stop`; the step then ends at once, and its remaining
// time is not applied to the new state.
bool Armature::finishPass() {
    if (!emitLabelsUpTo(1))
        return false;
    // Within the tolerance a pass may finish just below 1, which would leave a negative rest.
    _progress = std::max(_progress - 1, 0.0);
    _nextLabel = 0;
    if (_passesLeft > 1)
        --_passesLeft;
    const unsigned commands = _commands;
    loopCompleted.emit(_animation->name);
    return commands == _commands;
}

bool Armature::emitLabelsUpTo(double progress) {
    const unsigned commands = _commands;
    const std::vector<RigAnimation::Label>& labels = _animation->labels;
    // Stops at the first label not yet due, so labels must be in order of time. The index moves on
    // before the listener runs, and so cannot disturb the 0 that a `play` in it sets.
    while (commands == _commands && _nextLabel < labels.size() &&
           labels[_nextLabel].time <= progress + TOLERANCE)
        frameLabel.emit(labels[_nextLabel++].name);
    return commands == _commands;
}

void Armature::takePose() {
    _rig->pose(_animation, _progress, _poses);
    for (ArmatureBone& bone : _bones)
        bone.takePose();

    SkeletonCounters& counters = Singletons::get<SkeletonCounters>();
    ++counters.armatures;
    counters.bones += static_cast<int>(_bones.size());
}

const std::string& Armature::currentAnimation() const {
    return _animation ? _animation->name : NO_NAME;
}

const RigAnimation* Armature::findAnimation(std::string_view animation) const {
    return _rig ? _rig->findAnimation(animation) : nullptr;
}

bool Armature::hasAnimation(std::string_view animation) const {
    return findAnimation(animation) != nullptr;
}

std::vector<std::string> Armature::animationNames() const {
    return _rig ? _rig->animationNames() : std::vector<std::string>();
}

double Armature::durationOf(std::string_view animation) const {
    const RigAnimation* found = findAnimation(animation);
    return found ? found->duration : 0;
}

void Armature::clearListeners() {
    completed.clear();
    loopCompleted.clear();
    frameLabel.clear();
}

}  // namespace engine
