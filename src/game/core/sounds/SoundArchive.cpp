#include "game/core/sounds/SoundArchive.h"

#include "engine/audio/SoundManager.h"
#include "engine/codec/Zip.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Singletons.h"

#include <algorithm>
#include <atomic>
#include <mutex>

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

/// Enough to keep the loader's workers busy; a job that finds every entry taken ends at once.
constexpr int JOBS = 4;

struct NamedSound {
    std::string name;
    std::unique_ptr<Sound> sound;
    /// Why the entry could not be decoded, else empty.
    std::string error;
};

/// The archive as its jobs decode it: the first to start reads it, and each then takes the next entry that
/// no other has taken, so that a long sound holds up only its own job.
class ArchiveJobs {
public:
    ArchiveJobs(const Package& package, std::shared_ptr<AudioDevice> device)
        : _package(package), _device(std::move(device)) {}

    /// On a worker.
    void decode() {
        std::call_once(_read, [this] {
            try {
                _entries = readZip(_package.read(ARCHIVE));
                _results.resize(_entries.size());
            } catch (const std::exception& error) {
                _readError = error.what();
            }
        });
        // Every entry taken is decoded, so those before a damaged one are all known.
        while (!_failed) {
            const std::size_t index = _next++;
            if (index >= _entries.size())
                break;
            decodeEntry(index);
        }
    }

    /// On the game thread, once every job is done: the sounds in the archive's order, or the first error.
    Loaded<std::vector<NamedSound>> take() {
        if (!_readError.empty())
            return {.error = _readError};
        for (const NamedSound& sound : _results)
            if (!sound.error.empty())
                return {.error = sound.name + ": " + sound.error};
        return {.value = std::move(_results)};
    }

private:
    void decodeEntry(std::size_t index) {
        ZipEntry& entry = _entries[index];
        NamedSound& result = _results[index];
        result.name = entry.name;
        try {
            result.sound =
                isStreamed(entry.name) ? _device->stream(std::move(entry.data)) : _device->decode(entry.data);
        } catch (const std::exception& error) {
            result.error = error.what();
            _failed = true;
        }
        // Only the decoded samples stay.
        entry.data = {};
    }

    const Package& _package;
    std::shared_ptr<AudioDevice> _device;
    std::once_flag _read;
    std::vector<ZipEntry> _entries;
    std::vector<NamedSound> _results;
    std::string _readError;
    std::atomic<std::size_t> _next = 0;
    std::atomic<bool> _failed = false;
};

void registerSounds(std::vector<NamedSound>& sounds) {
    for (auto& [name, sound, error] : sounds) {
        const bool loops = std::ranges::find(LOOPS, name) != std::end(LOOPS);
        SoundManager::get().addSound(std::move(name), std::move(sound), loops ? SoundManager::ENDLESS : 1);
    }
}

/// The archive between the start of its decoding and the registration of its sounds.
struct Decoding {
    std::shared_ptr<ArchiveJobs> jobs;
    Subscriptions running;
    /// That of a job that ended other than by a sound's error, which leaves its entries undecoded.
    std::string failure;
};

}  // namespace

bool isStreamed(std::string_view entry) {
    return std::ranges::find(MUSIC, entry) != std::end(MUSIC);
}

void prefetchSoundArchive() {
    Decoding& decoding = Singletons::get<Decoding>();
    if (decoding.jobs)
        return;
    decoding.jobs = std::make_shared<ArchiveJobs>(Runtime::get().package(), SoundManager::get().device());
    decoding.failure.clear();
    for (int job = 0; job < JOBS; ++job)
        decoding.running += Runtime::get().loader().run<bool>(
            [jobs = decoding.jobs] {
                jobs->decode();
                return true;
            },
            [&decoding](Loaded<bool> done) {
                if (!done && decoding.failure.empty())
                    decoding.failure = done.error;
            });
}

Subscription loadSoundArchive(std::function<void()> done) {
    prefetchSoundArchive();
    return Runtime::get().loader().afterPending([done = std::move(done)] {
        Decoding& decoding = Singletons::get<Decoding>();
        Loaded<std::vector<NamedSound>> sounds = std::exchange(decoding.jobs, nullptr)->take();
        decoding.running.clear();
        if (!decoding.failure.empty())
            sounds = {.error = decoding.failure};
        if (!sounds)
            return Runtime::get().fail(std::string("Failed to load ") + ARCHIVE + ": " + sounds.error);
        registerSounds(*sounds);
        if (done)
            done();
    });
}

}  // namespace game
