#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace packaging {

// What one run of a command did.
struct CommandRun {
    int status = -1;   // its exit status; 128 + the signal when a signal ended it
    std::string out;   // everything it wrote on standard output
    std::string err;   // everything it wrote on standard error
};

// Runs the command (found on the PATH when it holds no slash) in this process's
// environment, standard input from /dev/null, both outputs captured. Throws
// std::runtime_error when it cannot be started or has not ended by the deadline (it is
// killed then).
CommandRun runCommand(const std::vector<std::string>& argv,
                      std::chrono::seconds deadline = std::chrono::seconds(120));

// The same command line for a message: the words joined by blanks.
std::string shown(const std::vector<std::string>& argv);

// True when the command is on the PATH.
bool onPath(const std::string& command);

}  // namespace packaging
