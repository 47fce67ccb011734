#include "engine/keyframes/Track.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/keyframes/Field.h"

namespace engine {
namespace {

/// Sums of frame times miss a key by rounding; a key that near counts as reached.
constexpr double TIME_TOLERANCE = 1e-9;

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        std::size_t end = std::min(text.find(separator), text.size());
        if (end > 0)
            pieces.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

}  // namespace

Track::Track(const Field& field, Period period, const NameReader& readName) : _period(period) {
    if (!field.json().is_object()) {
        readKeys(field, readName);
        return;
    }
    field.allowOnly({"keys", "repeat", "shift"});
    readKeys(field["keys"], readName);
    if (auto repeat = field.find("repeat"))
        _repeat = repeat->number(0.01);
    _shift = field.numberOr("shift", 0);
}

void Track::readKeys(const Field& field, const NameReader& readName) {
    if (field.json().is_number() && !readName) {
        _keys.push_back({0, field.number(), Ease::Hold});
        return;
    }
    for (std::string_view word : split(field.text(), ' ')) {
        Key key = readKey(field, word, readName);
        if (!_keys.empty() && key.time < _keys.back().time)
            field.fail(fmt::format("the key \"{}\" is earlier than the one before it", word));
        _keys.push_back(key);
    }
    if (_keys.empty())
        field.fail("has no keys");
}

Track::Key Track::readKey(const Field& field, std::string_view word, const NameReader& readName) {
    std::vector<std::string_view> pieces = split(word, ':');
    if (word == field.text() && pieces.size() == 1)
        pieces.insert(pieces.begin(), "0");
    if (pieces.size() < 2 || pieces.size() > 3)
        field.fail(fmt::format("the key \"{}\" is not time:value or time:value:ease", word));

    std::optional<double> time = parseNumber(pieces[0]);
    std::optional<double> value = readName ? readName(pieces[1]) : parseNumber(pieces[1]);
    if (!time || !value)
        field.fail(fmt::format("\"{}\" in the key \"{}\" is not a number", pieces[time ? 1 : 0], word));
    std::optional<Ease> ease = pieces.size() == 3 ? easeByName(pieces[2]) : Ease::InOut;
    if (!ease)
        field.fail(fmt::format("the key \"{}\" names an unknown ease", word));
    return {*time, *value, readName ? Ease::Hold : *ease};
}

double Track::valueAt(double time, double atRest) const {
    if (_keys.empty())
        return atRest;
    time = wrap(time);
    auto next = std::ranges::upper_bound(_keys, time + TIME_TOLERANCE, {}, &Key::time);
    if (next == _keys.begin())
        return next->value;
    const Key& last = next[-1];
    if (next == _keys.end())
        return last.value;

    double share = std::max(0.0, (time - last.time) / (next->time - last.time));
    if (next->ease == Ease::Smooth)
        return curveTo(next - _keys.begin(), share);
    return std::lerp(last.value, next->value, applyEase(next->ease, share));
}

double Track::wrap(double time) const {
    if (_repeat == 1 && _shift == 0)
        return time;
    double rounds = (time - _period.start - _shift) / _period.length * _repeat;
    double share = rounds - std::floor(rounds + TIME_TOLERANCE);
    bool endsLastRound = time >= _period.start + _period.length && share < TIME_TOLERANCE;
    return _period.start + _period.length * (endsLastRound ? 1 : share);
}

/// The cubic from the key before `index` to that key, with the slopes that their neighbours suggest.
double Track::curveTo(std::size_t index, double share) const {
    const Key& from = _keys[index - 1];
    const Key& to = _keys[index];
    double span = to.time - from.time;
    double rest = 1 - share;
    return std::lerp(from.value, to.value, share * share * (3 - 2 * share)) +
           span * share * rest * (slopeAt(index - 1) * rest - slopeAt(index) * share);
}

double Track::slopeAt(std::size_t index) const {
    std::size_t last = _keys.size() - 1;
    const Key& before = _keys[index == 0 ? 0 : index - 1];
    const Key& after = _keys[std::min(index + 1, last)];
    double rise = after.value - before.value;
    double span = after.time - before.time;

    bool isSeamOfCycle = (index == 0 || index == last) && _keys.front().value == _keys.back().value;
    if (isSeamOfCycle) {
        rise = _keys[1].value - _keys[last - 1].value;
        span = _keys[1].time - _keys[0].time + _keys[last].time - _keys[last - 1].time;
    }
    return rise / span;
}

}  // namespace engine
