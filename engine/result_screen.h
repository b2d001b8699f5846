#pragma once

#include <string_view>

#include "score_tally.h"
#include "section_bank.h"
#include "text_screen.h"

namespace quiz {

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
