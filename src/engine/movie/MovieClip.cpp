#include "engine/movie/MovieClip.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/movie/MovieLibrary.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

constexpr double FRAMES_PER_SECOND = 30;
/// In frames. Frame times that add up to a frame may miss it by rounding.
constexpr double TOLERANCE = 1e-6;

DisplayObjectPtr createMarker(const Rect& rect) {
    auto marker = std::make_shared<Quad>(rect.width, rect.height);
    marker->alpha = 0;
    return marker;
}

DisplayObjectPtr createTextField(const TimelineText& text) {
    return std::make_shared<TextField>(
        text.rect.width, text.rect.height, text.text,
        TextFormat{.font = text.font, .size = text.size, .color = text.color, .hAlign = text.align});
}

}  // namespace

MovieClip::MovieClip(std::shared_ptr<const Library> library, const Timeline& timeline, int startFrame)
    : _library(std::move(library)), _timeline(timeline), _startFrame(startFrame), _frame(startFrame) {
    clipRect = timeline.clip;
    childList().reserve(timeline.children.size());
    for (const TimelineChild& child : timeline.children) {
        Slot slot{&child, createObject(child)};
        slot.clip = dynamic_cast<MovieClip*>(slot.object.get());
        slot.object->name = child.name;
        slot.object->blendMode = child.isAdditive ? BlendMode::Add : BlendMode::Auto;
        pose(slot, true);
        _slots.push_back(std::move(slot));
    }
    startOver();
    // After the clips within, which have therefore moved when this one makes them start over or tells its
    // listeners.
    _clock = Runtime::get().enterFrame.connect([this](double seconds) { tick(seconds); });
}

DisplayObjectPtr MovieClip::createObject(const TimelineChild& child) const {
    if (child.symbol != TimelineChild::NO_SYMBOL)
        return std::make_shared<MovieClip>(_library, _library->data.symbolOf(child), child.startFrame);
    if (child.showsParts())
        return std::make_shared<Image>();
    if (child.text)
        return createTextField(*child.text);
    if (child.marker)
        return createMarker(*child.marker);
    return std::make_shared<Sprite>();
}

const std::string& MovieClip::symbolName() const {
    return _timeline.symbolName;
}

int MovieClip::totalFrames() const {
    return _timeline.frames;
}

const std::vector<MovieClip::Label>& MovieClip::labels() const {
    return _timeline.labels;
}

std::optional<int> MovieClip::frameOf(std::string_view label) const {
    auto found = std::ranges::find(labels(), label, &Label::name);
    return found == labels().end() ? std::nullopt : std::optional(found->frame);
}

MovieClipPtr MovieClip::childOfSymbol(std::string_view symbol) const {
    for (const DisplayObjectPtr& object : children()) {
        auto clip = std::dynamic_pointer_cast<MovieClip>(object);
        if (clip && clip->symbolName() == symbol)
            return clip;
    }
    return nullptr;
}

void MovieClip::play() {
    _playing = true;
    _isHeldByCode = false;
}

void MovieClip::stop() {
    _playing = false;
    _isHeldByCode = true;
}

void MovieClip::gotoAndPlay(int frame) {
    play();
    showFrame(std::clamp(frame, 1, totalFrames()));
}

void MovieClip::gotoAndStop(int frame) {
    stop();
    showFrame(std::clamp(frame, 1, totalFrames()));
}

void MovieClip::playAll() {
    _isHeldByCode = false;
    _playing = _playing || !_timeline.stopsOn(_frame);
    for (const Slot& slot : _slots) {
        if (slot.clip)
            slot.clip->playAll();
    }
}

void MovieClip::stopAll() {
    stop();
    for (const Slot& slot : _slots) {
        if (slot.clip)
            slot.clip->stopAll();
    }
}

void MovieClip::visitAll(const std::function<void(DisplayObject&)>& visit) const {
    for (const Slot& slot : _slots) {
        visit(*slot.object);
        if (slot.clip)
            slot.clip->visitAll(visit);
    }
}

void MovieClip::tick(double seconds) {
    const auto keepAlive = weak_from_this().lock();
    _framesDue += seconds * FRAMES_PER_SECOND;
    if (_framesDue >= 1 - TOLERANCE) {
        _framesDue = std::fmod(std::max(_framesDue, 1.0), 1);
        if (_playing && totalFrames() > 1)
            arriveAt(_timeline.frameAfter(_frame));
    }
    enterFrame.emit();
}

void MovieClip::arriveAt(int frame) {
    _playing = !_timeline.stopsOn(frame);
    showFrame(frame);
}

void MovieClip::startOver() {
    if (!_isHeldByCode)
        arriveAt(_startFrame);
    for (const Slot& slot : _slots) {
        if (slot.clip && slot.isPresent)
            slot.clip->startOver();
    }
}

void MovieClip::showFrame(int frame) {
    _frame = frame;
    const DisplayObject* behind = nullptr;
    for (Slot& slot : _slots) {
        const bool wasPresent = std::exchange(slot.isPresent, slot.data->existsOn(_frame));
        if (!slot.isPresent) {
            if (wasPresent)
                removeChild(*slot.object);
            continue;
        }
        pose(slot, false);
        if (!wasPresent) {
            if (slot.clip)
                slot.clip->startOver();
            addChildAt(slot.object, behind ? getChildIndex(*behind) + 1 : 0);
        }
        if (slot.object->parent() == this)
            behind = slot.object.get();
    }
}

/// After the first time, what has no track is left to code.
void MovieClip::pose(const Slot& slot, bool isFirst) const {
    const TimelineChild& child = *slot.data;
    const bool places = isFirst || child.motion.moves() || child.motion.changesPart();
    const bool fades = (isFirst || child.motion.fades()) && !child.marker;
    if (!places && !fades)
        return;

    const Pose pose = child.motion.poseOf(child, _frame);
    if (fades)
        slot.object->alpha = pose.alpha;
    if (!places)
        return;
    const Rect box = child.text ? child.text->rect : child.marker.value_or(Rect());
    Point corner{box.x, box.y};
    if (child.showsParts()) {
        const bool hasPart = pose.part != NO_PART;
        static_cast<Image&>(*slot.object).setTexture(hasPart ? _library->textures[pose.part] : nullptr);
        if (hasPart)
            corner = _library->data.parts()[pose.part].origin;
    }
    slot.object->setMatrix(child.placeAt(corner, pose.matrix));
}

}  // namespace engine
