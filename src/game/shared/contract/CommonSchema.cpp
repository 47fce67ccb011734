#include "game/shared/contract/Sections.h"

namespace game::contract {

using engine::Schema;

Schema common() {
    return Schema::any();
}

}  // namespace game::contract
