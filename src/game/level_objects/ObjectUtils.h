#pragma once

#include "engine/skeleton/Armature.h"
#include "game/level_objects/ObjectSource.h"
#include "game/shared/anim/BatchSheetAnim.h"

namespace game {

/// Steps that several kinds of level object share.
class ObjectUtils {
public:
    /// A player of the preset's view, or of the file under another key of the view; null, and logged, without
    /// one.
    static BatchSheetAnimPtr createPlayer(engine::Record preset, std::string_view key = "texture");
    /// An armature of the preset's view; null, and logged, without one.
    static engine::ArmaturePtr createArmature(const ObjectSource& source);
    /// Puts the armature's marker "bounds" on the object. Call it before the armature becomes the view.
    static void initOffsetByBounds(engine::GameObject& object, engine::Armature& armature);

    /// A `T` made of its source and its player or armature; null without that.
    template <class T>
    static std::shared_ptr<engine::PhysicsObject> withPlayer(const ObjectSource& source) {
        auto player = createPlayer(source.preset);
        return player ? std::make_shared<T>(source, std::move(player)) : nullptr;
    }
    template <class T>
    static std::shared_ptr<engine::PhysicsObject> withArmature(const ObjectSource& source) {
        auto armature = createArmature(source);
        return armature ? std::make_shared<T>(source, std::move(armature)) : nullptr;
    }

    static bool isHero(const engine::PhysicsObject& object);
    /// Hurts what can be hurt, except a hero that `cause` cannot harm at present.
    static void hurtUnlessImmune(engine::PhysicsObject& victim, const engine::PhysicsObject& cause,
                                 double amount, engine::Point normal = {},
                                 std::string_view reactionAnim = {});

    /// Adds to the run's count of what was collected, pressed or destroyed.
    static void count(std::string_view taskName, int amount = 1);
    static void addScores(int points);
    /// Leaves the preset's "ondestroy" where the object is, if it has one; false when it could not be made
    /// (the factory has said why).
    [[nodiscard]] static bool drop(const engine::GameObject& object, engine::Record preset);
};

}  // namespace game
