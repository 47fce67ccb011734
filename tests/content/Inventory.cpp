/*
 * Reads the package's atlases, animation files, particle folder and English texts once, on
 * construction, and files every name found under its holder and kind in one map of sets. The
 * holder is the file's base name, so files that share a base name pool their names. The
 * constructor picks a reader by folder and extension, and each reader only adds to the map.
 * Afterwards the map is only read, through has() and all().
 */
#include "content/Inventory.h"

#include "engine/codec/Zip.h"
#include "game/shared/anim/AnimData.h"
#include "game/shared/anim/BatchFactory.h"
#include "game/shared/anim/SheetStream.h"
#include "support/Folders.h"

#include <nlohmann/json.hpp>

#include <regex>

using namespace engine;
using namespace game;
using nlohmann::json;
namespace fs = std::filesystem;

namespace test {

std::vector<std::string> matches(const std::string& text, const std::string& pattern) {
    const std::regex expression(pattern);
    // The 1 picks the first group, and the empty braces are the end iterator. Text without a match
    // gives an empty list.
    return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), {}};
}

Inventory::Inventory() {
    for (const char* atlas : {"atlas01.xml", "menu.xml", "task.xml"})
        addAtlas(packageDir() / "assets" / atlas);
    for (const fs::path& file : fs::recursive_directory_iterator(packageDir() / "swf")) {
        // The folder is asked first because both sorts of file can end in .swf but need different
        // readers.
        if (file.parent_path().filename() == "optimized")
            addContainer(file);
        else if (file.extension() == ".swf")
            addDescribed(file);
    }
    for (const fs::path& file : fs::directory_iterator(packageDir() / "particle"))
        _names["particles"]["effect"].insert(file.stem());
    const json texts = json::parse(readFile(packageDir() / "localization/local_en.json"));
    for (const auto& text : texts.items())
        _names["texts"]["text"].insert(text.key());
}

bool Inventory::has(const std::string& holder, const std::string& kind, const std::string& name) const {
    const auto kinds = _names.find(holder);
    // Uses find and contains rather than operator[], so a question about an unknown holder gives
    // false and adds nothing.
    return kinds != _names.end() && kinds->second.contains(kind) && kinds->second.at(kind).contains(name);
}

void Inventory::addAtlas(const fs::path& file) {
    // The blank before `name` keeps out attributes that merely end in those letters.
    for (const std::string& name : matches(readFile(file), R"re( name="([^"]+)")re"))
        _names[file.stem()]["texture"].insert(name);
}

void Inventory::addContainer(const fs::path& file) {
    const std::string name = file.stem();
    BatchFactory factory;
    factory.parseOptimizedData(asBytes(readFile(file)), name);
    auto& names = _names[name];
    for (const AnimData& animation : SheetStream::read(*factory.getButch(name), factory).animations) {
        names["animation"].insert(animation.name);
        for (const auto& [frame, label] : animation.eventData)
            if (frame > 0)  // A label on the first frame never fires.
                names["label"].insert(label);
        // Bones come from frame 0 alone, so one that first appears later is not listed; at()
        // throws if there is no such frame.
        for (const auto& [marker, bone] : animation.frameData.at(0).bones)
            names["bone"].insert(marker);
    }
}

void Inventory::addDescribed(const fs::path& file) {
    const std::vector<ZipEntry> entries = readZip(asBytes(readFile(file)));
    const json description = json::parse(asText(findEntry(entries, "description.json")->data));
    auto& names = _names[file.stem()];
    const auto addKeys = [&](const char* kind, const json& object) {
        for (const auto& member : object.items())
            names[kind].insert(member.key());
    };
    const auto addNames = [&](const char* kind, const json& list) {
        for (const json& item : list)
            names[kind].insert(item.value("name", ""));
    };
    const json animations = description.value("animations", json::object());
    json clips = description.value("symbols", json::object());
    addNames("bone", description.value("bones", json::array()));
    addKeys("animation", animations);
    addKeys("symbol", clips);
    // Added after the symbols' keys are recorded, so the root's labels and children count while
    // "root" itself does not become a symbol.
    clips["root"] = description.value("root", json::object());
    for (const json& animation : animations)
        addKeys("label", animation.value("labels", json::object()));
    for (const json& clip : clips) {
        addKeys("label", clip.value("labels", json::object()));
        addNames("child", clip.value("children", json::array()));
    }
}

}  // namespace test
