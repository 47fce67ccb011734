#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace playtest {

class Driver;

/// Carries out the commands of docs/playtest.md on a driver.
class Script {
public:
    using Print = std::function<void(const std::string& line)>;

    Script(Driver& driver, Print print) : _driver(driver), _print(std::move(print)) {}

    void run(std::string_view text);
    /// A failure throws `PlaytestError` with the line and its number.
    void runLine(std::string_view line);

private:
    Driver& _driver;
    Print _print;
    int _lineNumber = 0;
};

}  // namespace playtest
