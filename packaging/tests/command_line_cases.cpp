#include "command_line_cases.h"

#include <gtest/gtest.h>

#include "command_run.h"
#include "installed_files.h"

namespace packaging {

const std::vector<CommandLineCase>& commandLineCases() {
    using enum CommandLineOutcome;
    static const std::vector<CommandLineCase> cases{
        {"Help", {"--help"}, Help, "", {}},
        {"ShortHelp", {"-h"}, ActsAs, "", {"--help"}},
        {"Version", {"--version"}, Version, "", {}},
        {"FirstOptionDecides", {"--version", "--help", "extra"}, Version, "", {}},
        {"EndOfOptionsAlone", {"--"}, ActsAs, "", {}},
        {"MisspelledOption", {"--hlep"}, Refused, "unknown option '--hlep'", {}},
        {"UnknownShortOption", {"-x"}, Refused, "unknown option '-x'", {}},
        {"OptionWithAValue", {"--version=1"}, Refused, "unknown option '--version=1'", {}},
        {"OptionInOtherCase", {"--Help"}, Refused, "unknown option '--Help'", {}},
        {"UnknownBeforeAKnownOption", {"-x", "--version"}, Refused, "unknown option '-x'", {}},
        {"Argument", {"extra"}, Refused, "unexpected argument 'extra'", {}},
        {"DosSwitch", {"/?"}, Refused, "unexpected argument '/?'", {}},
        {"LoneDash", {"-"}, Refused, "unexpected argument '-'", {}},
        {"EmptyArgument", {""}, Refused, "unexpected argument ''", {}},
        {"OptionAfterEndOfOptions", {"--", "--help"}, Refused, "unexpected argument '--help'", {}},
        // What is refused is shown in its visible form: it cannot act on the terminal or
        // split the line.
        {"ControlsInAnOption", {"--x\x1b[2J\x07"}, Refused, "unknown option '--x^[[2J^G'", {}},
        {"LineEndInAnArgument", {"one\ntwo"}, Refused, "unexpected argument 'one^Jtwo'", {}},
        {"C1ControlInAnArgument", {"\xc2\x9b" "31m"}, Refused, "unexpected argument '<9B>31m'", {},
         "unexpected argument '?31m'"},
    };
    return cases;
}

namespace {

CommandRun runWith(const CommandLineProgram& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> command = program.command;
    command.insert(command.end(), arguments.begin(), arguments.end());
    return runCommand(command);
}

}  // namespace

void expectCommandLineOutcome(const CommandLineProgram& program, const CommandLineCase& commandLine,
                              const std::string& lineEnd) {
    const CommandRun run = runWith(program, commandLine.arguments);
    const std::string usage = "Usage: " + program.name + " [--help | --version]" + lineEnd;
    switch (commandLine.outcome) {
    case CommandLineOutcome::Help:
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out.substr(0, usage.size()), usage);
        EXPECT_EQ(run.err, "");
        break;
    case CommandLineOutcome::Version:
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, program.name + " " + projectVersion + lineEnd);
        EXPECT_EQ(run.err, "");
        break;
    case CommandLineOutcome::Refused:
        EXPECT_EQ(run.status, 2);
        // Nothing on standard output: no screen and no wait message, so nothing was started.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, program.name + ": " +
                               (program.windows && !commandLine.windowsRefusal.empty() ? commandLine.windowsRefusal
                                                                                       : commandLine.refusal) +
                               lineEnd + usage);
        break;
    case CommandLineOutcome::ActsAs: {
        const CommandRun other = runWith(program, commandLine.actsAs);
        EXPECT_NE(other.out, "") << "the other command line shows nothing to compare with";
        EXPECT_EQ(run.status, other.status);
        EXPECT_EQ(run.out, other.out);
        EXPECT_EQ(run.err, other.err);
        break;
    }
    }
}

std::string caseName(const CommandLineCase& commandLine) { return commandLine.name; }

void PrintTo(const CommandLineCase& commandLine, std::ostream* out) { *out << commandLine.name; }

void PrintTo(const CommandLineProgram& program, std::ostream* out) { *out << program.name; }

}  // namespace packaging
