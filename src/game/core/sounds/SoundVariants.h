/*
 * Holds the lists of interchangeable files, one list for each kind of sound that varies.
 * `BrakkoSounds` passes a list as a span to its helpers, which check every name and play one. The
 * strings are lookup keys and must equal the entry names in the sound archive, under which the
 * sounds are registered. A new variant therefore needs its file in the archive and its name here,
 * while the operations stay as they are.
 */
#pragma once

#include <array>

/// The files among which `BrakkoSounds` picks at random.
namespace game::variants {

// The names in this list and the next two also stand in `LOOPS` in SoundArchive.cpp. That table,
// not this one, makes them endless; a variant added only here would be registered to play once.
constexpr std::array ELECTRO_TRAP_IDLE{"electro_trap_idle_1.mp3", "electro_trap_idle_2.mp3"};
constexpr std::array JETPACK_WORKING_LOOP{"jetpack_working_loop_1.mp3", "jetpack_working_loop_2.mp3"};
constexpr std::array MOVING_TRAP_IDLE{"moving_trap_idle_1.mp3", "moving_trap_idle_2.mp3"};
constexpr std::array ROBOT_SHOOT{"robot_shoot_1.mp3", "robot_shoot_2.mp3", "robot_shoot_3.mp3"};
// The length is deduced from the initializers and reaches the random pick through the span: five
// names here give the indices 0 to 4.
constexpr std::array ROBOT_JUMP{"robot_jump_1.mp3", "robot_jump_2.mp3", "robot_jump_3.mp3",
                                "robot_jump_4.mp3", "robot_jump_5.mp3"};
constexpr std::array ROBOT_STEP{"robot_step_1.mp3", "robot_step_2.mp3", "robot_step_3.mp3",
                                "robot_step_4.mp3"};
constexpr std::array ROBOT_HIT{"robot_hit_1.mp3", "robot_hit_2.mp3", "robot_hit_3.mp3"};
constexpr std::array ELECTRO_TRAP_CATCH_ROBOT{
    "electro_trap_catch_robot_1.mp3", "electro_trap_catch_robot_2.mp3", "electro_trap_catch_robot_3.mp3"};
constexpr std::array LAMP_BREAK{"lamp_break_1.mp3", "lamp_break_2.mp3", "lamp_break_3.mp3"};
constexpr std::array ROBOT_DEATH{"robot_death_1.mp3", "robot_death_2.mp3"};
constexpr std::array PICKUP_COIN{"pickup_coin_1.mp3", "pickup_coin_2.mp3", "pickup_coin_3.mp3",
                                 "pickup_coin_4.mp3", "pickup_coin_a1.mp3"};
constexpr std::array PICKUP_DOUBLECOIN{"pickup_doublecoin_1.mp3", "pickup_doublecoin_2.mp3",
                                       "pickup_doublecoin_3.mp3"};
constexpr std::array PICKUP_FINAL_COIN{"pickup_final_coin_1.mp3", "pickup_final_coin_2.mp3",
                                       "pickup_final_coin_3.mp3", "pickup_final_coin_4.mp3"};
constexpr std::array PICKUP_STAR{"pickup_star_1.mp3", "pickup_star_2.mp3", "pickup_star_3.mp3"};
// Also heard for `pickipRabbit` and `lampTurnOn`, so a change here alters three events.
constexpr std::array PICKUP_BATTERY{"pickup_battery_1.mp3", "pickup_battery_2.mp3", "pickup_battery_3.mp3"};
constexpr std::array PICKUP_MAGNET{"pickup_magnet_1.mp3", "pickup_magnet_2.mp3"};
constexpr std::array PICKUP_NITRO{"pickup_nitro_1.mp3", "pickup_nitro_2.mp3", "pickup_nitro_3.mp3"};
constexpr std::array NITRO_ACTIVATE{"nitro_activate_1.mp3", "nitro_activate_2.mp3", "nitro_activate_3.mp3"};
constexpr std::array PICKUP_PLANE{"pickup_plane_1.mp3", "pickup_plane_2.mp3"};
constexpr std::array PLANE_ACTIVATE{"plane_activate_1.mp3", "plane_activate_2.mp3", "plane_activate_3.mp3"};
constexpr std::array PLANE_DEACTIVATE{"plane_deactivate_1.mp3", "plane_deactivate_2.mp3"};
constexpr std::array PICKUP_GATLING{"pickup_gatling_1.mp3", "pickup_gatling_2.mp3", "pickup_gatling_3.mp3"};
constexpr std::array PICKUP_JETPACK{"pickup_jetpack_1.mp3", "pickup_jetpack_2.mp3", "pickup_jetpack_3.mp3"};
constexpr std::array JETPACK_ACTIVATE{"jetpack_activate_1.mp3", "jetpack_activate_2.mp3",
                                      "jetpack_activate_3.mp3"};
constexpr std::array JETPACK_DEACTIVATE{"jetpack_deactivate_1.mp3", "jetpack_deactivate_2.mp3",
                                        "jetpack_deactivate_3.mp3"};
constexpr std::array EXPLOSION{"explosion_1.mp3", "explosion_2.mp3", "explosion_3.mp3", "explosion_4.mp3"};
constexpr std::array ROCKET_FLYBY{"rocket_flyby_1.mp3", "rocket_flyby_2.mp3"};
// A list of one goes the same way as the longer ones: the only valid index is 0, so the same file
// plays each time, and a second variant could be added without touching the caller.
constexpr std::array ROCKET_WARNING{"rocket_watning.mp3"};
constexpr std::array TRAP_METEOR_APPEAR{"trap_meteor_appear_1.mp3", "trap_meteor_appear_2.mp3"};
constexpr std::array BUTTON_FIELD_ACTIVATE{"button_field_activate_1.mp3", "button_field_activate_2.mp3"};
// One pick covers the whole list, so the files with "vo" in their names play instead of the
// others, not along with them. `openChest` draws from this list too.
constexpr std::array GAME_WIN{"game_win_1.mp3", "game_win_2.mp3", "game_win_vo_1.mp3", "game_win_vo_2.mp3",
                              "game_win_vo_3.mp3"};
constexpr std::array GAME_LOSE{"game_loose_1_1.mp3",  "game_loose_1_2.mp3",  "game_loose_2.mp3",
                               "game_loose_vo_1.mp3", "game_loose_vo_2.mp3", "game_loose_vo_3.mp3",
                               "game_loose_vo_4.mp3"};
constexpr std::array NEW_RECORD{"new_record_1.mp3", "new_record_2.mp3", "new_record_3.mp3",
                                "new_record_4.mp3"};
// Shared by `clickOnBuyButton` and `selectCharaster`.
constexpr std::array MENU_BUY{"menu_buy_1.mp3", "menu_buy_2.mp3"};

}  // namespace game::variants
