/*
 * Checks that the store never loses data it has on disk: when a write fails, a file is damaged or
 * the content grows too large. Tests open a second LocalStore on the same path, or read the file
 * directly, to see what was really written rather than what the first store remembers.
 */
#include "engine/runtime/LocalStore.h"
#include "engine/runtime/Package.h"
#include "support/Folders.h"
#include "support/FullDisk.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace engine;

namespace {

TEST(LocalStore, AFailedWriteLeavesTheOldFileAndTheNextWritesAll) {
    const test::TempDir home;
    const auto file = home.path() / "new folder" / "store.json";
    const Json nested = parseJson(R"({"z": [1, 2.5, "three"], "a": {"flag": true}})");
    LocalStore store(file);
    store.set("first", nested);
    store.flush();

    store.set("second", 2);
    {
        // The disk is full only within this block, so the later flush can succeed.
        const test::FullDisk full;
        EXPECT_THROW(store.flush(), FileError);
    }
    EXPECT_EQ(*LocalStore(file).get("first").json(), nested);
    EXPECT_FALSE(LocalStore(file).get("second"));

    // Nothing was set since the failure; the store must still know that it has changes to write.
    store.flush();
    EXPECT_EQ(LocalStore(file).get("second").number(), 2);
}

TEST(LocalStore, EveryDamagedFileIsKeptAside) {
    const test::TempDir home;
    // The first text is cut short; the second is valid JSON but not an object. The second copy
    // gets a number and leaves the first as it was.
    for (const char* damaged : {"{\"playerData\": {", "[]"}) {
        LocalStore store(home.write("store.json", damaged));
        EXPECT_FALSE(store.get("playerData"));
        store.flush();
    }
    EXPECT_EQ(test::readFile(home.path() / "store.json.damaged"), "{\"playerData\": {");
    EXPECT_EQ(test::readFile(home.path() / "store.json.damaged2"), "[]");
}

TEST(LocalStore, ItWritesNoFileThatItWouldNotOpen) {
    const test::TempDir home;
    const auto file = home.path() / "store.json";
    constexpr std::uintmax_t MOST = 1000;
    // About 600 bytes as they stand, and more than 1500 indented.
    const Json ones(std::vector<int>(300, 1));
    {
        LocalStore store(file, MOST);
        // Indented, this would exceed the limit, and the store could not open its own file again;
        // it has to be written compactly.
        store.set("ones", ones);
        store.flush();
    }
    LocalStore store(file, MOST);
    EXPECT_EQ(*store.get("ones").json(), ones);

    const std::string before = test::readFile(file);
    store.set("more", std::string(400, 'x'));
    EXPECT_THAT([&] { store.flush(); },
                testing::ThrowsMessage<FileError>(
                    testing::AllOf(testing::HasSubstr("store.json"), testing::HasSubstr("too large"))));
    EXPECT_EQ(test::readFile(file), before);
}

TEST(LocalStore, KeepsOneCopyOfEachFileThatItIsAskedToKeep) {
    const test::TempDir home;
    const auto file = home.path() / "store.json";
    EXPECT_EQ(LocalStore(file).keepCopy(), std::nullopt);
    // The repeated content adds no copy, so three calls leave two.
    for (const char* stored : {R"({"a": 1})", R"({"a": 1})", R"({"a": 2})"}) {
        home.write("store.json", stored);
        LocalStore(file).keepCopy();
    }
    EXPECT_EQ(test::readFile(home.path() / "store.json.old"), R"({"a": 1})");
    EXPECT_EQ(test::readFile(home.path() / "store.json.old2"), R"({"a": 2})");
    EXPECT_FALSE(std::filesystem::exists(home.path() / "store.json.old3"));
    EXPECT_EQ(test::readFile(file), R"({"a": 2})");
}

TEST(LocalStore, OneThatCannotBeOpenedSaysWhich) {
    const test::TempDir home;
    const auto inAFile = home.write("file", "") / "store.json";
    // Braces are needed: with parentheses the statement would declare a new variable named
    // inAFile.
    EXPECT_THAT([&] { LocalStore{inAFile}; },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("store.json")));
}

}  // namespace
