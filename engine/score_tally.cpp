/*
 * Keeps a pass's two counts and its missed flags in step; at() throws std::out_of_range for a
 * question number outside 0 to maxNumber.
 */
#include "score_tally.h"

#include <cstddef>

namespace quiz {

void ScoreTally::reset(int firstNumber, int lastNumber) {
    right_ = 0;
    wrong_ = 0;
    // Flags outside the given range keep their values.
    for (int n = firstNumber; n <= lastNumber; ++n) missed_.at(static_cast<std::size_t>(n)) = false;
}

void ScoreTally::recordRight(int number) {
    ++right_;
    missed_.at(static_cast<std::size_t>(number)) = false;
}

void ScoreTally::recordWrong(int number) {
    ++wrong_;
    missed_.at(static_cast<std::size_t>(number)) = true;
}

bool ScoreTally::missed(int number) const { return missed_.at(static_cast<std::size_t>(number)); }

}  // namespace quiz
