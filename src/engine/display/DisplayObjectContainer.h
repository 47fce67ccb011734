#pragma once

#include "engine/display/DisplayObject.h"

#include <string_view>

namespace engine {

/// Draws its children back to front. Its bounds are those of its visible children, cut by `clipRect`.
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    /// Takes the child from its former parent. One that is already here moves to the front.
    virtual void addChild(DisplayObjectPtr child);
    /// Throws `std::out_of_range` "Invalid child index".
    virtual void addChildAt(DisplayObjectPtr child, int index);
    /// Does nothing for an object that is not a child.
    virtual void removeChild(DisplayObject& child);
    virtual DisplayObjectPtr removeChildAt(int index);
    /// Throws `std::invalid_argument` "Not a child of this container". An index past the end means last.
    virtual void setChildIndex(DisplayObject& child, int index);
    void removeChildren();

    /// Makes a child and adds it.
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    const std::vector<DisplayObjectPtr>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// -1 for an object that is not a child.
    int getChildIndex(const DisplayObject& child) const;
    /// The first direct child of that name; null when there is none.
    DisplayObjectPtr getChildByName(std::string_view childName) const;
    /// Whether `object` is this container or lies at any depth within it.
    bool contains(const DisplayObject& object) const;

    void render(Batcher& batcher, const DrawState& state) override;
    std::optional<Rect> measure(const Matrix& toTarget) const override;
    DisplayObject* hitTest(Point local) override;

    /// In its own space; nothing outside is drawn or touched.
    std::optional<Rect> clipRect;

protected:
    /// For subclasses that change their children without stage events, or only their order.
    std::vector<DisplayObjectPtr>& childList() { return _children; }
    static void setParent(DisplayObject& child, DisplayObjectContainer* parent) { child._parent = parent; }
    /// Throws `std::invalid_argument` for a child that is missing, or that holds this container.
    void checkAdoptable(const DisplayObject* child) const;

    /// Whether a point of its own space can hit a child at all.
    bool letsTouchIn(Point local) const;
    static void renderChild(DisplayObject& child, Batcher& batcher, const DrawState& state);

private:
    friend class TouchRouter;

    DisplayObject* hitTestChildren(Point local, DisplayObject* (*test)(DisplayObject&, Point));
    void announceStageToChildren() override;

    std::vector<DisplayObjectPtr> _children;
};

}  // namespace engine
