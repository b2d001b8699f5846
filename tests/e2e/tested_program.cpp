/*
 * Answers layout questions about a program table by walking its step lists by kind, without
 * running a program.
 */
#include "tested_program.h"

namespace e2e {

namespace layout {

using program_table::Step;
using program_table::StepKind;
using program_table::Steps;

int startRow(const program_table::ProgramTable& table) {
    int rows = 0;
    for (const Step& step : table.passSteps) {
        // A clear drops the rows counted before it: Line, Line, Clear gives start row 1, and
        // Clear, Line gives 2.
        if (step.kind == StepKind::Clear) rows = 0;
        if (step.kind == StepKind::Line) ++rows;
    }
    return rows + 1;
}

bool clears(const Steps& steps) {
    for (const Step& step : steps)
        if (step.kind == StepKind::Clear) return true;
    return false;
}

int blankLines(const Steps& steps) {
    int count = 0;
    for (const Step& step : steps)
        if (step.kind == StepKind::Line && step.text.empty()) ++count;
    return count;
}

bool showsDateAndTime(const Steps& steps) {
    for (const Step& step : steps)
        if (step.kind == StepKind::DateLine) return true;
    return false;
}

// Red and cyan must stand in one step, in the opening or pass steps; any other pair counts as the
// terminal's own.
Colours coloursOf(const program_table::ProgramTable& table) {
    for (const Steps* steps : {&table.openingSteps, &table.passSteps})
        for (const Step& step : *steps)
            if (step.kind == StepKind::Colours && step.foreground == quiz::PcColour::Red &&
                step.background == quiz::PcColour::Cyan)
                return Colours::RedOnCyan;
    return Colours::TerminalDefault;
}

}  // namespace layout

}  // namespace e2e
