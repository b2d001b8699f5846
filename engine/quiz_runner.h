#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "printer_channel.h"
#include "results_log.h"
#include "score_tally.h"
#include "section_bank.h"
#include "text_screen.h"

namespace quiz {

// The entry of every section program: answers the command line (help, the version, or the
// refusal of an unknown option or argument), or else runs the bank on the system's console
// and printer (console_main.cpp; in a browser, the web layer's); returns the program's exit
// status. Escape sequences and colours go out by the rule of platform::screenOutput; with
// colours, the terminal gets its default attributes back on leaving and on a terminating
// signal.
int runOnConsole(const SectionBank& bank, const char* programName, int argc, char** argv);

// What a school lab's administrator may set in the environment of the section programs.
struct LabSettings {
    std::string copyFolder;  // NURSING_EXAMS_COPY_DIR: where copies the spooler does not take go first
    std::string resultsLog;  // NURSING_EXAMS_RESULTS: the results log; empty: none is written
};

// The settings from this process's environment (platform::environmentVariable); a variable
// that is unset or empty sets nothing.
LabSettings labSettings();

// The main loop of every section program: passes of start screen, greeting, introduction,
// twenty questions, result screen and copy, until the student leaves with "X".
class QuizRunner {
public:
    // Where the runner is in a pass.
    enum class State {
        Opening, PassStart, StartScreen, Greeting, NameEntry, Introduction, Question, Result,
        Copying, Leaving, Ended,
    };

    // The runner speaks through these channels for its whole life. Lines for standard error
    // go to `errors` (none are written without it); each pass that reaches its result
    // screen is recorded in `log`, when there is one, and a line the class's log did not
    // take is told in a notice once the copy question is answered. Both outlive the runner.
    QuizRunner(TextScreen& screen, PrinterChannel& printer, ErrorLines* errors = nullptr,
               const ResultsLog* log = nullptr);

    // Runs the bank's passes. Returns the exit status: 0 when the student left with "X" or
    // the input ended at the start screen, 1 when the input ended anywhere else.
    int run(const SectionBank& bank);

    // The tally of the current (or last) pass.
    const ScoreTally& tally() const { return tally_; }
    // The name read at the last greeting.
    const std::string& studentName() const { return studentName_; }
    // The entries of the current (or last) pass, in the order asked, in their visible form.
    const std::vector<std::string>& answers() const { return answers_; }

    // Where an entry read at the start screen leads: the greeting or the name entry (a new
    // pass begins), leaving, or the start screen again.
    static State afterStartEntry(const SectionBank& bank, std::string_view entry);

private:
    State step(const SectionBank& bank, State state);
    State startScreen(const SectionBank& bank);
    void askQuestions(const SectionBank& bank);
    State showResult(const SectionBank& bank);
    void printCopyOf(const SectionBank& bank);
    void say(const std::string& errorLine);

    TextScreen& screen_;
    PrinterChannel& printer_;
    ErrorLines* errors_;
    const ResultsLog* log_;
    ScoreTally tally_;
    std::string studentName_;
    std::string started_;
    std::vector<std::string> answers_;
};

// Runs the bank's passes on the platform's console and printer with the lab's settings:
// copies that the spooler does not take go to the copy folder first, each pass that reaches
// its result screen goes into the results log where one is set (with the account and the
// computer, and into the student's own log when the class's does not take it), and lines
// for standard error go to `errors`. Returns the runner's exit status.
int runWithLab(const SectionBank& bank, ConsolePlatform& console, PrinterPlatform& printerPlatform,
               const char* programName, const LabSettings& lab, ErrorLines& errors);

}  // namespace quiz
