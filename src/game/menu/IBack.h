#pragma once

namespace game {

/// A screen or pop-up that answers the back key.
class IBack {
public:
    virtual ~IBack() = default;

    virtual void onBack() = 0;
};

/// Hands the back key to the pop-up on top. One that is no `IBack` is removed without any of its callbacks.
/// False when no pop-up is open.
bool backOutOfPopUp();
/// Hands the back key to the pop-up on top if that answers it, and leaves any other as it is. This is all the
/// key does while a run loads: a message box over the offer of that run closes, and the offer keeps to its
/// own buttons. False when no pop-up answered.
bool backToAnsweringPopUp();

}  // namespace game
