/*
 * Command line front end with three modes: baking a content folder, drawing a preview picture and
 * measuring a sound archive. `run` picks the mode from the count of arguments and the first of
 * them, and its result becomes the exit status. That is 0 for success, 1 for reported errors or a
 * thrown exception, and 2 for arguments that fit no mode.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bake/Bakery.h"
#include "bake/Files.h"
#include "bake/preview/Preview.h"
#include "bake/sound/Headroom.h"

namespace {

constexpr const char* USAGE = R"(bake CONTENT_DIR APP_DIR
  brings the application folder up to date with the sources
bake --preview SOURCE OUT.png [options]
  draws a contact sheet of a rig, a movie, an SVG file or a folder of SVG files
bake --measure SOUNDS.zip
  prints the loudness (LUFS), the peak (dBFS) and the share of energy above 4 kHz, over the whole sound and
  over its first 30 ms, of every sound of an archive, and how often music and two effects pass full scale
)";

/// As many as give a figure in a second or so.
constexpr std::size_t MEETINGS = 3000;

int bakeContent(const std::string& contentDir, const std::string& appDir) {
    const bake::Bakery::Report report = bake::Bakery::bake(contentDir, appDir);
    // The report may carry several errors, and all are printed before the status turns to 1.
    for (const std::string& error : report.errors)
        fmt::print(stderr, "error: {}\n", error);
    if (report.baked > 0)
        fmt::print("Baked {} sources; {} were up to date.\n", report.baked, report.fresh);
    return report.errors.empty() ? 0 : 1;
}

int measureSounds(const std::string& archive) {
    const std::vector<bake::DecodedSound> sounds = bake::decodeArchive(archive);
    for (const auto& [name, audio] : sounds) {
        const bake::Reading reading = bake::measure(audio);
        fmt::print("{:32} {:6.1f} LUFS {:6.1f} dBFS {:5.1f}% {:5.1f}% above 4 kHz\n", name, reading.loudness,
                   reading.peak, 100 * reading.treble, 100 * reading.attackTreble);
    }
    // Tests whether there is a figure, not whether it is above zero: a count of 0 is printed too.
    if (const auto over = bake::meetingsOverFullScale(sounds, MEETINGS))
        fmt::print("Music and two effects pass full scale in {} of {} meetings.\n", *over, MEETINGS);
    return 0;
}

int run(const std::vector<std::string>& arguments) {
    if (arguments.size() >= 3 && arguments[0] == "--preview") {
        auto options = bake::PreviewOptions::parse(std::span(arguments).subspan(3));
        bake::writeFile(arguments[2],
                        engine::asText(engine::encodePng(bake::preview(arguments[1], options))));
        return 0;
    }
    if (arguments.size() == 2 && arguments[0] == "--measure")
        return measureSounds(arguments[1]);
    // The test for a dash sends a mistyped option to the usage text instead of taking it for a
    // content folder.
    if (arguments.size() == 2 && !arguments[0].starts_with('-'))
        return bakeContent(arguments[0], arguments[1]);
    fmt::print(stderr, "{}{}", USAGE, bake::PreviewOptions::HELP);
    return 2;
}

}  // namespace

int main(int count, char** values) {
    try {
        return run({values + 1, values + count});
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
