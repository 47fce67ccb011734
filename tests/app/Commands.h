/*
 * Runs a shell command through a pipe and hands back its exit status with all that it printed.
 */
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace test {

struct CommandResult {
    int status;
    std::string output;  ///< standard output and error
};

inline CommandResult runCommand(const std::string& command) {
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string output;
    for (int c; (c = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(c);
    const int status = pclose(pipe);
    // A command ended by a signal has no exit code and yields -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace test
