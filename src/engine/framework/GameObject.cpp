/*
 * Keeps an object's place, view and flags in step with its holder, the sprite that stands for it
 * in the world view. The holder carries position, mirroring, layer and visibility, while the view
 * inside it is only centred, so views can be exchanged without touching the rest. `State` drives
 * the lifetime: `kill` only marks, and `release` later takes everything apart.
 */
#include "engine/framework/GameObject.h"

#include "engine/framework/WorldView.h"
#include "engine/skeleton/Armature.h"

namespace engine {

GameObject::GameObject(std::string name, Point position)
    : _name(std::move(name)), _position(position), _holder(std::make_shared<ViewHolder>()) {
    placeHolder();
}

GameObject::~GameObject() = default;

void GameObject::kill() {
    _killed = true;
    _holder->visible = false;
}

void GameObject::setPosition(Point position) {
    _position = position;
    placeHolder();
}

void GameObject::setView(std::shared_ptr<DisplayObject> view) {
    // A view that has meanwhile moved to another parent is left alone.
    if (_view && _view->parent() == _holder.get())
        _view->dispose();
    _armatureView.reset();
    _view = std::move(view);
    if (!_view)
        return;
    // A view of 40 by 20 goes to (-20, -10).
    _view->setPosition({-_view->width() / 2, -_view->height() / 2});
    _holder->addChild(_view);
}

void GameObject::setView(std::shared_ptr<Armature> armature) {
    setView(armature ? armature->display() : nullptr);
    // Must come after the call above, which clears `_armatureView`.
    _armatureView = std::move(armature);
}

void GameObject::setViewOffset(Point offset) {
    _viewOffset = offset;
    placeHolder();
}

void GameObject::setMirrored(bool mirrored) {
    _mirrored = mirrored;
    _holder->setScale(mirrored ? -1 : 1, 1);
    placeHolder();
}

int GameObject::layer() const {
    return _holder->layer;
}

void GameObject::setLayer(int layer) {
    _holder->layer = layer;
}

void GameObject::release() {
    _state = nullptr;
    releaseBody();
    _holder->removeFromParent();
    _holder->removeChildren();
    _view.reset();
    _armatureView.reset();
}

void GameObject::placeHolder() {
    // The holder's scale does not affect its own position, so the offset is mirrored here: at x
    // 100 with offset 10 the holder lies at 110, mirrored at 90.
    _holder->setPosition(_position + Point{_mirrored ? -_viewOffset.x : _viewOffset.x, _viewOffset.y});
}

}  // namespace engine
