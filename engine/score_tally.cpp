#include "score_tally.h"

#include <stdexcept>

namespace quiz {

namespace {

int flagIndex(float number) {
    const auto index = static_cast<int>(number);
    if (index < 0 || index > ScoreTally::maxNumber || static_cast<float>(index) != number)
        throw std::out_of_range("question number outside the missed table");
    return index;
}

}  // namespace

void ScoreTally::reset(int firstNumber, int lastNumber) {
    right_ = 0.0f;
    wrong_ = 0.0f;
    for (int n = firstNumber; n <= lastNumber; ++n) missed_.at(static_cast<std::size_t>(n)) = 0.0f;
}

void ScoreTally::recordRight(float number) {
    right_ += 1.0f;
    missed_[static_cast<std::size_t>(flagIndex(number))] = 0.0f;
}

void ScoreTally::recordWrong(float number) {
    wrong_ += 1.0f;
    missed_[static_cast<std::size_t>(flagIndex(number))] = 1.0f;
}

float ScoreTally::missed(int number) const {
    return missed_.at(static_cast<std::size_t>(number));
}

}  // namespace quiz
