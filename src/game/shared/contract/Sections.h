#pragma once

#include "engine/runtime/Schema.h"
#include "game/shared/contract/DataContract.h"

#include <set>

#include <string>
#include <vector>

/// The parts of the contract, one file each, joined by `DataContract`.
namespace game::contract {

/// Pixels per second at which one step of the physics world (1/180 s) carries a body one cell (60 pixels).
/// A body that is faster passes over what lies in its way: the hero would run past the exit or fall
/// through the floor, and the run would never end.
inline constexpr double FASTEST = 60.0 * 180;
/// A speed of the hero, in pixels per second: above 0 and at most `FASTEST`.
engine::Schema speed();

/// `params.common`: the hero, the shop's chest, trophies, the HUD's files, prices and periods.
engine::Schema common();
/// `params.campaign`, `params.backgrounds` and `params.freerun`.
engine::Schema campaign();
engine::Schema backgrounds();
engine::Schema freeRun();
/// Of the whole document: each campaign task against its preset, and what it counts against the objects.
engine::Schema::Rule campaignTasks();
/// `boosters` and `tasks`.
engine::Schema boosters();
engine::Schema tasks();
/// The classes that a task preset may name, as `TaskManager` knows them.
const std::vector<std::string>& taskClasses();
/// `presets` by object type, `macro`, and the `freerun` modules.
engine::Schema presets();
engine::Schema macros();
engine::Schema modules();
/// A level-object entry, and a level file or module.
engine::Schema object();
engine::Schema level(LevelKind kind);
/// The keys of a level or a module, with `entries` for the items of its "objects".
engine::Schema levelForm(LevelKind kind, engine::Schema entries);
/// A campaign level must have an exit that the hero can reach; entries of `leftOut` do not count.
std::vector<engine::SchemaBreach> exitBreaches(const engine::Json& level, const engine::Json& params,
                                               const std::set<std::size_t>& leftOut);

}  // namespace game::contract
