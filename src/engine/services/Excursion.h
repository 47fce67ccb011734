#pragma once

#include "engine/runtime/Subscription.h"

#include <string>

namespace engine {

/// Sends the player to an address outside the game. As on a phone, an activation always follows: where the
/// address cannot be opened, or opens without taking the focus, it is made up here.
class Excursion {
public:
    static void to(const std::string& address);

private:
    void start(const std::string& address);
    void comeBack();

    Subscriptions _untilAway;
};

}  // namespace engine
