#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/display/TextFormat.h"
#include "engine/runtime/Geometry.h"
#include "game/menu/IBack.h"

namespace engine {
class Armature;
class Sprite;
}  // namespace engine

namespace game {

/// The pause of a free run: a panel with the score so far and the best one, straight on the stage over a
/// veil.
class PauseFreeRun : public IBack {
public:
    PauseFreeRun();
    ~PauseFreeRun() override;

    void show(bool visible);
    void hide();
    void update(double seconds);
    void onBack() override;

private:
    void addButton(const char* style, std::string_view textKey, engine::Point leftCentre,
                   std::function<void()> action);
    void showNumber(std::string_view boneName, int number, double size, engine::Color color);

    std::shared_ptr<engine::Armature> _armature;
    std::shared_ptr<engine::Sprite> _overlay;  // null while hidden
};

}  // namespace game
