#pragma once

#include "bake/Bakery.h"
#include "bake/PackageCheck.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>

namespace test {

inline const std::string SQUARE = R"(<g id="square"><rect width="10" height="10" fill="#FF0000"/></g>)";

/// The smallest sections of the parameters that keep to the data contract. They name the level "one" and
/// the run picture "square", which `writeNamed` writes.
inline const std::map<std::string, std::string> PARAMS = {
    {"backgrounds", R"({"background": {"type": "BackgroundTunnel",
                       "wall": {"speedMult": 0.5, "tileQueue": ["floor"]},
                       "floor": {"texture": "square", "y": 0, "speedMult": 1}}})"},
    {"boosters",
     R"({"heatstart": {"countable": "yes", "price": 1}, "multiscore": {"countable": "yes", "price": 1}})"},
    {"campaign", R"([{"level": "one", "tasks": [{"id": "1", "preset": "t"}, {"id": "2", "preset": "t"},
                                                {"id": "3", "preset": "t"}]}])"},
    {"common", "{}"},
    {"freerun", R"({"unlock": 0})"},
    {"macro", "{}"},
    {"tasks", R"({"t": {"class": "BoosterTask"}})"},
};

/// A content folder to write sources into, and the application folder that they are baked into.
class BakeFixture : public testing::Test {
protected:
    std::filesystem::path content() const { return folder.path() / "content"; }
    std::filesystem::path app() const { return folder.path() / "app"; }

    std::filesystem::path write(const std::string& path, std::string_view text) const {
        return folder.write("content/" + path, text);
    }
    void writeSvg(const std::string& path, const std::string& elements) const {
        write(path, "<svg xmlns=\"http://www.w3.org/2000/svg\">\n" + elements + "</svg>");
    }

    /// The number of sources that needed baking.
    int bakeAll() const {
        const bake::Bakery::Report report = bake::Bakery::bake(content(), app());
        EXPECT_THAT(ownErrors(report), testing::IsEmpty());
        return report.baked;
    }
    /// The errors of the bake less those of the data contract, which the few sources of a test do not
    /// try to meet; the contract has tests of its own.
    std::vector<std::string> ownErrors(const bake::Bakery::Report& report) const {
        const std::vector<std::string> contract =
            bake::checkPackage(std::filesystem::canonical(content()), app());
        std::vector<std::string> own;
        for (const std::string& error : report.errors)
            if (std::ranges::find(contract, error) == contract.end())
                own.push_back(error);
        return own;
    }
    std::string baked(const std::string& path) const { return readFile(app() / path); }

    /// What the sections of `PARAMS` refer to.
    void writeNamed() const {
        write("levels/one.json", R"({"objects": []})");
        writeSvg("atlases/atlas01/a.svg", SQUARE);
    }

    TempDir folder;
};

}  // namespace test
