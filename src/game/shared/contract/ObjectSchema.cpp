#include "game/shared/contract/Sections.h"

namespace game::contract {

using engine::Schema;

Schema presets() {
    return Schema::any();
}

Schema macros() {
    return Schema::any();
}

Schema modules() {
    return Schema::any();
}

}  // namespace game::contract
