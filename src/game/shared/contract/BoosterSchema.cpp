#include "game/shared/contract/Sections.h"

namespace game::contract {

using engine::Schema;

Schema boosters() {
    return Schema::any();
}

Schema tasks() {
    return Schema::any();
}

}  // namespace game::contract
