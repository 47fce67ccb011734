/*
 * Checks the analytics log, a file with one JSON object on each line: how sessions continue, how
 * the size limit is kept and what happens when writing fails. The tests call FileAnalytics and
 * then read the file back, partly through lines, where a damaged line makes the parser throw.
 */
#include "engine/services/FileAnalytics.h"

#include "support/EngineScope.h"
#include "support/Folders.h"
#include "support/FullDisk.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace engine;

namespace {

struct FileAnalyticsTest : testing::Test {
    std::vector<Json> lines() const {
        std::vector<Json> entries;
        std::ifstream stream(file);
        for (std::string line; std::getline(stream, line);)
            entries.push_back(parseJson(line));
        return entries;
    }

    test::EngineScope scope;
    std::filesystem::path file = scope.home.path() / "new" / "analytics.jsonl";
};

TEST_F(FileAnalyticsTest, ASessionGoesOnAfterAShortBreakOnly) {
    FileAnalytics analytics(file);
    analytics.configure({.continueSessionTime = 1000});
    analytics.startSession();
    for (const double pause : {1000, 1001}) {
        analytics.stopSession();
        scope.platform.clock += pause;
        analytics.startSession();
    }
    EXPECT_EQ(lines().at(0)["continued"], false);
    EXPECT_EQ(lines().at(2)["continued"], true);
    EXPECT_EQ(lines().at(4)["continued"], false);
}

TEST_F(FileAnalyticsTest, AFullFileKeepsItsNewestLinesWhole) {
    FileAnalytics analytics(file, 2000);
    for (int i = 0; i < 200; ++i) {
        // The line break and the byte that is not valid UTF-8 must be encoded, or the entry would
        // not parse as one line.
        analytics.logEvent("line\nbreak \xFF", {{"n", i}, {"text", "a"}});
        ASSERT_LE(std::filesystem::file_size(file), 2000u);
    }
    EXPECT_GT(lines().size(), 5u);
    EXPECT_EQ(lines().back()["properties"], parseJson(R"({"n": 199, "text": "a"})"));
}

TEST_F(FileAnalyticsTest, ATrimThatCannotBeWrittenLeavesTheWholeLog) {
    std::string full;
    // Lines of 18 bytes bring the log to 1962, which leaves 38 below the limit for the event that
    // follows.
    while (full.size() < 1950)
        full += "{\"type\": \"event\"}\n";
    scope.home.write(file.lexically_relative(scope.home.path()), full);
    FileAnalytics analytics(file, 2000);
    {
        const test::FullDisk disk;
        analytics.logEvent("one too many", {});
    }
    EXPECT_EQ(test::readFile(file), full);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(FileAnalyticsTest, AFileThatCannotBeWrittenDoesNotDisturbTheGame) {
    // A directory under the log's own name makes opening it for writing fail.
    std::filesystem::create_directories(file);
    EXPECT_NO_THROW(FileAnalytics(file).logError("name", "message"));
}

}  // namespace
