#pragma once

#include "engine/skeleton/Armature.h"

namespace game {

/// The offer to rescue a dead hero for nuts, with its countdown. It is up for as long as it lives, and its
/// listeners may destroy it.
class LastChancePopup {
public:
    explicit LastChancePopup(int price);
    ~LastChancePopup();

    void update(double seconds);
    void onCancel() { declined.emit(); }

    engine::Signal<> accepted;
    engine::Signal<> declined;  ///< also when time is up

private:
    void showPrice(int price);
    void addButton(const char* style, std::string_view textKey, double x, const engine::Signal<>& signal);

    std::shared_ptr<engine::Sprite> _root;
    engine::ArmaturePtr _anim;
    engine::DisplayObjectPtr _priceMarker;
    engine::Subscriptions _events;
};

}  // namespace game
