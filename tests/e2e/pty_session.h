#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace e2e {

// How to start a program in a pseudo-terminal.
struct Launch {
    std::string program;                   // path of the executable
    std::vector<std::string> arguments;    // its command-line arguments after its name
    std::string workingFolder;             // its current directory
    std::vector<std::string> environment;  // its whole environment, as NAME=value
    int rows = 25;                         // window height
    int columns = 80;                      // window width
    std::string endOfInputKeys = "\x04";   // what ends the keyboard input: Ctrl-D on Linux
    bool consoleKeys = false;              // Enter and Ctrl-Z reach the program as typed, as in a
                                           // Windows console: no CR to LF, no suspend key
    std::chrono::milliseconds extraWait{0};  // added to every wait: starts and ends that take longer
    long fileSizeLimit = 0;  // bytes any file it writes may grow to, as on a full disk; 0: no limit
    std::vector<int> ignoredSignals;  // ignored from its start, as nohup leaves SIGHUP
};

// A program running on the slave side of a pseudo-terminal, as if started from a terminal
// window: keys go in through the master side, everything it prints comes out there.
class PtySession {
public:
    // Starts the program; throws std::runtime_error when it cannot be started.
    explicit PtySession(const Launch& launch);
    // Kills the program if it is still running and closes the terminal.
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    // Writes bytes as typed on the keyboard.
    void type(std::string_view keys);
    // Waits up to the given milliseconds for output and returns what could be read without
    // blocking; empty when nothing came or the terminal has closed.
    std::string read(int timeoutMilliseconds);
    // True once the program's side of the terminal is closed and all output has been read.
    bool closed() const { return closed_; }
    // The exit status once the program has ended (128 + signal when killed by one).
    std::optional<int> exitStatus();
    // True while the program waits in a read of its terminal (its standard input), as the
    // system shows it; false when it does not or cannot be seen to (a program under wine
    // reads its keys through its console host).
    bool waitsForKeys() const;
    // Sends the signal to the program.
    void sendSignal(int signal);

private:
    int master_ = -1;
    pid_t child_ = -1;
    bool closed_ = false;
    // Reads that found the program's side closed; after this many in a row the end is final.
    int closedReads_ = 0;
    static constexpr int closedReadsToEnd = 5;
    std::optional<int> status_;
};

}  // namespace e2e
