#pragma once

#include <string_view>

#include "engine/ui/Container.h"

namespace game {

class TaskList;

/// The current level's task list, beside a card with a picture and the level's number.
class TaskBoard : public engine::ui::Container {
public:
    /// `portrait` is a picture of the menu atlas, drawn for each hero.
    explicit TaskBoard(std::string_view portrait, bool winScreen = false);

    TaskList& list() const { return *_list; }

private:
    std::shared_ptr<TaskList> _list;
};

}  // namespace game
