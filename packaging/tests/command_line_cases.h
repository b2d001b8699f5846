#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace packaging {

// What a program must do with one command line.
enum class CommandLineOutcome {
    Help,     // the usage on standard output, status 0
    Version,  // the name and version on standard output, status 0
    Refused,  // one line naming what is refused and the usage on standard error, status 2
    ActsAs,   // exactly what the program does with another command line
};

// One command line given to every program, and what it must do with it.
struct CommandLineCase {
    std::string name;                    // names the case
    std::vector<std::string> arguments;  // the command line after the program's name
    CommandLineOutcome outcome;
    std::string refusal;                 // Refused: the line's text after "PROGRAM: "
    std::vector<std::string> actsAs;     // ActsAs: the other command line
    std::string windowsRefusal = {};     // Refused, where a Windows program's differs: it gets its
                                         // arguments in the ANSI code page, which lacks the C1 controls
};

// The command lines every one of the eight programs is given, on each platform.
const std::vector<CommandLineCase>& commandLineCases();

// A program as the tests start it: its name, and the command that starts it without
// arguments (for a Windows program, wine with the program's file).
struct CommandLineProgram {
    std::string name;
    std::vector<std::string> command;
    bool windows = false;  // a Windows program under wine
};

// Runs the program with the case's command line and checks what it did, every line of
// its answer ended by lineEnd (the platform's text convention).
void expectCommandLineOutcome(const CommandLineProgram& program, const CommandLineCase& commandLine,
                              const std::string& lineEnd);

// The case's and the program's names, in test listings and messages.
std::string caseName(const CommandLineCase& commandLine);
void PrintTo(const CommandLineCase& commandLine, std::ostream* out);
void PrintTo(const CommandLineProgram& program, std::ostream* out);

}  // namespace packaging
