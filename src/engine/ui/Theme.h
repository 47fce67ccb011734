#pragma once

#include "engine/display/TextFormat.h"
#include "engine/ui/Skin.h"

#include <map>
#include <typeindex>

namespace engine::ui {

class Control;

/// The looks of all controls: styles by name and kind, over a stock look for whatever no style sets.
/// There is always one; a game fills it in.
class Theme {
public:
    static constexpr const char* BACK_BUTTON = "back-button";
    static constexpr const char* FORWARD_BUTTON = "forward-button";

    struct Stock {
        TextFormat label{.font = "AgencyRegular", .size = 26, .color = 0xE5E5E5};
        TextFormat buttonLabel{.font = "AgencyBold", .size = 24};
        ButtonSkins button{Skin::fill(0x3B4F73), Skin::fill(0x0B84C9), Skin::fill(0x3B4F73, 0.4)};
        ButtonSkins row{Skin::fill(0x22304F), Skin::fill(0x0B84C9)};
        Skin scrollThumb = Skin::fill(0xC9D6EA, 0.7, {6, 32});  ///< as wide as its natural size
        Skin overlay = Skin::fill(0x0A1020, 0.7);               ///< under a modal pop-up
    };

    static Theme& get();

    /// For controls of exactly one of these classes, not for those derived from it.
    /// `apply` takes a reference to the control.
    template <class... Kinds, class Apply>
    void addStyle(const std::string& name, const Apply& apply) {
        ((_styles[{typeid(Kinds), name}] =
              [apply](Control& control) { apply(static_cast<Kinds&>(control)); }),
         ...);
    }

    /// Does nothing when there is no such style for the control's class.
    void applyStyle(Control& control) const;

    Stock stock;

private:
    std::map<std::pair<std::type_index, std::string>, std::function<void(Control&)>> _styles;
};

}  // namespace engine::ui
