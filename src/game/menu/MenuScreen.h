#pragma once

#include <functional>
#include <string>

#include "engine/ui/Container.h"
#include "game/menu/GameTheme.h"
#include "game/menu/components/BrakkoButton.h"

namespace game {

class MenuHeader;

/// The frame that all full screens share: the background, the header, a holder for the content, and a bar of
/// buttons. A screen fills the last two in `initialize`.
class MenuScreen : public engine::ui::Control {
public:
    static constexpr double BAR_HEIGHT = 96;
    static constexpr engine::Size BUTTON_SIZE{220, 80};

    enum class Header { Shown, None };
    enum class Slot { Left, Center, Right };

    /// For a way out that takes time, such as an ad or a load.
    void handOver() { _handedOver = true; }

    /// Opens the lives pop-up over the screen, which is refreshed once that has gone. Nothing while the
    /// screen takes no input.
    void openLivesPopUp();

protected:
    using Action = std::function<void()>;

    /// The header takes the title that `MenuHeader::setTitleIcon` has named.
    explicit MenuScreen(Header header = Header::Shown);

    MenuHeader& header() const { return *_header; }
    /// All that lies between the header and the bar: as wide as the stage, and 372 high at 16:9.
    engine::ui::Container& holder() const { return *_holder; }
    engine::ui::Container& bar() const { return *_bar; }

    /// A button of the usual size in the bar, pointing the way of its slot. `textKey` is looked up in
    /// `Local`.
    std::shared_ptr<BrakkoButton> addButton(Slot slot, std::string_view textKey, Action action);
    /// The same for any style, place and width.
    std::shared_ptr<BrakkoButton> addButton(engine::ui::Placement placement, std::string_view textKey,
                                            Action action);

    /// False once the screen has left, has handed over, or its state is about to end. Buttons test this
    /// themselves; the back key and other taps must.
    bool takesInput() const;

    /// Calls `closed` once the pop-up now on top has gone, however it closes; at once when none is open.
    void whenPopUpCloses(Action closed);

    /// For the pop-up that the screen has just opened over itself: hides the screen's movies, and refreshes
    /// the screen once it has gone.
    void yieldToPopUp();
    /// The two halves of that. By default only the header is refreshed.
    virtual void hideForPopUp() {}
    virtual void refreshAfterPopUp();

private:
    std::shared_ptr<MenuHeader> _header;
    std::shared_ptr<engine::ui::Container> _holder;
    std::shared_ptr<engine::ui::Container> _bar;
    engine::Subscription _popUpClosed;
    bool _handedOver = false;
};

}  // namespace game
