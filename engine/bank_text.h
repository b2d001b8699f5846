#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "output_step.h"
#include "question_item.h"

// The vocabulary the section banks are written in, so that a bank reads like the screens
// and the copy it describes.
namespace quiz::bank {

// A blank screen line.
OutputStep blank();
// A screen line with the text.
OutputStep line(std::string text);
// Clears the screen.
OutputStep clear();
// Today's date on a line of its own.
OutputStep dateLine();
// The time of day on a line of its own.
OutputStep timeLine();
// The red-on-cyan screen set-up.
OutputStep colourSetup();
// The screen settings on leaving.
OutputStep colourExit();
// The given number of blank screen lines.
std::vector<OutputStep> blanks(int count);
// Screen lines with the texts, one under another.
std::vector<OutputStep> lines(std::initializer_list<std::string> texts);
// The step lists joined in order.
std::vector<OutputStep> join(std::initializer_list<std::vector<OutputStep>> parts);

// The text after the given number of blanks, for a line whose copy stands at another
// indentation than its screen.
std::string indented(int blanks, std::string text);
// One stored line whose parts each begin a new row: every part but the last is filled out
// with blanks to the full 80 columns, so that the wrap starts the next part in column 1.
std::string acrossRows(std::initializer_list<std::string> parts);

// Where one line of a question goes.
enum class Place {
    ScreenAndCopy,    // on the question's screen and, in the same place, in the copy
    Screen,           // on the screen only
    Copy,             // in the copy only
    KeyLine,          // in the copy: the text followed by the question's key
    AfterAnswer,      // on the screen under the typed answer, before it is judged
    ScreenAfterCopy,  // a blank screen line written after the question's copy lines
};

// One line of a question as a bank writes it.
struct QuestionLine {
    Place place;       // where the line goes
    std::string text;  // what it says
};

// A line shown on the screen and printed in the copy.
QuestionLine both(std::string text);
// A line on the screen only; without text, a blank screen line.
QuestionLine shown(std::string text = {});
// A line in the copy only; without text, an empty printer line.
QuestionLine printed(std::string text = {});
// The copy's key line: the text, then the key.
QuestionLine keyLine(std::string textBeforeKey);
// A blank line under the typed answer.
QuestionLine blankAfterAnswer();
// A blank screen line while the copy of the question prints.
QuestionLine screenBlankInCopy();

// A question whose screen, after-answer steps and copy are drawn from its lines in order:
// the screen and copy each take their lines in the order written, and the copy's blank
// screen lines follow its printer lines.
QuestionItem question(int number, std::string key, std::initializer_list<QuestionLine> lines);
// The questions in asking order; every screen but the first opens with a clear.
std::vector<QuestionItem> askedInOrder(std::vector<QuestionItem> questions);

}  // namespace quiz::bank
