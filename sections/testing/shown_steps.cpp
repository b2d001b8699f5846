#include "shown_steps.h"

#include <utility>

namespace bank_test {

using quiz::OutputStep;
using quiz::StepKind;

void PrintTo(const Shown& shown, std::ostream* os) {
    *os << static_cast<int>(shown.kind) << " \"" << shown.text << "\"";
}

std::vector<Shown> shownOf(const quiz::StepList& steps) {
    std::vector<Shown> out;
    for (const OutputStep& s : steps) {
        // A colour step shows as its palette numbers, "4 on 3" for red on cyan.
        const std::string text = s.kind == StepKind::Colours
                                     ? std::to_string(static_cast<int>(s.colours.foreground)) + " on " +
                                           std::to_string(static_cast<int>(s.colours.background))
                                     : std::string(s.text);
        out.push_back({s.kind, text});
    }
    return out;
}

Shown blankLine() { return {StepKind::Line, ""}; }
Shown text(std::string line) { return {StepKind::Line, std::move(line)}; }
Shown act(StepKind kind) { return {kind, ""}; }

void PrintTo(const StepListCase& c, std::ostream* os) { *os << c.name << " steps"; }
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

}  // namespace bank_test
