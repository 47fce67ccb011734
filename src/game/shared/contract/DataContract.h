#pragma once

#include "engine/runtime/Schema.h"

#include <set>
#include <string>
#include <vector>

namespace engine {
class Package;
}

namespace game {

/// A level of the campaign, which must have an exit that the hero can reach, or a module of the free run,
/// which takes its background from the course and may be a section.
enum class LevelKind { CAMPAIGN, MODULE };

/// The declared form of the game's data: every value that the game reads from the parameters file and
/// from a level file, with its type, its range and the names it must resolve to. `bake` checks the
/// package it makes, and the game checks the package at start-up, with the same words; once the
/// parameters hold, no later read of them fails.
class DataContract {
public:
    /// "data/allParams.json" as a whole.
    static const engine::Schema& params();
    /// A level file, or a free-run module.
    static const engine::Schema& level(LevelKind kind);
    /// One entry of the "objects" of a level, a module or a macro, before its preset is merged in.
    static const engine::Schema& object();

    /// Each breach of the parameters, as "params/common/chest/price" and "must be at least 0, not -5";
    /// the caller names the file. None when they hold. Names of pictures, animations and particles are
    /// looked up in `package`.
    static std::vector<engine::SchemaBreach> checkParams(const engine::Json& params,
                                                         const engine::Package& package);
    /// The same for a level file or a module, whose presets, macros and backgrounds are those of `params`,
    /// a document that holds. A campaign level whose exits are all left out, or lie where the hero cannot
    /// reach them, breaks it at "objects" or at its first exit.
    static std::vector<engine::SchemaBreach> checkLevel(const engine::Json& level, const engine::Json& params,
                                                        const engine::Package& package,
                                                        LevelKind kind = LevelKind::CAMPAIGN);
    /// The breaches of a level, as the game takes them when it loads the level: it leaves out each entry
    /// that breaks the contract, and refuses a level that breaks it otherwise.
    struct LevelVerdict {
        std::vector<engine::SchemaBreach> ofEntries;
        /// Indices in "objects".
        std::set<std::size_t> leftOut;
        std::vector<engine::SchemaBreach> ofLevel;
    };
    static LevelVerdict judgeLevel(const engine::Json& level, const engine::Json& params,
                                   const engine::Package& package, LevelKind kind);
    /// Names that the parameters declare and a level refers to: "object type", "macro", "background",
    /// "booster", and "trap preset" and the like, a preset by its type.
    static bool declares(const engine::Json& params, const std::string& kind, const std::string& name);
};

}  // namespace game
