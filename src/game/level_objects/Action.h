#pragma once

#include "engine/runtime/Record.h"

#include <optional>

namespace game {

/// What a button does, and to which object.
class Action {
public:
    /// None, and logged, for a record without "id" or "target".
    static std::optional<Action> create(engine::Record record);

    void apply() const;

private:
    Action(std::string id, std::string target) : _id(std::move(id)), _target(std::move(target)) {}

    std::string _id;
    std::string _target;
};

}  // namespace game
