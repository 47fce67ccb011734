/*
 * Shows the number of the current free-run section on a marker. The constructor swaps the displays
 * of two named bones for text fields and notes the old displays in `_markers`; `destroy` puts them
 * back before the armature is let go.
 */
#include "game/level_objects/Section.h"

#include "engine/display/TextField.h"
#include "game/level_objects/ObjectUtils.h"
#include "game/run/FreeRunParams.h"

namespace game {

using namespace engine;

std::shared_ptr<PhysicsObject> Section::create(const ObjectSource& source) {
    return ObjectUtils::withArmature<Section>(source);
}

Section::Section(const ObjectSource& source, ArmaturePtr armature)
    : LevelObject(source), _armature(std::move(armature)) {
    bodyDef().type = BodyDef::Type::Static;
    setFilter({category::NONE, category::NONE});
    _armature->play("idle");
    ObjectUtils::initOffsetByBounds(*this, *_armature);
    show(_armature);

    const int number = FreeRunParams::get().sectionNumber();
    // Pads to two digits: 7 becomes "07", 12 stays "12".
    const std::string digits = (number < 10 ? "0" : "") + std::to_string(number);
    paintNumber("start_section", digits);
    paintNumber("end_section", digits);
    _armature->advanceTime(0);
}

void Section::destroy() {
    for (auto& [bone, marker] : _markers)
        bone->setDisplay(std::move(marker));
    // The entries hold plain pointers to the armature's bones, so they are dropped before the
    // armature is.
    _markers.clear();
    _armature.reset();
}

void Section::paintNumber(std::string_view boneName, const std::string& number) {
    ArmatureBone* bone = _armature->getBone(boneName);
    if (!bone || !bone->display())
        return;
    // Held in a pointer of its own, so the old display outlives its replacement on the bone. It
    // also gives the text field its size.
    const DisplayObjectPtr marker = bone->display();
    auto sign = std::make_shared<Sprite>();
    sign->add<TextField>(marker->width(), marker->height(), number,
                         TextFormat{.font = "techno90", .size = 90});
    bone->setDisplay(std::move(sign));
    _markers.emplace_back(bone, marker);
}

}  // namespace game
