/*
 * Finds a control's style in the one shared theme by its runtime class and style name together.
 */
#include "engine/ui/Theme.h"

#include "engine/runtime/Singletons.h"
#include "engine/ui/Control.h"

namespace engine::ui {

Theme& Theme::get() {
    return Singletons::get<Theme>();
}

void Theme::applyStyle(Control& control) const {
    if (const auto style = _styles.find({typeid(control), control.style()}); style != _styles.end())
        style->second(control);
}

}  // namespace engine::ui
