#include "game/shared/contract/Sections.h"

namespace game::contract {

using engine::Schema;

Schema campaign() {
    return Schema::any();
}

Schema backgrounds() {
    return Schema::any();
}

Schema freeRun() {
    return Schema::any();
}

}  // namespace game::contract
