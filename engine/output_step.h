#pragma once

#include <string>

namespace quiz {

// Which device a step goes to.
enum class Channel { Screen, Printer };

// The print forms and console actions a step can carry out.
enum class StepKind {
    Clear,         // blank the screen in the current background colour, cursor home
    Line,          // the text, then a line end
    NoBreak,       // the text, no line end
    Zone,          // the text, then on to the next 14-column print zone
    NumberLine,    // a number in the number form, then a line end
    DateLine,      // today's date, then a line end
    TimeLine,      // the time of day, then a line end
    EndStatement,  // closes a printer statement; the printed line stays open
    ColourSetup,   // width, text mode and red on cyan
    ColourExit,    // text mode with colour and red on cyan, on leaving
};

// Where a step's printed value comes from.
enum class Source { Literal, StudentName, RightCount, WrongCount, QuestionNumber };

// One action on the screen or the printer; every screen and printout is a list of these.
struct OutputStep {
    Channel channel = Channel::Screen;   // the device the step goes to
    StepKind kind = StepKind::Line;      // what the step does
    std::string text;                    // what Line, NoBreak and Zone print for a literal source
    Source source = Source::Literal;     // where the printed value comes from
    float value = 0.0f;                  // what NumberLine prints for a literal source
};

// A screen Line with the given text; the empty text makes a blank line.
OutputStep screenLine(std::string text = {});
// A screen step of the given kind with a literal text (none for Clear, DateLine, ...).
OutputStep screenStep(StepKind kind, std::string text = {});
// A printer Line with the given text.
OutputStep printerLine(std::string text = {});

}  // namespace quiz
