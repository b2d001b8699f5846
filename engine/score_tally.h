#pragma once

#include <array>

namespace quiz {

// A pass fails when more answers than this are wrong.
inline constexpr float wrongLimit = 6.0f;

// The score of the current pass: both counts and a missed flag per question number.
class ScoreTally {
public:
    // Highest question number any section uses.
    static constexpr int maxNumber = 100;

    // Both counts to 0 and the missed flags of firstNumber..lastNumber to 0.
    void reset(int firstNumber, int lastNumber);
    // One more right answer; the question's flag to 0.
    void recordRight(float number);
    // One more wrong answer; the question's flag to 1.
    void recordWrong(float number);

    // Right answers so far in this pass.
    float right() const { return right_; }
    // Wrong answers so far in this pass.
    float wrong() const { return wrong_; }
    // 1 when the question's last answer in this pass was wrong, else 0.
    float missed(int number) const;
    // True when the pass fails the pass limit.
    bool failed() const { return wrong_ > wrongLimit; }

private:
    float right_ = 0.0f;
    float wrong_ = 0.0f;
    std::array<float, maxNumber + 1> missed_{};
};

}  // namespace quiz
