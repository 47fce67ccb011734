/*
 * Only logs whether both the application id and the key were given; neither value itself goes into
 * the log.
 */
#include "engine/services/LocalOfferWall.h"

#include "engine/runtime/Logger.h"

namespace engine {

namespace {
constexpr Logger logger{"LocalOfferWall"};
}

void LocalOfferWall::requestConnect(std::string_view applicationId, std::string_view secretKey) {
    if (applicationId.empty() || secretKey.empty())
        logger.warn("offer wall not connected: the build has no account");
    else
        logger.info("offer wall connected");
}

}  // namespace engine
