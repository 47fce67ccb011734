#pragma once

#include "engine/ui/Picture.h"

namespace game {

/// A row of the trophy list.
class TrophyItemRender : public engine::ui::Control {
public:
    static constexpr double HEIGHT = 123;

    struct Data {
        engine::TexturePtr icon;  ///< may be null
        engine::TexturePtr caption;
    };

    TrophyItemRender();

    void show(const Data& data, int index, int rowCount);

private:
    engine::ui::ControlPtr _frame;
    std::shared_ptr<engine::ui::Picture> _icon;
    std::shared_ptr<engine::ui::Picture> _itemLabel;
};

}  // namespace game
