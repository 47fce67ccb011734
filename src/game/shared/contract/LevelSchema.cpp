#include "game/shared/contract/Sections.h"

#include <nlohmann/json.hpp>

namespace game::contract {

using engine::Json;
using engine::Schema;

Schema object() {
    return Schema::object({
                              {"type", Schema::text().refersTo("object type")},
                              {"x", Schema::number()},
                              {"y", Schema::number(), Schema::OPTIONAL},
                              {"preset", Schema::text(), Schema::OPTIONAL},
                          })
        .open()
        .rule([](const Json& entry, engine::SchemaCheck& check) {
            if (entry.contains("preset"))
                check.refer(entry["type"].get<std::string>() + " preset", entry["preset"].get<std::string>(),
                            "preset");
        });
}

Schema level() {
    return Schema::object({
                              {"params", Schema::object({}).open(), Schema::OPTIONAL},
                              {"background", Schema::text().refersTo("background"), Schema::OPTIONAL},
                              {"objects", Schema::listOf(Schema::object({}).open())},
                              {"buy4energy", Schema::flag(), Schema::OPTIONAL},
                          })
        .open();
}

}  // namespace game::contract
