#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What a child process is started with. It starts with an empty signal mask and the
// default action of the interrupt, quit, broken-pipe and child signals, whatever this
// process set for itself, and gets no descriptor or handle of this process but its three
// standard ones.
struct ChildProgram {
    std::string program;                 // its full name, used as it is, or a name to look up
    bool searchPath = false;             // look `program` up on PATH
    std::vector<std::string> arguments;  // after its own name
    const std::vector<std::string>* environment = nullptr;  // NAME=value entries; null: this process's own
#ifdef _WIN32
    void* input = nullptr;               // the child's standard input; null: this process's own
#else
    int input = -1;                      // the child's standard input; -1: this process's own
    int errorOutput = -1;                // quiet: the child's error output; -1: the null device
#endif
    bool quiet = false;                  // the child's output and error output go to the null device
    bool ownGroup = false;               // a process group of its own, which endChild ends as a whole, and
                                         // so does a signal that ends this program (POSIX; one such child at a time)
};

// A started child: waited for to its end, or ended, exactly once.
struct Child {
#ifdef _WIN32
    void* process = nullptr;
#else
    int pid = -1;
#endif
};

// How a start went.
struct ChildStart {
    std::optional<Child> child;  // the child, when it started
    bool notFound = false;       // the program does not exist (on PATH, when looked up)
};

// Starts the program; the failure of an exec is reported here, never by a child that runs.
ChildStart startChild(const ChildProgram& program);

// How a wait for a child ended.
enum class ChildEnd {
    Succeeded,  // it ended with status 0
    Failed,     // it ended otherwise
    Overran,    // the deadline passed first; the child still runs
    Lost,       // its end could not be awaited
};

// Waits until the child ends, or with a deadline at most until then. A child that may be
// reaped by the system (SIGCHLD ignored) must be waited for with SIGCHLD at its default.
ChildEnd waitForChild(const Child& child,
                      std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);

// Ends the child (with its process group when it has one) and collects it.
void endChild(const Child& child);

// While it lives, the terminal's interrupt and quit keys (Ctrl-C and Ctrl-\; on Windows
// Ctrl-C and Ctrl-Break) are the child's alone: this process does not end by them. One at
// a time.
class KeysToChild {
public:
    KeysToChild();
    ~KeysToChild();
    KeysToChild(const KeysToChild&) = delete;
    KeysToChild& operator=(const KeysToChild&) = delete;
};

}  // namespace platform
