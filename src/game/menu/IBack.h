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

}  // namespace game
