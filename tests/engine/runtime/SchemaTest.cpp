/*
 * Checks how a Schema judges JSON documents. Each test builds a schema from nested parts, runs
 * check on parsed text and compares the breaches, mostly as texts that give place and cause, with
 * an exact list in order. Covered are the form of values, names that must be declared somewhere,
 * and custom rules that depend on the form being right.
 */
#include "engine/runtime/Schema.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace engine;
using namespace testing;

namespace {

std::vector<std::string> textsOf(const std::vector<SchemaBreach>& breaches) {
    std::vector<std::string> texts;
    for (const SchemaBreach& breach : breaches)
        texts.push_back(breach.text());
    return texts;
}

// Only price is required. The constraints are spread over the keys, so that a case can break one
// of them and leave the rest valid.
const Schema SHOP = Schema::object({
    {"price", Schema::integer().atLeast(0)},
    {"rate", Schema::number().positive().atMost(10), Schema::OPTIONAL},
    {"kind", Schema::text().oneOf({"all", "less"}), Schema::OPTIONAL},
    {"grades", Schema::listOf(Schema::number()).sized(1, 3), Schema::OPTIONAL},
    {"texture", Schema::either({Schema::text(), Schema::object({{"texture", Schema::text()}})}),
     Schema::OPTIONAL},
});

TEST(Schema, NamesThePlaceAndTheCauseOfEachBreach) {
    // An empty list means that the document is valid. Places are paths with slashes, such as
    // grades/1 for the second item, and a breach at the root has no place before its text. A null
    // counts as missing. The key prise is close enough to price to earn a suggestion, zzz is not.
    const struct {
        const char* document;
        std::vector<std::string> breaches;
    } cases[] = {
        {R"({"price": 5, "rate": 0.5, "kind": "all", "grades": [1], "texture": {"texture": "a"}})", {}},
        {R"({"price": null})", {"price: is missing"}},
        {R"({"price": -5})", {"price: must be at least 0, not -5"}},
        {R"({"price": 2.5})", {"price: must be a whole number, not 2.5"}},
        {R"({"price": "5"})", {R"(price: must be a whole number, not the text "5")"}},
        {R"({"price": 1e12})", {"price: must lie within ±1000000000, not 1000000000000.0"}},
        {R"({"price": 1, "rate": 0})", {"rate: must be above 0, not 0"}},
        {R"({"price": 1, "rate": 11})", {"rate: must be at most 10, not 11"}},
        {R"({"price": 1, "kind": "most"})", {R"(kind: must be one of all, less, not "most")"}},
        {R"({"price": 1, "grades": []})", {"grades: must have at least 1 items, not 0"}},
        {R"({"price": 1, "grades": [1, true]})", {"grades/1: must be a number, not true"}},
        {R"({"price": 1, "texture": 3})", {"texture: must be a text or an object, not 3"}},
        {R"({"price": 1, "texture": {}})", {"texture/texture: is missing"}},
        {R"({"price": 1, "prise": 2})", {R"(prise: is not a known key; did you mean "price"?)"}},
        {R"([])", {"must be an object, not a list"}},
        {R"({"rate": -1, "zzz": 0})",
         {"price: is missing", "rate: must be above 0, not -1", "zzz: is not a known key"}},
    };
    for (const auto& [document, breaches] : cases)
        EXPECT_THAT(textsOf(SHOP.check(parseJson(document))), ElementsAreArray(breaches)) << document;
}

TEST(Schema, ResolvesNamesDeclaredAnywhereInTheDocumentOrKnownOutside) {
    const Schema schema = Schema::object({
        {"macro", Schema::mapOf(Schema::any()).declares("macro")},
        {"uses", Schema::listOf(Schema::text().refersTo("macro"))},
        {"free", Schema::any(), Schema::OPTIONAL},
        {"icon", Schema::text().refersTo("picture")},
        {"odds", Schema::mapOf(Schema::number()).refersTo("prize")},
    });
    // Supplies the names known outside the document. It knows no macro, so stairs can resolve only
    // through the keys of the macro map, although its use comes first in the text.
    const NameLookup pictures = [](const std::string& kind, const std::string& name) {
        return (kind == "picture" && name == "nut") || (kind == "prize" && name == "gold");
    };
    const Json good = parseJson(
        R"({"uses": ["stairs"], "macro": {"stairs": 1}, "icon": "nut", "odds": {"gold": 1}, "free": {"a": 1}})");
    EXPECT_THAT(schema.check(good, pictures), IsEmpty());

    // On a map, refersTo applies to the keys: the breach lies at odds/lead, and the value 1 is not
    // looked up.
    const Json bad =
        parseJson(R"({"uses": ["stair"], "macro": {"stairs": 1}, "icon": "bolt", "odds": {"lead": 1}})");
    EXPECT_THAT(textsOf(schema.check(bad, pictures)),
                ElementsAre(R"(uses/0: "stair" is not a macro)", R"(icon: "bolt" is not a picture)",
                            R"(odds/lead: "lead" is not a prize)"));
}

TEST(Schema, RulesRunOnlyWhereTheFormHolds) {
    const Schema odds =
        Schema::mapOf(Schema::number().notNegative()).rule([](const Json& value, SchemaCheck& check) {
            // get<double> throws on a value that is not a number, so the rule relies on the form
            // having been checked first.
            double sum = 0;
            for (const auto& [key, weight] : value.items())
                sum += weight.get<double>();
            if (sum <= 0)
                check.fail("must have a positive sum");
        });
    const Schema schema = Schema::object({{"odds", odds}});
    EXPECT_THAT(textsOf(schema.check(parseJson(R"({"odds": {"a": 0, "b": 0}})"))),
                ElementsAre("odds: must have a positive sum"));
    // A sum of -1 would break the rule too; the single breach shows that the rule does not run on
    // a map whose form is wrong.
    EXPECT_THAT(textsOf(schema.check(parseJson(R"({"odds": {"a": -1}})"))),
                ElementsAre("odds/a: must be at least 0, not -1"));
    EXPECT_THAT(schema.check(parseJson(R"({"odds": {"a": 0, "b": 2}})")), IsEmpty());
}

}  // namespace
