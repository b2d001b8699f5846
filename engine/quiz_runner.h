#pragma once

#include <string>
#include <string_view>

#include "console.h"
#include "error_lines.h"
#include "lab_settings.h"
#include "printer_channel.h"
#include "printer_platform.h"
#include "results_log.h"
#include "score_tally.h"
#include "section_bank.h"
#include "text_screen.h"

namespace quiz {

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
    // screen is recorded in `log`, when there is one. Both outlive the runner.
    QuizRunner(TextScreen& screen, PrinterChannel& printer, ErrorLines* errors = nullptr,
               const ResultsLog* log = nullptr);

    // Runs the bank's passes. Returns the exit status: 0 when the student left with "X" or
    // the input ended at the start screen, 1 when the input ended anywhere else.
    int run(const SectionBank& bank);

    // The tally of the current (or last) pass.
    const ScoreTally& tally() const { return tally_; }
    // The name read at the last greeting.
    const std::string& studentName() const { return studentName_; }

private:
    State step(const SectionBank& bank, State state);
    State startScreen(const SectionBank& bank);
    void askQuestions(const SectionBank& bank);
    void printCopyOf(const SectionBank& bank);
    void say(const std::string& errorLine);

    TextScreen& screen_;
    PrinterChannel& printer_;
    ErrorLines* errors_;
    const ResultsLog* log_;
    ScoreTally tally_;
    std::string studentName_;
};

// What a section program's help says it does, after its usage line.
std::string aboutSectionProgram(std::string_view programName);

// Runs the bank's passes on the platform's console and printer with the lab's settings:
// copies that the spooler does not take go to the copy folder first, each pass that reaches
// its result screen goes into the results log where one is set, and lines for standard
// error go to `errors`. Returns the runner's exit status.
int runWithLab(const SectionBank& bank, ConsolePlatform& console, PrinterPlatform& printerPlatform,
               const char* programName, const LabSettings& lab, ErrorLines& errors);

}  // namespace quiz
