/*
 * Puts one wrong value into a copy of the baked package and collects what the bake's check and a
 * driven game say about it. judge mirrors the package, overwrites one file in the mirror and hands
 * the same folder to both, so both verdicts concern identical content. expectRefused then looks in
 * each verdict for the path and words of the wrong value.
 */
#include "content/WrongValues.h"

#include "bake/PackageCheck.h"
#include "engine/runtime/Json.h"
#include "playtest/Driver.h"
#include "support/Folders.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

using namespace engine;
using namespace testing;

namespace test {
namespace {

/// A copy of the baked file with the one value changed or removed.
std::string withWrongValue(const WrongValue& wrong) {
    Json document = parseJson(readFile(packageDir() / wrong.file));
    // The leading slash turns the path into a JSON pointer, so "a/0/b" steps through key a, list
    // item 0 and key b.
    const Json::json_pointer place("/" + std::string(wrong.path));
    if (wrong.value)
        document[place] = parseJson(wrong.value);
    else
        document[place.parent_pointer()].erase(place.back());
    return document.dump();
}

std::string gameVerdict(const WrongValue& wrong, const std::filesystem::path& package) {
    playtest::Options options{.appFolder = package};
    if (std::string_view(wrong.file).starts_with("levels/"))
        options.arguments = {std::string("level=") + wrong.file};
    playtest::Driver game(options);
    try {
        // A PlaytestError may end the run early. It is swallowed because the verdict is read from
        // the shown error and the collected errors.
        game.step(20);
    } catch (const playtest::PlaytestError&) {
    }
    std::string verdict = game.platform().shownError;
    for (const std::string& error : game.errors())
        verdict += "\n" + error;
    return verdict;
}

}  // namespace

Verdicts judge(const WrongValue& wrong) {
    const TempDir package;
    package.mirror(packageDir());
    package.write(wrong.file, withWrongValue(wrong));
    Verdicts verdicts;
    for (const std::string& error : bake::checkPackage(sourceDir() / "content", package.path()))
        verdicts.bake += error + "\n";
    verdicts.game = gameVerdict(wrong, package.path());
    return verdicts;
}

void expectRefused(const WrongValue& wrong) {
    const Verdicts verdicts = judge(wrong);
    const std::string place = fmt::format("{}: {}", wrong.path, wrong.words);
    EXPECT_THAT(verdicts.bake, AllOf(HasSubstr("/content/"), HasSubstr(place)))
        << wrong.path << " in the bake";
    EXPECT_THAT(verdicts.game, HasSubstr(fmt::format("{}: {}", wrong.file, place)))
        << wrong.path << " in the game";
}

}  // namespace test
