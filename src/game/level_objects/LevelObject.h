#pragma once

#include "game/level_objects/ILevelObject.h"
#include "game/level_objects/ObjectSource.h"
#include "game/level_objects/RenderOrder.h"
#include "game/shared/anim/BatchSheetAnim.h"

namespace game {

/// A framework object of kind `Base` as a level object. Its edges are those of the view that it was given.
template <class Base>
class LevelObject : public Base, public ILevelObject {
public:
    double getLeft() const override { return this->x() - _viewWidth / 2; }
    double getRight() const override { return this->x() + _viewWidth / 2; }

protected:
    template <class... Args>
    explicit LevelObject(const ObjectSource& source, Args... args)
        : Base(source.name, source.placement, args...) {
        this->setLayer(RenderOrder::LEVEL_OBJECT);
    }

    double viewWidth() const { return _viewWidth; }

    /// `view` is a display object or an armature.
    template <class View>
    void show(View view) {
        this->setView(std::move(view));
        _viewWidth = this->view()->width();
    }

    /// Loops an animation, with the marker "bounds" of its first frame on the body.
    void showLooping(const BatchSheetAnimPtr& player, std::string_view animation = "idle") {
        player->play(animation, true);
        show(player);
        player->initOffsetByBounds(*this, animation);
    }

private:
    double _viewWidth = 0;
};

}  // namespace game
