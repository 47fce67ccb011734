#include "game/menu/fourth_energy/BuyFourEnergyInfo.h"

#include "engine/display/TextField.h"
#include "game/core/localization/Local.h"

using namespace engine;

namespace game {

void BuyFourEnergyInfo::addClip() {
    SwfLoader::addClip();
    setFieldText("left", std::to_string(_price));
    setHeading("text1", "addadditional");
    setHeading("text2", "headerattention");
}

void BuyFourEnergyInfo::enterFrameHandler() {
    SwfLoader::enterFrameHandler();
    if (_movieClip && _movieClip->currentFrame() == _movieClip->totalFrames())
        _movieClip->stop();
}

void BuyFourEnergyInfo::setHeading(std::string_view instanceName, std::string_view textKey) const {
    // The field lies within clips of its own name.
    MovieClipPtr clip = _movieClip;
    while (const MovieClipPtr inner = clip->child(instanceName))
        clip = inner;
    if (const auto field = clip->child<TextField>(instanceName))
        field->setText(Local::get(textKey));
}

}  // namespace game
