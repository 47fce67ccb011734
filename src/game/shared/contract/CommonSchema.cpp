#include "game/shared/contract/Sections.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <set>

namespace game::contract {

using engine::Json;
using engine::Schema;
using engine::SchemaCheck;

namespace {

/// Prize keys that the surprise box knows without a table of the parameters: the two free-run
/// boosters, and the draw key that stands for any trophy not yet owned.
const std::set<std::string, std::less<>> FIXED_PRIZES = {"heatstart", "multiscore", "collectible"};
/// What the box gives when its draw comes up empty.
constexpr const char* FALLBACK_PACK = "small_nuts";
constexpr std::string_view HERO_SCALE = "hero";

/// The stat rig has the animations "life1" to "life4", and a level's fourth energy shows
/// 3 × (energy + 1) / energy thirds, which stays within four only from 3 on.
constexpr double LEAST_ENERGY = 3;
/// The lives pop-up has five slots.
constexpr int MOST_LIVES = 5;
constexpr int GREY_LEVELS = 255;
/// The longest fall, in pixels: the whole of the stage, which is never taller than it is wide.
constexpr double LONGEST_FALL = 960;

Schema positive() {
    return Schema::number().positive();
}

Schema price() {
    return Schema::integer().notNegative();
}

Schema fraction() {
    return Schema::number().atLeast(0).atMost(1);
}

Schema animationFile() {
    return Schema::text().refersTo("animation file");
}

/// As the animation loader names what it loads: the file name without its folder and extension.
std::string_view baseName(std::string_view path) {
    const std::string_view file = path.substr(path.rfind('/') + 1);  // npos + 1 is 0
    return file.substr(0, file.rfind('.'));
}

/// A file whose animation the run takes by its base name, so it must keep that name.
Schema animationNamed(std::string name) {
    return animationFile().rule([name = std::move(name)](const Json& value, SchemaCheck& check) {
        if (baseName(value.get_ref<const std::string&>()) != name)
            check.fail(
                fmt::format("must be the file {}.swf, whose animation the run takes by that name, not {}",
                            name, value.dump()));
    });
}

Schema jump() {
    return Schema::object({
                              {"height", positive()},
                              {"time1", Schema::number().notNegative()},
                              {"time2", Schema::number().notNegative()},
                          })
        .rule([](const Json& curve, SchemaCheck& check) {
            const double time1 = curve["time1"].get<double>();
            const double time2 = curve["time2"].get<double>();
            if (time1 + time2 <= 0)
                return check.fail("must take some time: time1 + time2 must be above 0");
            // The rise is forced at this speed, then slowed down to 0 over time2.
            if (const double rise = curve["height"].get<double>() / (time1 + time2 / 2); !(rise <= FASTEST))
                check.fail(fmt::format("must rise at most {} pixels per second, not {:.0f}: height / "
                                       "(time1 + time2 / 2)",
                                       FASTEST, rise));
        });
}

Schema hero() {
    return Schema::object({
                              {"maxLives", Schema::integer().atLeast(1).atMost(MOST_LIVES)},
                              {"liveRestoreSpeedPerSec", positive()},
                              {"width", positive()},
                              {"height", positive()},
                              {"imageHeight", positive()},
                              {"imageOffsetX", Schema::number()},
                              {"imageOffsetY", Schema::number()},
                              {"speed", speed()},
                              {"maxSpeed", speed()},
                              // The framework hero's own jump, which the jump curves replace.
                              {"jumpHeight", positive(), Schema::OPTIONAL},
                              {"jump1", jump()},
                              {"jump2", jump()},
                              {"fireRate", positive()},
                              {"maxBullets", Schema::integer().atLeast(1)},
                              {"damage", positive()},
                              {"energy", Schema::number().atLeast(LEAST_ENERGY)},
                              {"invincibleTime", positive()},
                              {"collisionDamage", Schema::number().notNegative()},
                              {"collisionThreshold", fraction()},
                              {"collisionImpulse", Schema::number().notNegative().atMost(FASTEST)},
                              {"collisionReactionTime", positive()},
                              {"collisionPauseTime", positive()},
                              {"blinkStartColor", Schema::integer().atLeast(0).atMost(GREY_LEVELS)},
                              {"blinkEndColor", Schema::integer().atLeast(0).atMost(GREY_LEVELS)},
                              {"blinkSpeed", positive()},
                              {"distancePerScore", Schema::integer().atLeast(1)},
                              {"distancePerStar", positive()},
                              {"heatStartSpeed", speed()},
                              {"heatStartDownSpeed", speed()},
                              {"heatStartTime", positive()},
                              {"shieldView", animationNamed("hero_shield")},
                              {"gunGatlingView", animationNamed("hero_gatling")},
                              {"multiScoreBkg", animationNamed("hero_booster_bkg")},
                              {"multiScoreX2text", animationNamed("booster_x2icon")},
                          })
        .rule([](const Json& hero, SchemaCheck& check) {
            if (hero["maxSpeed"].get<double>() < hero["speed"].get<double>())
                check.failAt("maxSpeed", fmt::format("must be at least the speed {}, not {}",
                                                     hero["speed"].dump(), hero["maxSpeed"].dump()));
            // The blink runs from the start colour down to the end colour and back.
            if (hero["blinkStartColor"].get<int>() <= hero["blinkEndColor"].get<int>())
                check.failAt("blinkEndColor",
                             fmt::format("must be below the blinkStartColor {}, not {}",
                                         hero["blinkStartColor"].dump(), hero["blinkEndColor"].dump()));
        });
}

Schema heroList() {
    const Schema heroRecord = Schema::object({
        // Only its presence counts, so false would make a default hero all the same.
        {"default", Schema::flag().rule([](const Json& value, SchemaCheck& check) {
             if (!value.get<bool>())
                 check.fail("must be true where present: only a default hero has it");
         }),
         Schema::OPTIONAL},
        {"required", Schema::mapOf(Schema::integer().atLeast(1)).refersTo("token"), Schema::OPTIONAL},
        {"url", animationFile()},
        {"herourl", animationFile()},
    });
    return Schema::mapOf(heroRecord)
        .declares("hero")
        .nonEmpty()
        .rule([](const Json& heroes, SchemaCheck& check) {
            int defaults = 0;
            for (const auto& [name, hero] : heroes.items())
                defaults += hero.contains("default") ? 1 : 0;
            if (defaults != 1)
                check.fail(fmt::format("must have exactly one hero with \"default\", not {}", defaults));
        });
}

Schema tokenList() {
    return Schema::mapOf(Schema::object({
                             {"hero", Schema::text().refersTo("hero")},
                             {"descr", Schema::text()},
                         }))
        .declares("token");
}

Schema chest() {
    return Schema::object({
                              {"name", Schema::text(), Schema::OPTIONAL},
                              {"descr", Schema::text(), Schema::OPTIONAL},
                              {"UIicon", Schema::text().refersTo("menu picture"), Schema::OPTIONAL},
                              // A box for nothing would be given away.
                              {"price", Schema::integer().atLeast(1)},
                              {"cogs_count", Schema::mapOf(Schema::integer().atLeast(1)).declares("prize")},
                              {"probability", Schema::mapOf(Schema::integer().notNegative())},
                          })
        .rule([](const Json& chest, SchemaCheck& check) {
            if (!chest["cogs_count"].contains(FALLBACK_PACK))
                check.failAt(std::string("cogs_count/") + FALLBACK_PACK,
                             "is missing: an empty draw gives this pack");
            double sum = 0;
            for (const auto& [key, weight] : chest["probability"].items())
                sum += weight.get<double>();
            if (sum <= 0)
                check.failAt("probability", "must have a positive sum of weights");
        });
}

Schema trophies() {
    const Schema trophy = Schema::object({
        {"name", Schema::text().nonEmpty().declares("prize")},
        {"icon", Schema::text().refersTo("task picture"), Schema::OPTIONAL},
        {"descr", Schema::text()},
    });
    return Schema::object({{"list", Schema::listOf(trophy).rule([](const Json& list, SchemaCheck& check) {
                                std::set<std::string> names;
                                for (std::size_t index = 0; index < list.size(); ++index)
                                    if (!names.insert(list[index]["name"].get<std::string>()).second)
                                        check.failAt(std::to_string(index) + "/name",
                                                     "is the name of an earlier trophy too");
                            })}});
}

Schema hud() {
    return Schema::object({
        {"stat", animationNamed("stat")},
        {"stageProgress", animationNamed("stage_progress")},
        {"pause", animationNamed("pause")},
        {"boosterLeft", animationNamed("booster_left")},
        {"lastChance", animationNamed("last_chance")},
        {"scoreBar", animationNamed("score_bar")},
        {"freeRunPause", animationNamed("freerun_pause")},
        {"headStartButton", animationNamed("FreeRunBoosterSpeedUp")},
        {"doubleScoreButton", animationNamed("FreeRunBoosterScoreBonus")},
        {"rocketAttention", animationNamed("rocket_attention")},
    });
}

/// By the base name of an animation file, and "hero" for the hero's view, whichever file it has.
Schema textureScales() {
    return Schema::mapOf(positive()).rule([](const Json& scales, SchemaCheck& check) {
        for (const auto& [name, scale] : scales.items())
            if (name != HERO_SCALE)
                check.refer("animation", name, name);
    });
}

/// A projectile: its picture is a run picture by name, or an animation.
Schema bullet(bool ofHero) {
    const Schema animated = Schema::object({
        {"type", Schema::text().oneOf({"anim"})},
        {"texture", animationFile()},
    });
    std::vector<Schema::Key> keys{
        {"texture", Schema::either({Schema::text().refersTo("run picture"), animated})},
        {"explosion_view", Schema::object({{"texture", animationFile()}}), Schema::OPTIONAL},
        {"particle", Schema::text().refersTo("particle effect"), Schema::OPTIONAL},
        {"particle_pos_x", Schema::number(), Schema::OPTIONAL},
        {"particle_pos_y", Schema::number(), Schema::OPTIONAL},
        {"particle_second", Schema::text().refersTo("particle effect"), Schema::OPTIONAL},
        {"particle_second_x_offset", Schema::number(), Schema::OPTIONAL},
    };
    if (ofHero) {
        keys.push_back({"shootX", Schema::number()});
        keys.push_back({"shootY", Schema::number()});
        keys.push_back({"speed", positive()});
    }
    return Schema::object(std::move(keys));
}

/// The draw keys of the surprise box are its prizes: nut packs, tokens, trophies and the fixed ones.
void checkDrawKeys(const Json& common, SchemaCheck& check) {
    const Json& tokens = common["tokenlist"];
    for (const auto& [key, weight] : common["chest"]["probability"].items())
        if (!FIXED_PRIZES.contains(key) && !tokens.contains(key))
            check.refer("prize", key, "chest/probability/" + key);
}

/// The box draws a token only while the token's hero needs more of it.
void checkTokensServeTheirHeroes(const Json& common, SchemaCheck& check) {
    const Json& heroes = common["herolist"];
    for (const auto& [token, record] : common["tokenlist"].items()) {
        const std::string& hero = record["hero"].get_ref<const std::string&>();
        const auto found = heroes.find(hero);
        if (found == heroes.end())
            continue;  // a name that resolves to nothing, which the reference reports
        if (!found->contains("required") || !(*found)["required"].contains(token))
            check.failAt("tokenlist/" + token + "/hero",
                         fmt::format("names the hero {}, who does not require {}", hero, token));
    }
}

/// The prize table keeps one prize of a key, the trophy's when a trophy is named like another prize.
void checkTrophiesNamedApart(const Json& common, SchemaCheck& check) {
    const Json& list = common["trophy"]["list"];
    for (std::size_t index = 0; index < list.size(); ++index) {
        const std::string& name = list[index]["name"].get_ref<const std::string&>();
        if (FIXED_PRIZES.contains(name) || common["chest"]["cogs_count"].contains(name) ||
            common["tokenlist"].contains(name))
            check.failAt(fmt::format("trophy/list/{}/name", index),
                         fmt::format("is the key of another prize, {}", name));
    }
}

}  // namespace

Schema speed() {
    return positive().atMost(FASTEST);
}

Schema common() {
    return Schema::object(
               {
                   {"hints", Schema::listOf(Schema::text()), Schema::OPTIONAL},
                   {"hero", hero()},
                   {"herolist", heroList()},
                   {"tokenlist", tokenList()},
                   {"chest", chest()},
                   {"trophy", trophies()},
                   {"texture_scales", textureScales()},
                   {"hud", hud()},
                   {"camera", Schema::object({{"offset_x", fraction()}, {"offset_y", fraction()}})},
                   // A fall of the whole stage stays within the fastest speed.
                   {"gravity", positive().atMost(FASTEST * FASTEST / (2 * LONGEST_FALL))},
                   {"hero_bullet", bullet(true)},
                   {"turret_bullet", bullet(false)},
                   // A rescue for nothing is allowed: it changes no counter.
                   {"lastChancePrice", price()},
                   {"lastChanceCampaignPrice", price()},
                   {"lastChanceTimeOut", positive()},
                   // The video grants it for free; the price is what sets the two apart.
                   {"fouthEnergyPrice", Schema::integer().atLeast(1)},
                   {"timeShowFreerunBooster", positive()},
                   {"blinkProportion", positive()},
                   {"timescale", positive(), Schema::OPTIONAL},
                   {"x2ScoreMultiplier", Schema::number().above(1)},
                   {"countShowMapForRateUsMenu", Schema::integer().atLeast(1)},
                   {"livesByAd", Schema::integer().atLeast(1)},
                   // 0 shows no interstitial at all.
                   {"kelvraShowPeriod", Schema::integer().notNegative(), Schema::OPTIONAL},
                   {"kelvraShowPeriodEndLevel", Schema::integer().notNegative(), Schema::OPTIONAL},
                   {"delayWaitNetworkConnection", positive(), Schema::OPTIONAL},
               })
        .rule([](const Json& common, SchemaCheck& check) {
            checkDrawKeys(common, check);
            checkTokensServeTheirHeroes(common, check);
            checkTrophiesNamedApart(common, check);
        });
}

}  // namespace game::contract
