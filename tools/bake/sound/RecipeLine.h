#pragma once

#include "bake/sound/Contour.h"

#include <map>
#include <string>

namespace bake {

/// A line of the form `word name key=value key="some text" : notes`. A reader takes out what it knows,
/// and `finish` rejects the rest. Every fault is a `std::invalid_argument`.
class RecipeLine {
public:
    explicit RecipeLine(std::string_view line);

    /// The next bare word; `what` names it when it is missing.
    std::string word(std::string_view what);
    /// All bare words that are left.
    std::vector<std::string> words();
    std::optional<std::string> text(const std::string& key);
    std::optional<double> number(const std::string& key, double least, double most);
    std::optional<Contour> contour(const std::string& key, Contour::Scale scale);
    std::optional<std::string> notes();

    void finish() const;

private:
    void add(const std::string& token);

    std::vector<std::string> _words;
    std::map<std::string, std::string> _settings;
    std::optional<std::string> _notes;
};

}  // namespace bake
