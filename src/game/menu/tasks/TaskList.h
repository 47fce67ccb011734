#pragma once

#include <vector>

#include "engine/display/Texture.h"
#include "engine/ui/Container.h"

namespace game {

class CompleteTaskStar;
struct TaskState;

/// The current level's tasks, each with its icon, its text, and a star or its progress.
class TaskList : public engine::ui::Container {
public:
    /// Takes the rows that lists will show from the active tasks and the profile.
    static void init();
    /// As of the last `init`.
    static int getCompletedTaskCount();

    /// On the win screen the stars just won light up one by one, and open tasks show as failed.
    explicit TaskList(bool winScreen = false) : _winScreen(winScreen) {}

    /// The stars are movies, and would lie above a pop-up.
    void showStars(bool shown);

protected:
    void initialize() override;

private:
    struct Row;
    static std::vector<Row>& rows();

    void createList();
    void addRow(const Row& row, int index, const engine::TexturePtr& text, double textScale);
    void addStar(Container& plate, const Row& row);
    void addProgress(Container& plate, const TaskState& state) const;
    bool earnsStar(const Row& row) const;
    void lightNextStar();

    bool _winScreen;
    std::vector<std::shared_ptr<CompleteTaskStar>> _stars;
    engine::Subscription _starLit;
};

}  // namespace game
