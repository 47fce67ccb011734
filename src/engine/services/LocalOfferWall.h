#pragma once

#include "engine/services/OfferWall.h"

namespace engine {

/// Stands in for an offer-wall service: it accepts any account, and sends nothing anywhere.
class LocalOfferWall : public OfferWall {
public:
    void requestConnect(std::string_view applicationId, std::string_view secretKey) override;
};

}  // namespace engine
