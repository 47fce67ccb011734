/*
 * Drives the menus to screens that show a task list and measures its texts as they were drawn. One
 * walk of the display tree finds the list, another gathers its text pictures, and linesShown()
 * turns those into scales and rectangles while checking that each text keeps clear of its
 * neighbours. The tests then compare scales and heights between lines. The walks read the live
 * stage, so a script has to bring the screen up first.
 */
#include "MenuFixture.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Json.h"
#include "engine/ui/Picture.h"
#include "game/menu/tasks/CompleteTaskStar.h"
#include "game/menu/tasks/TaskList.h"

using namespace engine;
using namespace game;
using namespace testing;

namespace {

using Tasks = MenuFixture;

/// The first level's last task, as long a text as any of the campaign.
constexpr const char* LONG_TEXT = "Complete level without taking damage";

// Depth-first, so the first list met in drawing order wins, and null means that none is on the
// stage. The default argument is evaluated at each call, so a call without one starts from the
// stage as it is then.
const TaskList* findList(const DisplayObjectContainer& container = Stage::get()) {
    for (const DisplayObjectPtr& child : container.children()) {
        if (const auto* list = dynamic_cast<const TaskList*>(child.get()))
            return list;
        if (const auto* inner = dynamic_cast<const DisplayObjectContainer*>(child.get()))
            if (const TaskList* found = findList(*inner))
                return found;
    }
    return nullptr;
}

/// The pictures of rendered texts, in row order.
void collectTexts(const DisplayObjectContainer& container, std::vector<const ui::Picture*>& texts) {
    for (const DisplayObjectPtr& child : container.children()) {
        // A caption on the texture is what tells a rendered text from an ordinary picture. A
        // picture without a texture or a caption falls through to the second branch and is
        // searched only if it is a container too.
        if (const auto* picture = dynamic_cast<const ui::Picture*>(child.get());
            picture && picture->texture() && !picture->texture()->caption.empty())
            texts.push_back(picture);
        else if (const auto* inner = dynamic_cast<const DisplayObjectContainer*>(child.get()))
            collectTexts(*inner, texts);
    }
}

// Knows the place by its first child. The count is checked before children()[0], as an empty
// container has no first child.
bool isStarPlace(const DisplayObject& object) {
    const auto* place = dynamic_cast<const DisplayObjectContainer*>(&object);
    return place && place->numChildren() > 0 &&
           dynamic_cast<const CompleteTaskStar*>(place->children()[0].get());
}

Rect rectOf(const DisplayObject& object) {
    return {object.x(), object.y(), object.width(), object.height()};
}

/// A text of a task list, as it is drawn.
struct Line {
    std::string text;
    double scale;  ///< of its picture
    Rect place;    ///< in its row
};

/// Those of the list shown, in row order. Each is to lie in its row, clear of the icon, the progress box
/// and the star's movie.
std::vector<Line> linesShown() {
    const TaskList* list = findList();
    // With no list the result is empty, and the callers' check for three lines fails instead of a
    // null pointer being read here.
    if (!list)
        return {};
    std::vector<const ui::Picture*> pictures;
    collectTexts(*list, pictures);
    std::vector<Line> lines;
    for (const ui::Picture* picture : pictures) {
        // Drawn width over texture width: a texture 200 wide drawn at 160 has scale 0.8, and an
        // unshrunk one has 1.
        const Line line{picture->texture()->caption, picture->width() / picture->texture()->size.width,
                        rectOf(*picture)};
        const DisplayObjectContainer& row = *picture->parent();
        EXPECT_TRUE(line.place.x >= 0 && line.place.y >= 0 && line.place.right() <= row.width() &&
                    line.place.bottom() <= row.height())
            << line.text << " leaves its row";
        // A star is a movie over its place, which holds every frame of its animation.
        for (const DisplayObjectPtr& other : row.children()) {
            // The picture would overlap itself, so it is left out. The rest are children of the
            // same row, so their rectangles share its coordinates and can be compared directly.
            if (other.get() != picture && !isStarPlace(*other)) {
                EXPECT_TRUE(line.place.intersected(rectOf(*other)).empty()) << line.text << " overlaps";
            }
        }
        for (const DisplayObjectPtr& movie : Stage::get().movieLayer().children()) {
            // A movie hangs in another layer, where row coordinates mean nothing, so both sides
            // are measured by getBounds() with the same null argument.
            EXPECT_TRUE(picture->getBounds(nullptr).intersected(movie->getBounds(nullptr)).empty())
                << line.text << " lies under a movie";
        }
        lines.push_back(line);
    }
    return lines;
}

void expectFullSizeAndTheLongOneWrapped() {
    const std::vector<Line> lines = linesShown();
    // Guards the indices below. A failure here leaves this helper only; the calling test goes on.
    ASSERT_EQ(lines.size(), 3U);
    for (const Line& line : lines)
        EXPECT_NEAR(line.scale, 1, 1e-9) << line.text;
    EXPECT_DOUBLE_EQ(lines[0].place.height, lines[1].place.height);
    EXPECT_EQ(lines[2].text, LONG_TEXT);
    EXPECT_GT(lines[2].place.height, 1.8 * lines[0].place.height) << "two lines";
}

TEST_F(Tasks, TheLinesOfAListHaveOneSizeAndALongOneWrapsOnTheTasksAndThePauseScreen) {
    launch();
    run("click START\nuntil screen=prelevel_menu 10\nwait 2");
    expectFullSizeAndTheLongOneWrapped();

    run("click START\nuntil state=game 200\nwait 30\ntap 930 28\nuntil screen=pause 60\nwait 3");
    expectFullSizeAndTheLongOneWrapped();
    EXPECT_THAT(game->errors(), IsEmpty());
}

TEST_F(Tasks, AListShrinksAllItsLinesTogetherWhenOneDoesNotFitOnTwo) {
    Json texts = Json::parse(test::readFile(app.path() / "localization/local_en.json"));
    // Rewritten before launch(), so that the game starts with the longer text. It turns up as the
    // second line, lines[1].
    texts["0102"] =
        "Jump over every crate, every trap, every turret, every bird and every rabbit of the level";
    app.write("localization/local_en.json", texts.dump());
    launch();
    run("click START\nuntil screen=prelevel_menu 10\nwait 2");

    const std::vector<Line> lines = linesShown();
    ASSERT_EQ(lines.size(), 3U);
    // Proves that shrinking took place. Without it, the equality below would also hold for a list
    // left at full size.
    EXPECT_LT(lines[1].scale, 0.9);
    for (const Line& line : lines)
        EXPECT_DOUBLE_EQ(line.scale, lines[1].scale) << line.text;
    EXPECT_GT(lines[1].place.height, 1.8 * lines[0].place.height) << "two lines";
    EXPECT_LT(lines[1].place.height, 2.2 * lines[0].place.height) << "two lines";
}

}  // namespace
