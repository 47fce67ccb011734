/*
 * Looks up a reader by name and judges one input: a runtime_error refuses it, while other
 * exceptions pass through.
 */
#include "fuzz/Readers.h"

#include "engine/runtime/Logger.h"

namespace fuzz {

using namespace engine;

std::unique_ptr<Reader> Reader::create(std::string_view name, const std::filesystem::path& package) {
    for (const auto types : {assetReaders(), dataReaders()})
        for (const ReaderType& type : types)
            if (type.name == name)
                return type.create(package);
    throw std::invalid_argument("there is no reader " + std::string(name));
}

bool Reader::accepts(ByteView input) {
    std::string uncaught;
    const Subscription watch = Log::get().written.connect([&](const LogLine& line) {
        if (line.text.starts_with("Uncaught"))
            uncaught = line.text;
    });
    bool accepted = true;
    try {
        read(input);
    } catch (const std::runtime_error&) {
        accepted = false;
    }
    // Errors that were only logged count as well. The test follows the catch, so they outweigh a
    // refusal, and logic_error is not a runtime_error.
    if (!uncaught.empty())
        throw std::logic_error(uncaught);
    return accepted;
}

}  // namespace fuzz
