#pragma once

#include "engine/runtime/Record.h"
#include "game/run/boosters/IBooster.h"
#include "game/shared/JsonFile.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {
class Armature;
}

namespace game {

/// The catalogue of all boosters, and the one timed booster that a run may have at a time.
class BoosterManager {
public:
    /// After the localisation.
    static void init();
    static BoosterManager& get();

    explicit BoosterManager(engine::Record catalogue);

    /// Type to record, with "name", "descr" and "box_descr" as texts for the player.
    engine::Record getAllBoosters() const { return *_catalogue; }
    /// Absent for an unknown type.
    engine::Record getBoosterByType(std::string_view type) const { return getAllBoosters()[type]; }
    static std::vector<std::string> getBoostersFiles() { return {"swf/boosters/booster_popup.swf"}; }
    /// With that booster's picture in it.
    std::shared_ptr<engine::Armature> getBoosterPopupArm(std::string_view type) const;

    /// Replaces the active booster, or restarts its clock when it is of that type. A dead hero gets none.
    void boosterStart(std::string_view type);
    void update(double seconds);
    void freeBooster(bool immediate);

    bool isActiveBooster() const { return _active != nullptr; }
    IBooster* getActiveBooster() const { return _active.get(); }
    /// `typeid(void)` for none.
    const std::type_info& getActiveBoosterType() const;
    /// The active booster if it is a `T`, else null.
    template <class T>
    T* activeAs() const {
        return getActiveBoosterType() == typeid(T) ? static_cast<T*>(_active.get()) : nullptr;
    }

private:
    double lifetimeOf(std::string_view type) const;

    JsonDocument _catalogue;
    std::unique_ptr<IBooster> _active;
    std::string_view _activeType;
    double _elapsed = 0;
    double _lifetime = 0;
};

}  // namespace game
