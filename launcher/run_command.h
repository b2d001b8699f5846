#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace launcher {

// The process environment: entries of the form NAME=value, in their order.
using Environment = std::vector<std::string>;

// The value of the first entry whose name matches `name` without regard to the case of
// the letters a to z; the empty text when no entry matches.
std::string findEnvironmentValue(const Environment& environment, std::string_view name);

// Everything one start attempt is given.
struct StartRequest {
    std::string program;                        // full name of the file to start, used as is
    std::vector<std::string> arguments;         // the program's arguments after its own name
    const Environment* environment = nullptr;   // the environment the program is given
};

// Starts the requested program and waits for its end; true when it was started, false when
// it could not be (missing, not executable, not a loadable program).
using StartFunction = std::function<bool(const StartRequest&)>;

// Tells, without starting anything, whether the file of that full name is there and may be
// started; only such a file is given to the StartFunction, so that a search through many
// folders starts no process for the names that are not there.
using LookFunction = std::function<bool(const std::string& program)>;

// How a runCommand ended.
enum class RunOutcome {
    Started,         // a candidate or the interpreter was started and has ended
    DriveOnly,       // the program name was a drive letter and a colon: nothing to start
    NothingStarted,  // every candidate and the interpreter failed, or there is no interpreter
};

// How the platform writes a list of directories and a path, and how its interpreter is
// named and told to run one command.
struct PathSyntax {
    char listSeparator;                       // between the directories of PATH
    char directorySeparator;                  // between a directory and a name in it
    std::string_view interpreterNameEnd;  // characters that end the interpreter's name in COMSPEC
    std::string_view commandSwitch;       // the interpreter's argument before the command
};

// Paths as Linux writes them; the interpreter's name in COMSPEC ends at its first blank
// (a slash belongs to the name there) and it takes "-c".
inline constexpr PathSyntax posixPaths{':', '/', " ", "-c"};

// Paths as Windows writes them; the interpreter's name in COMSPEC ends at its first blank
// or slash, and it takes "/C".
inline constexpr PathSyntax windowsPaths{';', '\\', " /", "/C"};

// Makes the drive of the given letter (upper case) the current one.
using DriveFunction = std::function<void(char letter)>;

// Finds and starts the program: the name as given (relative to the current directory), then
// the name in each directory of PATH in order (an empty entry, like any other, gets the
// directory separator, so it names the root directory), then the interpreter named by
// COMSPEC (its value up to the first of the platform's name ends) with the platform's
// command switch and the whole command: the name, a blank and the tail. The program's own
// arguments are the tail's blank-separated words. Every name, the interpreter's included,
// is first looked at with `look` and started only when it is there and may be started. A
// name that is a drive letter and a colon starts nothing; `selectDrive`, where the
// platform has drives, makes that drive the current one.
RunOutcome runCommand(std::string_view programName, std::string_view tail,
                      const Environment& environment, const PathSyntax& paths,
                      const LookFunction& look, const StartFunction& start,
                      const DriveFunction& selectDrive = {});

// Tries to start one candidate: with ".com", then ".exe" when its file's own name (after
// the last slash or backslash) holds no full stop; not at all when the first full stop of
// that name is followed by BAT in any case; else as it is. A name is started only when
// `look` finds it. The request's program is set for each attempt. True when started.
bool tryStart(std::string_view candidate, StartRequest& request, const LookFunction& look,
              const StartFunction& start);

}  // namespace launcher
