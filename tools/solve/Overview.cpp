/*
 * Renders a course page by page into PNG sheets. For each 960 pixels of the level, `drawOverview`
 * moves the camera there, lays fresh notes over the picture, takes a screenshot and copies it to
 * its place in the sheet. The order matters: the notes are part of the stage, so they must be
 * there before the screenshot, and the rockets are read after the level has been brought to that
 * page.
 */
#include "solve/Overview.h"

#include "engine/codec/Bitmap.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "game/level_objects/Common.h"
#include "game/level_objects/Rocket.h"
#include "game/level_objects/backgrounds/BaseBackground.h"
#include "game/run/GameState.h"
#include "game/run/Hero.h"
#include "game/run/ILevel.h"

#include <fstream>

namespace solve {

using namespace engine;
using namespace game;

namespace {

constexpr int PAGE_WIDTH = 512;  // pixels of the sheet for one stage
constexpr int PAGE_HEIGHT = 288;
constexpr int COLUMNS = 3;
constexpr int ROWS = 5;
constexpr int CELL = Common::CELL_SIZE;

/// Moves the camera with the world standing still. Decorations drift, so it goes in steps.
void panTo(GameState& run, int left) {
    // Starts one page back, or at 0 for the first page, and ends on `left` itself because 960 is a
    // whole number of cells.
    for (int x = std::max(left - 960, 0); x <= left; x += CELL) {
        run.getHero().cameraTarget()->x = x + run.camera().offset.x;
        run.camera().reset();
        run.getLevel().updateLevel(run, x, 1000);
        run.getBackground().update(x);
    }
}

void annotate(Sprite& notes, const GameState& run, int left, const std::vector<Point>& way) {
    notes.removeChildren();
    // This shift lets all the notes below be placed in level coordinates.
    notes.setX(-left);
    notes.add<Quad>(960, 40, BLACK)->setX(left);
    for (int x = left; x < left + 960; x += 2 * CELL) {
        notes.add<Quad>(3, 52)->setX(x);
        notes
            .add<TextField>(100, 40, std::to_string(x / CELL), TextFormat{.size = 32, .hAlign = HAlign::Left})
            ->setX(x + 6);
    }
    for (std::size_t frame = 0; frame < way.size(); frame += 2)
        if (way[frame].x >= left && way[frame].x < left + 960)
            notes.add<Quad>(6, 6, 0x00FF60)->setPosition(way[frame] - Point{3, 3});
    run.forEachObject<Rocket>([&](const Rocket& rocket) {
        notes.add<Quad>(rocket.width(), 8, 0xFF2020)
            ->setPosition(rocket.position() - Point{rocket.width() / 2, 4});
    });
}

void paste(Bitmap& sheet, const Bitmap& page, int column, int row) {
    // Copies line by line at four bytes a pixel, so the page must measure exactly PAGE_WIDTH by
    // PAGE_HEIGHT. In a sheet 1536 wide, column 1 of row 1 starts at pixel 288 * 1536 + 512 =
    // 442880.
    for (std::ptrdiff_t y = 0; y < PAGE_HEIGHT; ++y)
        std::copy_n(page.pixels.begin() + y * PAGE_WIDTH * 4, PAGE_WIDTH * 4,
                    sheet.pixels.begin() + ((row * PAGE_HEIGHT + y) * sheet.width + column * PAGE_WIDTH) * 4);
}

}  // namespace

void drawOverview(const std::filesystem::path& appFolder, const Course& course, const std::vector<Point>& way,
                  const std::filesystem::path& file) {
    // The run used below belongs to this attempt, which has to live until the last screenshot.
    const Attempt attempt(appFolder, course, true, {PAGE_WIDTH, PAGE_HEIGHT});
    GameState& run = GameState::current();
    run.hideHud();
    const auto notes = Stage::get().add<Sprite>();

    const int pages = toInt(attempt.level().length / 960) + 1;
    for (int first = 0, number = 1; first < pages; first += COLUMNS * ROWS, ++number) {
        const int count = std::min(pages - first, COLUMNS * ROWS);
        // Rows are rounded up: 20 pages make a sheet of 15 and one of 5, and the latter has (5 +
        // 2) / 3 = 2 rows, 576 pixels.
        Bitmap sheet{COLUMNS * PAGE_WIDTH, (count + COLUMNS - 1) / COLUMNS * PAGE_HEIGHT};
        sheet.pixels.resize(static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height) *
                            4);
        for (int page = 0; page < count; ++page) {
            panTo(run, (first + page) * 960);
            annotate(*notes, run, (first + page) * 960, way);
            paste(sheet, Stage::get().screenshot(), page % COLUMNS, page / COLUMNS);
        }
        const std::string suffix = number == 1 ? "" : "-" + std::to_string(number);
        std::ofstream(file.parent_path() / (file.stem().string() + suffix + ".png"), std::ios::binary)
            << asText(encodePng(sheet));
    }
}

}  // namespace solve
