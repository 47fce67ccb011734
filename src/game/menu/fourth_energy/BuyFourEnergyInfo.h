#pragma once

#include "game/menu/SwfLoader.h"

namespace game {

/// The fourth energy and its price. The movie plays once.
class BuyFourEnergyInfo : public SwfLoader {
public:
    explicit BuyFourEnergyInfo(unsigned price) : SwfLoader("swf/menu/addEnergyScreen.swf"), _price(price) {}

protected:
    void addClip() override;
    void enterFrameHandler() override;

private:
    void setHeading(std::string_view instanceName, std::string_view textKey) const;

    unsigned _price;
};

}  // namespace game
