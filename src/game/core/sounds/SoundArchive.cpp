#include "game/core/sounds/SoundArchive.h"

#include "engine/audio/SoundManager.h"
#include "engine/codec/Zip.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Singletons.h"

#include <algorithm>

using namespace engine;

namespace game {
namespace {

constexpr const char* ARCHIVE = "sounds/sounds.zip";

constexpr std::string_view LOOPS[] = {"electro_trap_idle_1.mp3",    "electro_trap_idle_2.mp3",
                                      "jetpack_working_loop_1.mp3", "jetpack_working_loop_2.mp3",
                                      "moving_trap_idle_1.mp3",     "moving_trap_idle_2.mp3",
                                      "zoddy_action_5_m.mp3",       "zoddy_menu_6_1.mp3"};

/// Long enough that decoded whole they would take most of the sounds' memory; they are decoded as they play.
constexpr std::string_view MUSIC[] = {"zoddy_action_5_m.mp3", "zoddy_menu_6_1.mp3"};

struct NamedSound {
    std::string name;
    std::unique_ptr<Sound> sound;
};

using Sounds = std::vector<NamedSound>;

/// One job for all entries: the mixer decodes only one sound at a time anyway.
Sounds decodeArchive(const Package& package, AudioDevice& device) {
    Sounds sounds;
    for (ZipEntry& entry : readZip(package.read(ARCHIVE))) {
        try {
            const bool streamed = isStreamed(entry.name);
            sounds.push_back(
                {entry.name, streamed ? device.stream(std::move(entry.data)) : device.decode(entry.data)});
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(entry.name + ": " + error.what());
        }
    }
    return sounds;
}

void registerSounds(Sounds& sounds) {
    for (auto& [name, sound] : sounds) {
        const bool loops = std::ranges::find(LOOPS, name) != std::end(LOOPS);
        SoundManager::get().addSound(std::move(name), std::move(sound), loops ? SoundManager::ENDLESS : 1);
    }
}

/// The archive between the start of its decoding and the registration of its sounds.
struct Decoding {
    Subscription job;
    std::optional<Loaded<Sounds>> result;
};

}  // namespace

bool isStreamed(std::string_view entry) {
    return std::ranges::find(MUSIC, entry) != std::end(MUSIC);
}

void prefetchSoundArchive() {
    Decoding& decoding = Singletons::get<Decoding>();
    if (decoding.job.active() || decoding.result)
        return;
    decoding.job = Runtime::get().loader().run<Sounds>(
        [&package = Runtime::get().package(), device = SoundManager::get().device()] {
            return decodeArchive(package, *device);
        },
        [&decoding](Loaded<Sounds> sounds) { decoding.result = std::move(sounds); });
}

Subscription loadSoundArchive(std::function<void()> done) {
    prefetchSoundArchive();
    return Runtime::get().loader().afterPending([done = std::move(done)] {
        Loaded<Sounds> sounds = std::exchange(Singletons::get<Decoding>().result, std::nullopt).value();
        if (!sounds)
            return Runtime::get().fail(std::string("Failed to load ") + ARCHIVE + ": " + sounds.error);
        registerSounds(*sounds);
        if (done)
            done();
    });
}

}  // namespace game
