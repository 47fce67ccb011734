// fuzz_<reader> CORPUS_FOLDER [libFuzzer's options]. The folder is given the reader's samples first.

#include "engine/runtime/Logger.h"
#include "fuzz/Reader.h"

#include <fstream>

namespace {

fuzz::Reader& reader() {
    // Never destroyed: libFuzzer leaves through exit(), when the statics that it relies on are already gone.
    static fuzz::Reader* const instance = fuzz::Reader::create(READER, PACKAGE_DIR).release();
    return *instance;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    engine::Log::get().traceLevel = engine::LogLevel::Fatal;
    const std::filesystem::path corpus = *argc > 1 ? (*argv)[1] : "";
    int number = 0;
    for (const engine::Bytes& sample : reader().samples())
        if (is_directory(corpus))
            std::ofstream(corpus / ("sample" + std::to_string(++number)), std::ios::binary)
                << engine::asText(sample);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    reader().accepts({data, size});
    return 0;
}
