/*
 * Checks that streamed music costs little more heap than its compressed bytes. Each track from the
 * packaged archive is streamed and started, and the growth of the heap is compared with the
 * track's size plus a fixed bound.
 */
#include "engine/audio/SoundManager.h"
#include "engine/codec/Zip.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <malloc.h>

using namespace engine;

namespace {

/// Bytes in use on the heap, large mapped blocks too.
std::size_t heapInUse() {
    // Blocks that malloc maps on their own are counted in hblkhd and not in uordblks, hence the
    // sum.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

TEST(StreamedMusic, HoldsItsCompressedBytesAndABoundedBuffer) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer keeps its heap apart";
#endif
    constexpr std::size_t BOUND = 256 << 10;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoundManager manager(openAudioDevice());
    const std::vector<ZipEntry> archive =
        readZip(asBytes(test::readFile(test::packageDir() / "sounds/sounds.zip")));
    for (const char* name : {"zoddy_action_5_m.mp3", "zoddy_menu_6_1.mp3"}) {
        // Taken before the copy of the track, so the compressed bytes count as growth. An earlier
        // track that still plays is already included.
        const std::size_t before = heapInUse();
        Bytes mp3 = findEntry(archive, name)->data;
        const std::size_t compressed = mp3.size();
        manager.addSound(name, manager.device()->stream(std::move(mp3)), SoundManager::ENDLESS);
        manager.playSound(name);
        ASSERT_TRUE(manager.isPlaying(name));
        EXPECT_LT(heapInUse() - before, compressed + BOUND) << name << " of " << compressed << " bytes";
    }
}

}  // namespace
