#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

class Label;
class Picture;

/// Triggered by a touch that begins and ends on it, unless a list has taken that touch over for scrolling.
class Button : public Control {
public:
    explicit Button(std::string label = {});

    const std::string& label() const { return _label; }
    void setLabel(std::string label);
    /// It stands at the right end, and the label moves over.
    TexturePtr defaultIcon() const;
    void setDefaultIcon(TexturePtr icon);

    /// The theme's stock skins unless some are set.
    virtual const ButtonSkins& skins() const;
    void setSkins(ButtonSkins skins);
    /// The room that the label leaves at each end.
    void setPadding(double left, double right);
    /// A smaller button takes touches around itself.
    void setMinTouchSize(Size size) { _minTouchSize = size; }

    void setEnabled(bool enabled);
    bool isDown() const { return _down; }

    /// Connects a handler for as long as the button lives. It may capture the `this` of the button's owner.
    void onTriggered(std::function<void()> handler);

    void render(Batcher& batcher, const DrawState& state) override;
    DisplayObject* hitTest(Point local) override;

    Signal<> triggered;

protected:
    /// Emits `triggered`. The button outlives the call, whatever the listeners do.
    virtual void trigger();
    /// In every validation; shows the label in `labelArea` as plain text. A subclass may show it otherwise.
    virtual void drawLabel();
    /// What the padding and the icon leave.
    Rect labelArea() const;

    Size measureContent() override;
    void draw() override;

private:
    void onTouch(const Touch& touch);
    void release();
    Rect touchArea() const;
    const Skin& currentSkin() const;

    std::string _label;
    std::shared_ptr<Label> _caption;
    std::shared_ptr<Picture> _icon;
    std::optional<ButtonSkins> _skins;
    double _paddingLeft = 12;
    double _paddingRight = 12;
    Size _minTouchSize;
    std::optional<int> _touchId;
    bool _down = false;
    bool _enabled = true;
    Subscriptions _subscriptions;
};

}  // namespace engine::ui
