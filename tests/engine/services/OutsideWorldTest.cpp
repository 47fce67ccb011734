/*
 * Checks the services that reach outside the process: polling a server, opening an address with a
 * program and returning from an excursion. Real sockets and programs are used, so outcomes arrive
 * at unknown times. The tests therefore wait with eventually, whose condition steps the engine
 * and, where needed, the server before it looks at the result.
 */
#include "engine/services/CurlReachability.h"
#include "engine/services/Excursion.h"
#include "engine/services/ReachabilityMonitor.h"
#include "engine/services/SystemOpener.h"
#include "support/EngineScope.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <thread>
#include <unistd.h>

using namespace engine;
using namespace testing;

namespace {

/// A web server on loopback that does its work when it is called.
class LoopbackServer {
public:
    LoopbackServer() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
        // The port is left at 0, so the system picks a free one, which getsockname then reports
        // for the url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_socket, 8);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }
    ~LoopbackServer() {
        close(_client);
        close(_socket);
    }

    // Never blocks: it returns when no client or no request is there yet, and keeps an accepted
    // client in _client for the next call. A single read is taken as the whole request.
    void serve() {
        if (_client < 0)
            _client = accept4(_socket, nullptr, nullptr, SOCK_NONBLOCK);
        char request[1024];
        if (_client < 0 || read(_client, request, sizeof request) <= 0)
            return;
        ++requests;
        // MSG_NOSIGNAL makes a client that has gone an error result instead of a SIGPIPE, which
        // would end the process by default.
        send(_client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(std::exchange(_client, -1));
    }

    std::string url;
    std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
    int requests = 0;

private:
    int _socket;
    int _client = -1;
};

class OutsideWorld : public Test {
protected:
    /// Gives the system up to ten seconds.
    static bool eventually(const std::function<bool()>& condition) {
        for (int i = 0; i < 10'000; ++i) {
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    test::EngineScope engine;
};

TEST_F(OutsideWorld, TheMonitorReportsChangesAndPollsOnlyWhileItRuns) {
    setenv("no_proxy", "127.0.0.1", 1);
    Singletons::adopt<Reachability, CurlReachability>();
    LoopbackServer server;
    ReachabilityMonitor monitor(server.url, 100);
    std::vector<bool> reports;
    const Subscription listening =
        monitor.status.connect([&](bool available) { reports.push_back(available); });
    const auto frame = [&] {
        engine.step();
        server.serve();
    };

    monitor.start();
    // The server is not called during these steps, so a connection waits in the listen queue
    // unanswered.
    engine.step(5);
    EXPECT_THAT(reports, IsEmpty()) << "frames go on while the server is silent";
    ASSERT_TRUE(eventually([&] { return frame(), server.requests == 3; }));
    // With an empty answer the server closes without a reply, which counts as unavailable. The
    // three good replies before gave a single true, as only changes are reported.
    server.answer.clear();
    ASSERT_TRUE(eventually([&] { return frame(), reports.size() == 2; }));
    EXPECT_THAT(reports, ElementsAre(true, false));

    monitor.stop();
    const int asked = server.requests;
    for (int i = 0; i < 100; ++i)
        frame();
    EXPECT_EQ(server.requests, asked);
}

TEST_F(OutsideWorld, AnAddressReachesTheOpenerAsOneArgumentAndNoShell) {
    // A shell would split this at the space and the semicolon and expand $HOME; as one argument it
    // makes touch create a file of exactly this name.
    const std::string address = engine.home.path() / "a b; $HOME";
    SystemOpener opener("touch");
    const Subscription opening = opener.open(address, [] { ADD_FAILURE(); });
    EXPECT_TRUE(eventually([&] { return engine.step(), std::filesystem::exists(address); }));
}

TEST_F(OutsideWorld, TheGameIsActivatedAgainWhenNothingOpensOverIt) {
    // The first program cannot be started, the second exits with a failure and the third succeeds
    // without opening anything. The first two must bring the game back with no time passing, the
    // third within 120 steps, and none of them twice.
    for (const char* program : {"/no/such/opener", "false", "true"}) {
        int activations = 0;
        const Subscription counting = engine.runtime.activated.connect([&] { ++activations; });
        Singletons::adopt<Opener, SystemOpener>(program);
        Excursion::to("settings://network");
        // With the clock held, only a failure can bring the game back.
        if (program != std::string_view("true")) {
            EXPECT_TRUE(eventually([&] { return engine.runtime.step(0), activations == 1; })) << program;
        }
        engine.step(120);
        EXPECT_EQ(activations, 1) << program;
    }
}

}  // namespace
