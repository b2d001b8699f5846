#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console_platform.h"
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
