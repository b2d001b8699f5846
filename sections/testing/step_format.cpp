#include "step_format.h"

#include <utility>

namespace program_table {

Step line(std::string text) { return {StepKind::Line, std::move(text)}; }
Step blankLine() { return {StepKind::Line, {}}; }
Step clear() { return {StepKind::Clear, {}}; }
Step dateLine() { return {StepKind::DateLine, {}}; }
Step timeLine() { return {StepKind::TimeLine, {}}; }
Step colours(quiz::PcColour foreground, quiz::PcColour background) {
    return {StepKind::Colours, {}, foreground, background};
}

Steps blanks(int count) { return Steps(static_cast<std::size_t>(count), blankLine()); }

Steps steps(std::initializer_list<Steps> parts) {
    Steps all;
    for (const Steps& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

namespace {

std::string coloursText(quiz::PcColour foreground, quiz::PcColour background) {
    return "colours " + std::to_string(static_cast<int>(foreground)) + " on " +
           std::to_string(static_cast<int>(background));
}

}  // namespace

std::string describe(const Step& step) {
    switch (step.kind) {
    case StepKind::Clear:
        return "clear";
    case StepKind::Line:
        return "line \"" + step.text + "\"";
    case StepKind::DateLine:
        return "date";
    case StepKind::TimeLine:
        return "time";
    case StepKind::Colours:
        return coloursText(step.foreground, step.background);
    }
    return "?";
}

std::string describe(const quiz::OutputStep& step) {
    switch (step.kind) {
    case quiz::StepKind::Clear:
        return "clear";
    case quiz::StepKind::Line:
        return "line \"" + std::string(step.text) + "\"";
    case quiz::StepKind::DateLine:
        return "date";
    case quiz::StepKind::TimeLine:
        return "time";
    case quiz::StepKind::Colours:
        return coloursText(step.colours.foreground, step.colours.background);
    }
    return "?";
}

std::vector<std::string> describe(const Steps& steps) {
    std::vector<std::string> out;
    for (const Step& step : steps) out.push_back(describe(step));
    return out;
}

std::vector<std::string> describe(const quiz::StepList& steps) {
    std::vector<std::string> out;
    for (const quiz::OutputStep& step : steps) out.push_back(describe(step));
    return out;
}

}  // namespace program_table
