#pragma once

#include <string_view>

namespace engine {

/// The client of an offer-wall service, of which the game needs only to be known to it.
class OfferWall {
public:
    virtual ~OfferWall() = default;

    /// Returns at once. The key is never to be logged.
    virtual void requestConnect(std::string_view applicationId, std::string_view secretKey) = 0;
};

}  // namespace engine
