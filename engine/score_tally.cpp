/*
 * Keeps the score of one pass and turns it into the closing screen. Resetting between passes stops
 * counts carrying over; each recorded answer then updates them, and the result screen reads them
 * for its verdict before returning the copy choice.
 */
#include "score_tally.h"

#include <cstddef>

namespace quiz {

void ScoreTally::reset(int firstNumber, int lastNumber) {
    right_ = 0;
    wrong_ = 0;
    // Flags outside this range keep their values; at() throws std::out_of_range for a number above
    // 100.
    for (int n = firstNumber; n <= lastNumber; ++n) missed_.at(static_cast<std::size_t>(n)) = false;
}

void ScoreTally::recordRight(int number) {
    ++right_;
    missed_.at(static_cast<std::size_t>(number)) = false;
}

void ScoreTally::recordWrong(int number) {
    ++wrong_;
    // Question 7 answered wrongly, then rightly, adds one to both counts but ends with its flag
    // cleared.
    missed_.at(static_cast<std::size_t>(number)) = true;
}

bool ScoreTally::missed(int number) const { return missed_.at(static_cast<std::size_t>(number)); }

void printCounts(LineColumn& channel, std::string_view name, const ScoreTally& tally, std::string_view got,
                 std::string_view right, std::string_view wrong) {
    channel.print(name);
    channel.advanceZone();
    channel.printLine(got);
    channel.printNumberLine(tally.right());
    channel.printLine(right);
    channel.printNumberLine(tally.wrong());
    channel.printLine(wrong);
}

// The match is exact, so "n" and an empty entry both choose Copy.
CopyChoice copyChoiceFor(std::string_view entry) { return entry == "N" ? CopyChoice::Restart : CopyChoice::Copy; }

CopyChoice showResultScreen(TextScreen& screen, const SectionBank& bank, const ScoreTally& tally,
                            std::string_view studentName) {
    auto blanks = [&screen](int count) {
        for (int i = 0; i < count; ++i) screen.endLine();
    };
    screen.clear();
    printCounts(screen, studentName, tally, bank.gotText, bank.rightText, bank.wrongText);
    blanks(1);
    screen.printLine(bank.printerReminder);
    blanks(bank.blanksBeforeVerdict);
    // Six wrong still passes; seven fails.
    screen.printLine(tally.failed() ? bank.failText : bank.passText);
    blanks(bank.blanksAfterVerdict);
    for (std::string_view line : bank.copyQuestionLines) screen.printLine(line);
    return copyChoiceFor(screen.readLine());
}

}  // namespace quiz
