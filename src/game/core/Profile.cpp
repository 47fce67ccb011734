/*
 * Turns the player's record into JSON and back. One list of keys drives both directions: reading
 * visits it with the `take` overloads, writing with the `storedForm` overloads, so a field added
 * there is both read and written once its type has an overload in each set. A record is first
 * checked for its shape and version, and one that fails changes nothing. Within an accepted record
 * each value is judged by itself, so a bad one costs only that value.
 */
#include "game/core/Profile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>

namespace game {

using namespace engine;

namespace {

constexpr const char* JUST_UNLOCK_TEXT = "just_unlock";
constexpr const char* UNLOCK_TEXT = "unlock";

/// Timed boosters' grades, which are stored as decimal texts.
template <class Map>
struct Grades {
    Map& byType;
};

/// The stored keys in their order, for reading and for writing. "tokenItems" follows "version".
template <class AnyProfile, class Visit>
void forEachKey(AnyProfile& profile, Visit visit) {
    visit("lives", profile.lives);
    visit("tasks", profile.tasks);
    visit("gears", profile.gears);
    // The wrapper selects the overloads that store grades as texts; a bare `Counts` would be
    // stored as numbers. The doubled parentheses make `decltype` see the constness of the profile,
    // so this line serves reading into a mutable profile as well as writing from a const one.
    visit("boosters", Grades<std::remove_reference_t<decltype((profile.boosters))>>{profile.boosters});
    visit("freerunboosters", profile.freeRunBoosters);
    visit("unlockedlevels", profile.unlockedLevels);
    visit("levelsRunCount", profile.levelsRunCount);
    visit("completedLevels", profile.completedLevels);
    visit("hero", profile.hero);
    visit("trophy", profile.trophy);
    visit("scores", profile.scores);
    visit("stars", profile.stars);
    visit("distanceToStar", profile.distanceToStar);
    visit("currentLevel", profile.currentLevel);
    visit("lastCurrentLevel", profile.lastCurrentLevel);
    visit("rateAlready", profile.rateAlready);
    visit("unlockFreerun", profile.unlockFreerun);
    visit("blinkGarage", profile.blinkGarage);
}

// --- Reading: each `take` leaves its target alone where the stored value has another type ---

std::vector<Record::Member> membersOf(Record stored) {
    return stored.isObject() ? stored.members() : std::vector<Record::Member>{};
}

/// Drops the fraction and wraps at 32 bits.
unsigned wrapped(double number) {
    // The remainder comes first because converting a double that is too large for the integer type
    // is undefined. It keeps the sign, and the last cast wraps a negative: 4294967298.7 becomes 2,
    // and -1.5 becomes -1 and then 4294967295.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

void take(Record stored, double& value) {
    if (stored.isNumber())
        value = stored.number();
}

void take(Record stored, unsigned& value) {
    if (stored.isNumber())
        value = wrapped(stored.number());
}

void take(Record stored, int& value) {
    // Goes through the unsigned form so that negatives survive: -1 wraps to 4294967295 and the
    // cast brings it back to -1.
    if (stored.isNumber())
        value = static_cast<int>(wrapped(stored.number()));
}

void take(Record stored, bool& value) {
    if (stored.isFlag())
        value = stored.truthy();
}

void take(Record stored, Profile::Lives& lives) {
    // The two values are taken separately, so a record with a sound "value" and a bad "timestamp"
    // still changes the number of lives.
    take(stored["value"], lives.value);
    take(stored["timestamp"], lives.timestamp);
}

void take(Record stored, NameSet& names) {
    // A name whose mark is false counts as absent. Names already in the set stay, since reading
    // only adds.
    for (const auto& [name, mark] : membersOf(stored))
        if (mark.truthy())
            names.insert(name);
}

void take(Record stored, Counts& counts) {
    // The type is tested before `counts[name]`, which would otherwise create an entry of 0 for a
    // value that is then refused.
    for (const auto& [name, count] : membersOf(stored))
        if (count.isNumber())
            take(count, counts[name]);
}

void take(Record stored, Grades<Counts> grades) {
    for (const auto& [type, value] : membersOf(stored)) {
        const std::string digits = value.toText();
        int grade = 0;
        // Parsing stops at the first character that is no digit, and `grade` stays 0 when there is
        // no number or it does not fit an int. So "3" gives 3, while "0", "-2" and "abc" fall to
        // the test below and leave the booster without an entry.
        std::from_chars(digits.data(), digits.data() + digits.size(), grade);
        if (grade >= 1)
            grades.byType[type] = grade;
    }
}

void take(Record stored, LockStates& states) {
    // Only the two states that have a stored text can come back; a level with another text gets no
    // entry.
    for (const auto& [level, value] : membersOf(stored)) {
        const std::string state = value.toText();
        if (state == JUST_UNLOCK_TEXT || state == UNLOCK_TEXT)
            states[level] = state == UNLOCK_TEXT ? LockState::UNLOCK : LockState::JUST_UNLOCK;
    }
}

void take(Record stored, Profile::Hero& hero) {
    if (stored["currentHero"].isText())
        hero.currentHero = stored.text("currentHero");
    if (const Record opened = stored["openedHero"]; opened.isList()) {
        // An empty list is made before the names are added, so a stored empty list stays distinct
        // from no list at all. It also replaces the names held before instead of adding to them.
        hero.openedHero.emplace();
        for (const Record name : opened.items())
            if (name.isText())
                hero.openedHero->push_back(name.text());
    }
}

// --- Writing ---

template <class Plain>
Json storedForm(const Plain& value) {
    // Serves numbers, flags and plain counts, which the JSON library converts by itself. The
    // overloads below win for their own types because a non-template function is preferred on an
    // equal match.
    return value;
}

Json storedForm(const Profile::Lives& lives) {
    return {{"value", lives.value}, {"timestamp", lives.timestamp}};
}

Json storedForm(const NameSet& names) {
    // Started as an object so that an empty set is written as {} and not as null.
    Json marks = Json::object();
    for (const std::string& name : names)
        marks[name] = true;
    return marks;
}

Json storedForm(Grades<const Counts> grades) {
    Json texts = Json::object();
    for (const auto& [type, grade] : grades.byType)
        texts[type] = std::to_string(grade);
    return texts;
}

Json storedForm(const LockStates& states) {
    Json texts = Json::object();
    // Just one of two texts can be written, so the map should hold no state but `UNLOCK` and
    // `JUST_UNLOCK`.
    for (const auto& [level, state] : states)
        texts[level] = state == LockState::UNLOCK ? UNLOCK_TEXT : JUST_UNLOCK_TEXT;
    return texts;
}

Json storedForm(const Profile::Hero& hero) {
    Json record = Json::object();
    // A missing value writes no key, and reading leaves the field without a value in turn.
    if (hero.currentHero)
        record["currentHero"] = *hero.currentHero;
    if (hero.openedHero)
        record["openedHero"] = *hero.openedHero;
    return record;
}

}  // namespace

std::string Profile::unreadable(Record stored) {
    if (!stored)
        return "";
    if (!stored.isObject())
        return "it is not a record";
    const Record version = stored["version"];
    if (!version)
        return "it has no version";
    if (!version.isNumber())
        return "its version is not a number";
    // The match must be exact: an older record is refused just as a newer one is, and nothing is
    // converted.
    if (version.number() != VERSION)
        return fmt::format("it is of version {0}, and this game reads version {1}", version.toText(),
                           VERSION);
    return "";
}

void Profile::read(Record stored) {
    // `unreadable` answers with an empty text both for a good record and for none, so absence is
    // tested apart.
    if (!stored || !unreadable(stored).empty())
        return;
    forEachKey(*this, [&](const char* key, auto&& field) { take(stored[key], field); });
    take(stored["tokenItems"], tokenItems);
}

Json Profile::toJson() const {
    Json record;
    forEachKey(*this, [&](const char* key, const auto& field) { record[key] = storedForm(field); });
    record["version"] = VERSION;
    // Kept out of the common list because this key is written only when there are tokens.
    if (!tokenItems.empty())
        record["tokenItems"] = tokenItems;
    return record;
}

}  // namespace game
