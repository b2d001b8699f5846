#pragma once

#include <string>

#include "printer_channel.h"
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

    // The runner speaks through these channels for its whole life.
    QuizRunner(TextScreen& screen, PrinterChannel& printer);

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

    TextScreen& screen_;
    PrinterChannel& printer_;
    ScoreTally tally_;
    std::string studentName_;
};

}  // namespace quiz
