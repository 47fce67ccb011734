/*
 * Times the game from its construction to the map, and from there into the first level, in the
 * real frame loop. Each time is also reported as a ratio to what the bare decoding and uploading
 * of a fixed or looked-up list of files takes on one thread. The ratio thus shows the share that
 * the game's own work and waiting add, less dependent on the speed of the machine.
 */
#include "bench/DesktopGame.h"

#include "engine/audio/SoundManager.h"
#include "engine/codec/Bitmap.h"
#include "engine/codec/CompressedPicture.h"
#include "engine/codec/Zip.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "game/core/HeroManager.h"
#include "game/core/Main.h"
#include "game/core/sounds/SoundArchive.h"
#include "game/run/GameState.h"
#include "game/run/LoadingState.h"
#include "game/shared/anim/BatchFactory.h"
#include "game/view/ViewFabric.h"
#include "playtest/Snapshot.h"

namespace bench {

using namespace engine;
using namespace game;

namespace {

/// What one thread takes to decode and upload the pictures and sounds in these files, and for nothing else.
double bareMilliseconds(const std::vector<std::string>& paths) {
    std::vector<Bytes> pictures;
    std::vector<Bytes> compressed;
    std::vector<Bytes> sounds;
    std::vector<Bytes> streamed;
    for (const std::string& path : paths) {
        // Reading and unpacking are done before the stopwatch starts, so they are not part of the
        // bare time.
        Bytes file = Runtime::get().package().read(path);
        // Files are sorted by their ending first and by their content after that. Butch data loses
        // its first four bytes and is then decoded as a picture, and whatever is left is read as a
        // zip.
        if (path.ends_with(".atf"))
            compressed.push_back(std::move(file));
        else if (path.ends_with(".png"))
            pictures.push_back(std::move(file));
        else if (BatchFactory::isButchData(file))
            pictures.emplace_back(file.begin() + 4, file.end());
        else
            for (ZipEntry& entry : readZip(file)) {
                if (entry.name.ends_with(".atf"))
                    compressed.push_back(std::move(entry.data));
                else if (entry.name.ends_with(".png"))
                    pictures.push_back(std::move(entry.data));
                else if (entry.name.ends_with(".mp3"))
                    (game::isStreamed(entry.name) ? streamed : sounds).push_back(std::move(entry.data));
            }
    }
    std::vector<TexturePtr> textures;
    std::vector<std::unique_ptr<Sound>> decoded;
    // Reserved up front, so that growing the vectors does not count towards the time.
    textures.reserve(pictures.size() + compressed.size());
    decoded.reserve(sounds.size() + streamed.size());
    const Stopwatch watch;
    for (const Bytes& picture : pictures)
        textures.push_back(Texture::fromBitmap(decodePicture(picture)));
    for (const Bytes& picture : compressed)
        textures.push_back(Texture::fromCompressed(decodeAtf(picture)));
    for (const Bytes& sound : sounds)
        decoded.push_back(SoundManager::get().device()->decode(sound));
    for (Bytes& sound : streamed)
        decoded.push_back(SoundManager::get().device()->stream(std::move(sound)));
    // The time is taken before the textures and sounds are destroyed, so freeing them does not
    // count.
    return watch.milliseconds();
}

bool showsTheMap() {
    const auto& movies = Stage::get().movieLayer().children();
    return playtest::currentScreen() == "main" && !movies.empty() && movies.back()->visible;
}

}  // namespace

void measureLoading(const Setup& setup) {
    // Started before the game is built, so that its construction counts towards the start.
    Stopwatch watch;
    DesktopGame game(setup);
    double start = 0;
    double load = 0;
    // The real loop, with its pauses between frames.
    game.platform.run(Runtime::get(), [&] {
        Stage::get().draw();
        // A start of 0 means that the map has not shown yet, so the level is asked for just once.
        if (start == 0 && showsTheMap()) {
            // The old watch gives the start time and a new one takes its place, so the load is
            // timed from here.
            start = std::exchange(watch, {}).milliseconds();
            Main::getInst().setState(std::make_shared<LoadingState>("levels/levels_01.json", false));
        } else if (GameState::getState()) {
            load = watch.milliseconds();
            // Ends the loop, after which the bare times are taken while `game` still lives, as
            // decoding goes through its runtime and sound device.
            Runtime::get().quit();
        }
    });

    std::vector<std::string> runFiles = ViewFabric::getAllAnimSwf(
        HeroManager::get().getHeroData(HeroManager::get().currentHero()).herourl, false);
    runFiles.emplace_back("assets/atlas01.atf");
    report("start_ms", start);
    report("start_ratio",
           start / bareMilliseconds({"assets/menu.atf", "font/agencyb22.png", "font/techno90.png",
                                     "swf/loading.swf", "swf/menu/campaign_map.swf", "sounds/sounds.zip"}));
    report("load_ms", load);
    // A load of 900 ms against 600 ms of bare work gives 1.5.
    report("load_ratio", load / bareMilliseconds(runFiles));
}

}  // namespace bench
