#include "shown_steps.h"

#include <utility>

namespace bank_test {

using quiz::Channel;
using quiz::OutputStep;
using quiz::StepKind;

void PrintTo(const Shown& shown, std::ostream* os) {
    *os << (shown.channel == Channel::Screen ? "screen " : "printer ")
        << static_cast<int>(shown.kind) << " \"" << shown.text << "\"";
}

std::vector<Shown> shownOf(const std::vector<OutputStep>& steps) {
    std::vector<Shown> out;
    for (const OutputStep& s : steps) {
        EXPECT_EQ(s.source, quiz::Source::Literal) << "bank steps print literal texts";
        out.push_back({s.channel, s.kind, s.text});
    }
    return out;
}

Shown blankLine() { return {Channel::Screen, StepKind::Line, ""}; }
Shown text(std::string line) { return {Channel::Screen, StepKind::Line, std::move(line)}; }
Shown act(StepKind kind) { return {Channel::Screen, kind, ""}; }

void PrintTo(const StepListCase& c, std::ostream* os) { *os << c.name << " steps"; }
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

}  // namespace bank_test
