#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test {

/// Bytes from pairs of hex digits and 'quoted text'; blanks between them mean nothing.
inline std::vector<std::uint8_t> hex(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\'')
            quoted = !quoted;
        else if (quoted)
            bytes.push_back(text[at]);
        else if (text[at] != ' ')
            bytes.push_back(std::stoi(std::string(text.substr(at++, 2)), nullptr, 16));
    }
    return bytes;
}

}  // namespace test
