#include "MenuFixture.h"
#include "game/menu/SystemMenu.h"
#include "game/menu/results/FreeRunResultMenu.h"
#include "game/menu/results/WinScreenMenu.h"

using namespace engine;
using namespace game;
using namespace testing;

namespace {

using BackKey = MenuFixture;

TEST_F(BackKey, RemovesTheTopMessageBoxWithoutItsCallbacks) {
    launch();
    std::string calls;
    const auto lower = SystemMenu::show("Lower", "", [&] { calls += "lower "; });
    const auto upper = SystemMenu::show(
        "Upper", "", [&] { calls += "ok "; }, [&] { calls += "cancel "; });
    run("key back");
    upper->close();
    EXPECT_TRUE(shows("Lower"));
    EXPECT_THAT(popups(), SizeIs(1));
    EXPECT_EQ(calls, "");
}

}  // namespace
