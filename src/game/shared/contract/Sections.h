#pragma once

#include "engine/runtime/Schema.h"

/// The parts of the contract, one file each, joined by `DataContract`.
namespace game::contract {

/// `params.common`: the hero, the shop's chest, trophies, the HUD's files, prices and periods.
engine::Schema common();
/// `params.campaign`, `params.backgrounds` and `params.freerun`.
engine::Schema campaign();
engine::Schema backgrounds();
engine::Schema freeRun();
/// `boosters` and `tasks`.
engine::Schema boosters();
engine::Schema tasks();
/// `presets` by object type, `macro`, and the `freerun` modules.
engine::Schema presets();
engine::Schema macros();
engine::Schema modules();
/// A level-object entry, and a level file.
engine::Schema object();
engine::Schema level();

}  // namespace game::contract
