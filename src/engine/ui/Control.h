#pragma once

#include "engine/display/DisplayObjectContainer.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Skin.h"

namespace engine::ui {

/// A display object with a size, a style and a background, which lays out its children by their anchors.
/// Changes are gathered, and worked off once at the end of the frame. A screen is built like this:
///
///     auto bar = place<Container>({.style = "band", .width = 948, .bottom = 0, .centerX = 0});
///     bar->place<Button>({.width = 200, .height = 80, .left = 10}, "BACK")->onTriggered([this] { back(); });
class Control : public DisplayObjectContainer {
public:
    /// Makes a control from `args`, places it and adds it.
    template <class T, class... Args>
    std::shared_ptr<T> place(Placement placement, Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        child->setPlacement(std::move(placement));
        addChild(child);
        return child;
    }

    const Placement& placement() const { return _placement; }
    /// Replaces the anchors. Style and sizes are replaced only where `placement` gives them.
    void setPlacement(Placement placement);

    const std::string& style() const { return _placement.style; }
    /// The theme applies it when the control first reaches the stage, and from then on at once.
    void setStyle(std::string name);
    const Skin& background() const { return _background; }
    void setBackground(Skin skin);

    /// In its own space. A measured size is that of the last validation.
    Size size() const {
        return {fixedWidth().value_or(_measured.width), fixedHeight().value_or(_measured.height)};
    }
    double width() const override { return size().width; }
    double height() const override { return size().height; }
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setSize(Size size);
    /// For layouts: the size that its parent gives it, where it has none of its own.
    void stretch(Length width, Length height);

    /// Asks for a validation. During the control's own validation it does nothing.
    void invalidate();
    /// Works off its changes now: `commit`, `measureContent`, `draw`.
    void validate();

    void addChildAt(DisplayObjectPtr child, int index) override;
    DisplayObjectPtr removeChildAt(int index) override;
    void render(Batcher& batcher, const DrawState& state) override;
    std::optional<Rect> measure(const Matrix& toTarget) const override;
    /// Between its children it takes touches only when it has a background.
    DisplayObject* hitTest(Point local) override;

    /// Its `initialize` threw: it is only partly built, and whoever placed it should take it away again.
    bool broken() const { return _broken; }

    /// After a validation that changed its size.
    Signal<> resized;

protected:
    /// Once, when it first reaches the stage, after the theme has styled it.
    virtual void initialize() {}
    /// Brings its parts in line with its data.
    virtual void commit() {}
    /// The size that it would like. Not asked when both its width and its height are fixed.
    virtual Size measureContent();
    /// Arranges its parts, now that its size is known.
    virtual void draw();

    /// Set on it, or given by its parent's layout.
    Length fixedWidth() const { return _placement.width ? _placement.width : _stretchedWidth; }
    Length fixedHeight() const { return _placement.height ? _placement.height : _stretchedHeight; }
    Rect area() const { return {0, 0, width(), height()}; }

private:
    /// Subclasses have `initialize` and the signal.
    void onAddedToStage() final;
    void invalidateParent() const;

    Placement _placement;
    Skin _background;
    Length _stretchedWidth;
    Length _stretchedHeight;
    Size _measured;
    Size _validatedSize;
    bool _initialized = false;
    bool _broken = false;
    bool _invalid = true;
    bool _validating = false;
};

using ControlPtr = std::shared_ptr<Control>;

}  // namespace engine::ui
