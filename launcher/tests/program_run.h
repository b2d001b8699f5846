#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace launcher::testing {

// What one run of the built launcher did.
struct ProgramRun {
    bool exited = false;       // it ended by exit, not by a signal
    int status = -1;           // its exit status when it exited, else the signal number
    std::string out;           // everything it wrote on standard output
    std::vector<std::string> outWrites;  // the same, one entry per write (on a socket)
    std::string err;           // everything it wrote on standard error
};

// Where the launcher's standard output goes.
enum class Screen {
    Socket,    // a packet socket, which keeps each write apart: no terminal
    Terminal,  // a pseudo-terminal that passes the bytes on as they are: outWrites stays empty
};

// Runs the built launcher in `folder` with exactly `environment`, standard input from
// /dev/null, standard output on the given screen and standard error captured in a file
// under `captures`. With `interruptsIgnored` it starts with SIGINT and SIGQUIT ignored, else
// at their default.
ProgramRun runLauncherProgram(const std::filesystem::path& folder,
                              const std::vector<std::string>& environment,
                              const std::filesystem::path& captures,
                              bool interruptsIgnored = false, Screen screen = Screen::Socket);

}  // namespace launcher::testing
