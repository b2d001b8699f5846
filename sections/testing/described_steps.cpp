/*
 * Turns steps into short texts, so that lists of steps can be compared as vectors of strings and a
 * mismatch can be read at once. Expected lists can be put together from joined() and blankLines()
 * in the same notation.
 */
#include "described_steps.h"

#include <cstddef>

namespace bank_test {

using quiz::OutputStep;
using quiz::StepKind;

std::string describe(const OutputStep& step) {
    switch (step.kind) {
    case StepKind::Clear:
        return "Clear";
    case StepKind::Line:
        return "Line:" + std::string(step.text);
    case StepKind::DateLine:
        return "DateLine";
    case StepKind::TimeLine:
        return "TimeLine";
    case StepKind::Colours:
        return "Colours " + std::to_string(static_cast<int>(step.colours.foreground)) + " on " +
               std::to_string(static_cast<int>(step.colours.background));
    }
    // Reached only when the kind is none of the cases above.
    return "?";
}

std::vector<std::string> describe(const quiz::StepList& steps) {
    std::vector<std::string> out;
    for (const OutputStep& step : steps) out.push_back(describe(step));
    return out;
}

std::vector<std::string> blankLines(int count) {
    // Matches what describe() gives for a Line step with empty text. The count must not be
    // negative, as the cast would make it huge.
    return std::vector<std::string>(static_cast<std::size_t>(count), "Line:");
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace bank_test
