/*
 * Reads an emitter's XML into a ParticleConfig and refuses what it does not know. The attributes
 * of the root element and its direct children first go into one map; every read takes its entry
 * out, so whatever is left after the three readers is unknown and an error. Values are checked
 * against their ranges as they are read. Some fall back on a value read just before, so the order
 * of the reads matters.
 */
#include "engine/particles/ParticleConfig.h"

#include <map>

#include <fmt/format.h>

#include "engine/display/Xml.h"
#include "engine/keyframes/Field.h"

namespace engine {
namespace {

constexpr double MAX_PARTICLES = 2000;
constexpr double MAX_RATE = 5000;
constexpr double MAX_LIFE = 60;

/// Reads attributes by element name, and keeps track so that a misspelt one does not go unnoticed.
class Attributes {
public:
    explicit Attributes(pugi::xml_node emitter) {
        add(emitter);
        for (pugi::xml_node element : emitter.children())
            add(element);
    }

    // Removes the entry, so an attribute can be read only once; a second take would find nothing,
    // as if it were missing.
    std::optional<std::string> take(const std::string& element, const std::string& attribute) {
        auto entry = _unread.extract(placeOf(element, attribute));
        return entry ? std::optional(entry.mapped()) : std::nullopt;
    }

    /// Without a fallback the attribute must be there.
    double number(const std::string& element, const std::string& attribute,
                  std::optional<double> fallback = 0, double least = -Field::LIMIT,
                  double most = Field::LIMIT) {
        std::optional<std::string> text = take(element, attribute);
        // The fallback serves only a missing attribute. One that is there but is no number leaves
        // the value empty and fails below, and so does a missing one without a fallback.
        std::optional<double> value = text ? parseNumber(*text) : fallback;
        if (!value || *value < least || *value > most)
            throw DataError(
                fmt::format("{}: must be a number from {} to {}", placeOf(element, attribute), least, most));
        return *value;
    }

    ParticleConfig::Spread spread(const std::string& element) {
        return {number(element, "value"), number(element, "variance")};
    }

    Color color(const std::string& attribute, Color fallback) {
        std::optional<std::string> text = take("color", attribute);
        // As with numbers, a badly written colour is an error and is not replaced by the fallback.
        std::optional<Color> color = text ? parseColor(*text) : fallback;
        if (!color)
            throw DataError(placeOf("color", attribute) + ": must be a colour written #RRGGBB");
        return *color;
    }

    void expectAllRead() const {
        // Names one attribute at a time, the first in the map's sorted order.
        if (!_unread.empty())
            throw DataError(_unread.begin()->first + ": unknown attribute");
    }

private:
    // Serves both as the key in the map and as the place in error messages, for example "<life
    // value>".
    static std::string placeOf(const std::string& element, const std::string& attribute) {
        return fmt::format("<{} {}>", element, attribute);
    }

    void add(pugi::xml_node element) {
        // When two elements of the same name give the same attribute, the later one wins.
        for (pugi::xml_attribute attribute : element.attributes())
            _unread[placeOf(element.name(), attribute.name())] = attribute.value();
    }

    std::map<std::string, std::string> _unread;
};

void readEmitter(Attributes& attributes, ParticleConfig& config) {
    config.textureFile = attributes.take("emitter", "texture").value_or("");
    // A missing texture and an empty one are treated alike.
    if (config.textureFile.empty())
        throw DataError("<emitter texture>: is missing");
    std::string blend = attributes.take("emitter", "blend").value_or("normal");
    if (blend != "normal" && blend != "add")
        throw DataError("<emitter blend>: must be \"add\" or \"normal\"");
    config.blendMode = blend == "add" ? BlendMode::Add : BlendMode::Normal;
    config.maxParticles = toInt(attributes.number("emitter", "max", std::nullopt, 1, MAX_PARTICLES));
    // The lower bound keeps the rate above zero, since the particle system divides by it to get
    // the time between two births.
    config.rate = attributes.number("emitter", "rate", std::nullopt, 0.01, MAX_RATE);
}

void readMotion(Attributes& attributes, ParticleConfig& config) {
    // The variance may exceed the mean: a life of 1 with a variance of 2 is drawn from -1 to 3.
    // ParticleSystem::spawn() drops a particle whose life is not longer than its age.
    config.life = {attributes.number("life", "value", std::nullopt, 0.001, MAX_LIFE),
                   attributes.number("life", "variance", 0, 0, MAX_LIFE)};
    config.positionVariance = {attributes.number("position", "varianceX"),
                               attributes.number("position", "varianceY")};
    config.angle = attributes.spread("angle");
    config.speed = attributes.spread("speed");
    config.gravity = {attributes.number("gravity", "x"), attributes.number("gravity", "y")};
    config.spin = attributes.spread("spin");
}

void readLook(Attributes& attributes, ParticleConfig& config) {
    config.startSize = {attributes.number("size", "start", std::nullopt, 0),
                        attributes.number("size", "variance")};
    // Falls back on the start size just read, so without "end" the size stays constant. The end
    // colour and end alpha below follow their start values in the same way.
    config.endSize = attributes.number("size", "end", config.startSize.mean, 0);
    config.startColor = attributes.color("start", WHITE);
    config.endColor = attributes.color("end", config.startColor);
    config.startAlpha = attributes.number("color", "startAlpha", 1, 0, 1);
    config.endAlpha = attributes.number("color", "endAlpha", config.startAlpha, 0, 1);
}

}  // namespace

std::shared_ptr<const ParticleConfig> ParticleConfig::parseXml(std::string_view text) {
    // Declared first because the nodes are only handles into this document. Attributes copies the
    // strings it needs.
    pugi::xml_document document;
    Attributes attributes(xml::parse(document, text, "emitter"));
    auto config = std::make_shared<ParticleConfig>();
    readEmitter(attributes, *config);
    readMotion(attributes, *config);
    readLook(attributes, *config);
    // Must follow all three readers, as anything not yet taken counts as unknown.
    attributes.expectAllRead();
    return config;
}

}  // namespace engine
