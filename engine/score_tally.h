#pragma once

#include <array>
#include <string_view>

#include "section_bank.h"
#include "text_screen.h"

namespace quiz {

// A pass fails when more answers than this are wrong.
inline constexpr int wrongLimit = 6;

// The score of the current pass: both counts and a missed flag per question number.
class ScoreTally {
public:
    // Highest question number any section uses.
    static constexpr int maxNumber = 100;

    // Both counts to 0 and the missed flags of firstNumber..lastNumber cleared.
    void reset(int firstNumber, int lastNumber);
    // One more right answer; the question's flag cleared.
    void recordRight(int number);
    // One more wrong answer; the question's flag set.
    void recordWrong(int number);

    // Right answers so far in this pass.
    int right() const { return right_; }
    // Wrong answers so far in this pass.
    int wrong() const { return wrong_; }
    // Whether the question's last answer in this pass was wrong.
    bool missed(int number) const;
    // True when the pass fails the pass limit.
    bool failed() const { return wrong_ > wrongLimit; }

private:
    int right_ = 0;
    int wrong_ = 0;
    std::array<bool, maxNumber + 1> missed_{};
};

// Prints the name, then from the next zone on `got`, then the right count and `right`, the
// wrong count and `wrong`, each on a line of its own: the counts of the result screen and
// of the copy.
void printCounts(LineColumn& channel, std::string_view name, const ScoreTally& tally, std::string_view got,
                 std::string_view right, std::string_view wrong);

// What the student chose at the copy question.
enum class CopyChoice {
    Copy,     // print the copy, then start over
    Restart,  // start over at once
};

// The choice an entry at the copy question makes: only "N" skips the copy.
CopyChoice copyChoiceFor(std::string_view entry);

// Shows the counts, the verdict and the copy question, and reads the choice.
CopyChoice showResultScreen(TextScreen& screen, const SectionBank& bank, const ScoreTally& tally,
                            std::string_view studentName);

}  // namespace quiz
