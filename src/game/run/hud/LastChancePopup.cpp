/*
 * Lays a half-transparent black sheet over the stage and on it a panel whose animation is the
 * countdown. The animation lasts `lastChanceTimeOut` seconds; its labels trigger the spoken
 * numbers and its end counts as a refusal. The two buttons emit `accepted` and `declined`, and the
 * listener decides what becomes of the popup.
 */
#include "game/run/hud/LastChancePopup.h"

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "game/core/localization/Local.h"
#include "game/core/sounds/BrakkoSounds.h"
#include "game/core/utils/AnimUtils.h"
#include "game/menu/GameTheme.h"
#include "game/menu/components/BrakkoButton.h"
#include "game/run/hud/HudPiece.h"
#include "game/shared/Params.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view PRICE_BONE = "price";

// The position in the table is the number in the label, so the order matters: "number0" calls the
// first entry and "number6" the last.
constexpr void (BrakkoSounds::*COUNTDOWN[])() = {
    &BrakkoSounds::coundown0, &BrakkoSounds::coundown1, &BrakkoSounds::coundown2, &BrakkoSounds::coundown3,
    &BrakkoSounds::coundown4, &BrakkoSounds::coundown5, &BrakkoSounds::coundown6};

void countDown(const std::string& label) {
    int number = 0;
    for (const auto say : COUNTDOWN)
        if (label == "number" + std::to_string(number++))
            (BrakkoSounds::get().*say)();
}

}  // namespace

LastChancePopup::LastChancePopup(int price)
    : _root(std::make_shared<Sprite>()), _anim(HudPiece::takeArmature("last_chance")) {
    const double timeOut = Params::get().number("lastChanceTimeOut");
    Stage& stage = Stage::get();
    Sprite& panel = *_anim->display();
    panel.setPosition({(stage.stageWidth() - panel.width()) / 2, (stage.stageHeight() - panel.height()) / 2});
    showPrice(price);
    _events += _anim->completed.connect([this](const std::string&) { onCancel(); });
    _events += _anim->frameLabel.connect(countDown);
    _anim->play("activate", {.duration = timeOut, .loops = 1});

    // Children are drawn in the order they are added, so the sheet lies under the panel, and the
    // buttons on top.
    _root->add<Quad>(stage.stageWidth(), stage.stageHeight(), BLACK)->alpha = 0.5;
    _root->addChild(_anim->display());
    addButton(GameTheme::FORWARD_BUTTON, "uselastchance", 290, accepted);
    addButton(GameTheme::BACK_BUTTON, "notuselastchance", 20, declined);
    stage.addChild(_root);
}

LastChancePopup::~LastChancePopup() {
    // The armature gets its own price display back, as it may be used again with another price.
    _anim->getBone(PRICE_BONE)->setDisplay(_priceMarker);
    // The panel belongs to the armature, so it is taken off before the root is disposed of.
    _root->removeChild(*_anim->display());
    _root->dispose();
}

void LastChancePopup::update(double seconds) {
    // A listener may destroy the popup during the call. This copy keeps the armature alive until
    // the call returns, and no member may be touched after it.
    const ArmaturePtr countdown = _anim;  // its end destroys this
    countdown->advanceTime(seconds);
}

void LastChancePopup::showPrice(int price) {
    // The box and the old display must be read before the bone is replaced: the one sizes the
    // text, the other goes back in the destructor.
    const Rect box = HudPiece::markerOf(*_anim, PRICE_BONE);
    if (const ArmatureBone* bone = _anim->getBone(PRICE_BONE))
        _priceMarker = bone->display();
    AnimUtils::replaceBoneWithSprite(*_anim, PRICE_BONE)
        ->add<TextField>(box.width, box.height, std::to_string(price),
                         TextFormat{.font = "AgencyBold", .size = 32, .color = 0xFFFF00, .bold = true});
}

void LastChancePopup::addButton(const char* style, std::string_view textKey, double x,
                                const Signal<>& signal) {
    const auto button = _root->add<BrakkoButton>(Local::get(textKey));
    button->typeBtn = BrakkoButton::TYPE_CONFIRM_SELECT;
    button->setStyle(style);
    button->setSize({255, 80});
    // The offset is from the panel's corner, so the panel must be placed first. With a width of
    // 255, the button at 20 ends at 275, 15 short of the one at 290.
    button->setPosition(_anim->display()->position() + Point{x, 230});
    // The signal is held by reference and must be a member of this popup. `_events` is declared
    // after both signals, so it is destroyed before them.
    _events += button->triggered.connect([&signal] { signal.emit(); });
}

}  // namespace game
