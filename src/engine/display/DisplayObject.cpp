/*
 * Keeps an object's place, scale, rotation and pivot in step with one matrix, and answers
 * questions about bounds, coordinates and the stage from it. The matrix is what counts for drawing
 * and measuring; scale and rotation are stored beside it, or derived from it after setMatrix.
 * Setters of scale, rotation and pivot therefore go through decompose, the change, then recompose,
 * in that order. Coordinates are converted by multiplying matrices up the parent chain, and stage
 * events run down the tree from announceStage.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

/// The scale that makes `natural` as long as `wanted`. A mirrored object stays mirrored.
double scaleToFit(double wanted, double natural, double former) {
    // Wanted 50 with natural 100 and former -2 gives -0.5. An object without extent keeps its
    // former scale, which also avoids dividing by zero.
    return natural > 0 ? std::copysign(wanted / natural, former) : former;
}

}  // namespace

DisplayObject::~DisplayObject() = default;

void DisplayObject::setPosition(Point position) {
    _position = position;
    // Picks the translation that carries the pivot onto the position. With the scale 2, no
    // rotation, the pivot (10, 0) and x = 100, tx becomes 80. The other four numbers stay, so a
    // matrix that was set keeps its skew through a move.
    _matrix.tx = position.x - _matrix.a * _pivot.x - _matrix.c * _pivot.y;
    _matrix.ty = position.y - _matrix.b * _pivot.x - _matrix.d * _pivot.y;
}

void DisplayObject::setScale(double x, double y) {
    decompose();
    _scale = {x, y};
    recompose();
}

void DisplayObject::setRotation(double radians) {
    decompose();
    _rotation = radians;
    recompose();
}

void DisplayObject::setPivot(Point pivot) {
    decompose();
    _pivot = pivot;
    recompose();
}

void DisplayObject::setMatrix(const Matrix& matrix) {
    _matrix = matrix;
    _position = {matrix.tx, matrix.ty};
    // A bare matrix says nothing of a pivot, so it goes back to the origin, and the translation
    // alone is the position.
    _pivot = {};
    _matrixWasSet = true;
}

Point DisplayObject::scale() const {
    if (!_matrixWasSet)
        return _scale;
    const double across = Point{_matrix.a, _matrix.b}.length();
    const double down = Point{_matrix.c, _matrix.d}.length();
    // A negative determinant means a mirrored object. The mirroring is put down to the x scale,
    // and rotation() must follow the same convention, or the two would not recompose to the same
    // picture.
    return {_matrix.determinant() < 0 ? -across : across, down};
}

double DisplayObject::rotation() const {
    if (!_matrixWasSet)
        return _rotation;
    // Negating the first column undoes the negative x scale before the angle is taken: a = -1, b =
    // 0, d = 1 reads as the scale (-1, 1) without any turn.
    return _matrix.determinant() < 0 ? std::atan2(-_matrix.b, -_matrix.a) : std::atan2(_matrix.b, _matrix.a);
}

void DisplayObject::decompose() {
    // Both getters must run while the flag still stands, since without it they return the stored
    // values. Skew has no field to go to and is lost here.
    _scale = scale();
    _rotation = rotation();
    _matrixWasSet = false;
}

void DisplayObject::recompose() {
    _matrix = Matrix::compose(_position, _scale, _rotation, _pivot);
}

double DisplayObject::width() const {
    return measure(_matrix).value_or(Rect{}).width;
}

double DisplayObject::height() const {
    return measure(_matrix).value_or(Rect{}).height;
}

void DisplayObject::setWidth(double width) {
    // Measured at x scale 1, with the other scale and the rotation kept. An unrotated object 100
    // wide at that scale gets 0.5 for a width of 50, whatever its scale was before.
    const Rect natural = measure(Matrix::compose({}, {1, scaleY()}, rotation())).value_or(Rect{});
    setScale(scaleToFit(width, natural.width, scaleX()), scaleY());
}

void DisplayObject::setHeight(double height) {
    const Rect natural = measure(Matrix::compose({}, {scaleX(), 1}, rotation())).value_or(Rect{});
    setScale(scaleX(), scaleToFit(height, natural.height, scaleY()));
}

Rect DisplayObject::getBounds(const DisplayObject* target) const {
    const Matrix toTarget = matrixTo(target);
    return measure(toTarget).value_or(Rect{toTarget.tx, toTarget.ty, 0, 0});
}

Matrix DisplayObject::matrixTo(const DisplayObject* target) const {
    Matrix result;
    const DisplayObject* object = this;
    // The parent's matrix goes on the left because it is applied after the child's.
    for (; object && object != target; object = object->_parent)
        result = object->_matrix * result;
    // The walk ends at the target or at the root. In the second case the result is in root space,
    // and the inverse of the target's own path leads down to it. A null target equals the null
    // that ends the walk, so it is not dereferenced.
    return object == target ? result : target->matrixTo(nullptr).inverted() * result;
}

Point DisplayObject::localToGlobal(Point local) const {
    return matrixTo(nullptr).apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return matrixTo(nullptr).inverted().apply(global);
}

bool DisplayObject::onStage() const {
    return _parent ? _parent->onStage() : isStage();
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(*this);
}

void DisplayObject::dispose() {
    // Null while the object's own destructor runs, when there is nothing left to keep.
    const DisplayObjectPtr self = weak_from_this().lock();
    // The runtime gets its reference before the object leaves its parent, which may hold the last
    // other one.
    if (auto* runtime = Singletons::find<Runtime>(); runtime && self)
        runtime->releaseLater(self);
    removeFromParent();
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible || !touchable)
        return nullptr;
    // An identity matrix measures the object in its own space, the one that the point is in.
    const std::optional<Rect> bounds = measure({});
    return bounds && bounds->contains(local) ? this : nullptr;
}

void DisplayObject::announceStage() {
    const bool entered = onStage();
    if (entered == _announcedOnStage)
        return;
    // Recorded before the handlers run, so that a handler that causes another announcement of the
    // same state ends at the check above.
    _announcedOnStage = entered;
    guarded([&] { entered ? onAddedToStage() : onRemovedFromStage(); });
    (entered ? addedToStage : removedFromStage).emit();
    announceStageToChildren();
}

}  // namespace engine
