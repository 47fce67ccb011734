#include "engine/display/Stage.h"

#include "engine/codec/Bitmap.h"
#include "engine/display/Graphics.h"

namespace engine {

Stage& Stage::get() {
    return Singletons::require<Stage>();
}

Stage& Stage::create(std::unique_ptr<Graphics> graphics) {
    return Singletons::create<Stage>(std::move(graphics));
}

Stage::Stage(std::unique_ptr<Graphics> graphics)
    : _graphics(std::move(graphics)), _size(_graphics->screenSize()) {
    setParent(*_movieLayer, this);
    setParent(*_systemLayer, this);
}

Stage::~Stage() {
    setParent(*_movieLayer, nullptr);
    setParent(*_systemLayer, nullptr);
}

void Stage::setStageSize(Size size) {
    if (std::exchange(_size, size) != size)
        resized.emit();
}

Size Stage::screenSize() const {
    return _graphics->screenSize();
}

Rect Stage::viewport() const {
    const Size screen = screenSize();
    const double scale = std::min(screen.width / _size.width, screen.height / _size.height);
    const Size shown{std::max(std::round(_size.width * scale), 1.0),
                     std::max(std::round(_size.height * scale), 1.0)};
    return {std::floor((screen.width - shown.width) / 2), std::floor((screen.height - shown.height) / 2),
            shown.width, shown.height};
}

void Stage::clear() {
    removeChildren();
    _movieLayer->removeChildren();
    _systemLayer->removeChildren();
}

void Stage::draw() {
    drawFrame();
    _graphics->present();
}

Bitmap Stage::screenshot() {
    drawFrame();
    return _graphics->readScreen();
}

void Stage::drawFrame() {
    _batcher.begin(_size, viewport());
    render(_batcher, {});
    renderChild(*_movieLayer, _batcher, {});
    renderChild(*_systemLayer, _batcher, {});
    const DrawList& list = _batcher.finish();
    _drawCalls = static_cast<int>(list.calls.size());
    _graphics->draw(list, color);
    _batcher.reset();
}

}  // namespace engine
