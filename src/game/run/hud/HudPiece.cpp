/*
 * Holds what the HUD's parts share: taking an armature, placing its display on the stage and
 * putting other content on one of its bones. The bone's own display is kept and given back on
 * destruction, so that the armature does not carry a run's content into its next use.
 */
#include "game/run/hud/HudPiece.h"

#include "engine/display/Stage.h"
#include "engine/runtime/Json.h"
#include "game/core/HeroPictures.h"
#include "game/shared/Assert.h"
#include "game/shared/LoaderProvider.h"

namespace game {

using namespace engine;

ArmaturePtr HudPiece::takeArmature(std::string_view name) {
    ArmaturePtr armature = LoaderProvider::getInst().animLoader().getAsset(name);
    if (!armature)
        throw DataError("the animation " + std::string(name) + ".swf cannot be built");
    HeroPictures::showChosen(*armature);
    return armature;
}

Rect HudPiece::markerOf(Armature& armature, std::string_view boneName) {
    const ArmatureBone* bone = armature.getBone(boneName);
    return bone && bone->display() ? bone->display()->getBounds(armature.display().get()) : Rect{};
}

HudPiece::~HudPiece() {
    hide();
    if (_filledBone)
        _filledBone->setDisplay(_oldBone);
}

void HudPiece::show(bool on) {
    if (!on)
        _display->removeFromParent();
    else if (!isVisible())
        Stage::get().addChild(_display);
}

void HudPiece::centreAcross() {
    // On a stage 960 wide, a piece 200 wide starts at 380. The width is the present one, so
    // content that changes it belongs before this call.
    _display->setX((Stage::get().stageWidth() - _display->width()) / 2);
}

void HudPiece::fillBone(std::string_view boneName, DisplayObjectPtr content) {
    // A piece fills a single bone. Later calls replace the content on the bone found first, and
    // `_oldBone` remains the original display, not an earlier filling.
    if (!_filledBone) {
        _filledBone = _anim->getBone(boneName);
        assertThat(_filledBone != nullptr, "Failed to find bone " + std::string(boneName));
        _oldBone = _filledBone->display();
    }
    const auto holder = std::make_shared<Sprite>();
    holder->addChild(std::move(content));
    _filledBone->setDisplay(holder);
}

}  // namespace game
