/*
 * Runs each probe as its own curl transfer on one shared multi handle, without blocking. A probe
 * adds a transfer and sees to it that a frame listener is connected. Each frame then drops the
 * transfers that nobody waits for, lets curl work, notes the results and reports them. The
 * subscription given to the caller is what keeps its transfer alive.
 */
#include "engine/services/CurlReachability.h"

#include "engine/runtime/Runtime.h"

#include <curl/curl.h>

namespace engine {

namespace {
constexpr long TIMEOUT_MS = 4000;
}

class CurlReachability::Transfer {
public:
    Transfer(CURLM* multi, const std::string& url) : _multi(multi), _easy(curl_easy_init()) {
        curl_easy_setopt(_easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(_easy, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, TIMEOUT_MS);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise ending a transfer waits for a name look-up that hangs.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        // A transfer that curl refuses would never get a completion message, so it counts as
        // failed here and is reported in the next frame.
        if (curl_multi_add_handle(_multi, _easy) != CURLM_OK)
            reached = false;
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
    }

    void hear(const CURLMsg& message) {
        if (message.msg == CURLMSG_DONE && message.easy_handle == _easy)
            reached = message.data.result == CURLE_OK;
    }

    std::optional<bool> reached;
    Signal<bool> done;

private:
    CURLM* _multi;
    CURL* _easy;
};

CurlReachability::CurlReachability() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

CurlReachability::~CurlReachability() {
    // Each transfer takes its handle off the multi handle as it is destroyed, so they must go
    // before that is cleaned up.
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

Subscription CurlReachability::probe(const std::string& url, std::function<void(bool)> done) {
    if (!_frames.active())
        _frames = Runtime::get().enterFrame.connect([this](double) { advance(); });
    return _transfers.emplace_back(_multi, url).done.connect(std::move(done));
}

void CurlReachability::advance() {
    // A reported transfer lost its listeners to `clear()` a frame earlier, so it goes here
    // together with the cancelled ones, and not while its own signal is being emitted.
    _transfers.remove_if([](const Transfer& transfer) { return !transfer.done.hasListeners(); });
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count))
        for (Transfer& transfer : _transfers)
            transfer.hear(*message);

    for (Transfer& transfer : _transfers) {
        if (transfer.reached) {
            transfer.done.emit(*transfer.reached);
            transfer.done.clear();
        }
    }
    if (_transfers.empty())
        _frames.cancel();
}

}  // namespace engine
