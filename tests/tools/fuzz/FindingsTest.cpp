/*
 * Runs the fuzzers' readers over their own starting samples, which they must accept, and over the
 * stored cases, which they must survive.
 */
#include "engine/runtime/Package.h"
#include "fuzz/Reader.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

namespace {

TEST(Fuzzers, StartFromSamplesThatTheirReadersAccept) {
    for (const char* name : {"amf3", "atf", "container", "sheet", "package", "rig", "movie", "atlas", "font",
                             "particles", "sounds", "store", "params", "level"}) {
        const auto reader = fuzz::Reader::create(name, test::packageDir());
        for (const engine::Bytes& sample : reader->samples())
            EXPECT_TRUE(reader->accepts(sample)) << name;
    }
}

/// A case is named "<reader>-<what went wrong>".
TEST(Fuzzers, WhatTheyFoundStaysMended) {
    for (const auto& file :
         std::filesystem::directory_iterator(test::sourceDir() / "tests/tools/fuzz/cases")) {
        const std::string name = file.path().filename();
        // The reader's name ends at the first dash, so it can hold none itself.
        const auto reader = fuzz::Reader::create(name.substr(0, name.find('-')), test::packageDir());
        // The answer is ignored: a reader may refuse the input, but no exception may escape.
        EXPECT_NO_THROW(reader->accepts(engine::readFile(file))) << name;
    }
}

}  // namespace
