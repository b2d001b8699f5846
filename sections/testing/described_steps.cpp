#include "described_steps.h"

#include <cstddef>

namespace bank_test {

using quiz::Channel;
using quiz::OutputStep;
using quiz::StepKind;

std::string describe(const OutputStep& step) {
    static const char* const names[] = {"Clear",       "Line",      "NoBreak",     "Zone",
                                        "NumberLine",  "DateLine",  "TimeLine",    "EndStatement",
                                        "ColourSetup", "ColourExit"};
    std::string text = step.channel == Channel::Printer ? "printer " : "";
    text += names[static_cast<int>(step.kind)];
    if (step.kind == StepKind::Line || step.kind == StepKind::NoBreak ||
        step.kind == StepKind::Zone)
        text += ":" + step.text;
    return text;
}

std::vector<std::string> describe(const std::vector<OutputStep>& steps) {
    std::vector<std::string> out;
    for (const OutputStep& step : steps) out.push_back(describe(step));
    return out;
}

std::vector<std::string> blankLines(int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), "Line:");
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace bank_test
