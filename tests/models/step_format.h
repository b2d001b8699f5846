#pragma once

#include <string>
#include <vector>

#include "output_step.h"

// The one form in which the tests write a program's fixed step lists, and read a bank's.
namespace program_table {

// What a step does.
enum class StepKind {
    Clear,     // blanks the screen; the next text starts on row 1
    Line,      // the text, then a line end
    DateLine,  // today's date on a row of its own
    TimeLine,  // the time of day on a row of its own
    Colours,   // later text and clears in the step's colours
};

// One expected step of a fixed screen.
struct Step {
    StepKind kind = StepKind::Line;                        // what it does
    std::string text;                                      // Line: what it prints
    quiz::PcColour foreground = quiz::PcColour::LightGrey;  // Colours: the text
    quiz::PcColour background = quiz::PcColour::Black;      // Colours: the cells behind it
};

// Steps in order.
using Steps = std::vector<Step>;

// A screen line with the text.
Step line(std::string text);
// A blank screen line.
Step blankLine();
// Blanks the screen.
Step clear();
// Today's date on a line of its own.
Step dateLine();
// The time of day on a line of its own.
Step timeLine();
// Later text and clears in these colours.
Step colours(quiz::PcColour foreground, quiz::PcColour background);
// The given number of blank lines.
Steps blanks(int count);
// The parts one after the other, as one list.
Steps steps(std::initializer_list<Steps> parts);

// A step as one readable value, so that whole lists compare and print plainly:
// "clear", "line \"text\"", "date", "time", "colours 4 on 3".
std::string describe(const Step& step);
std::string describe(const quiz::OutputStep& step);
// Each step of the list, described.
std::vector<std::string> describe(const Steps& steps);
std::vector<std::string> describe(const quiz::StepList& steps);

}  // namespace program_table
