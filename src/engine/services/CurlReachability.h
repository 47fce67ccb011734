#pragma once

#include "engine/services/Reachability.h"

#include <list>

namespace engine {

/// Asks with a HEAD request, and moves its transfers on once a frame. Any answer of a server counts.
class CurlReachability : public Reachability {
public:
    CurlReachability();
    ~CurlReachability() override;

    Subscription probe(const std::string& url, std::function<void(bool reachable)> done) override;

private:
    class Transfer;

    void advance();

    void* _multi;
    std::list<Transfer> _transfers;
    Subscription _frames;  // active while there are transfers
};

}  // namespace engine
