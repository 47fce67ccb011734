#pragma once

#include "bake/Bakery.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace test {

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
        EXPECT_THAT(report.errors, testing::IsEmpty());
        return report.baked;
    }
    std::string baked(const std::string& path) const { return readFile(app() / path); }

    TempDir folder;
};

inline const std::string SQUARE = R"(<g id="square"><rect width="10" height="10" fill="#FF0000"/></g>)";

}  // namespace test
