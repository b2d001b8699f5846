#pragma once

#include <string_view>

#include "output_step.h"
#include "question_item.h"
#include "text_width.h"

// The vocabulary the section banks are written in, so that a bank reads like the screens
// and the copy it describes. Everything here is evaluated when the program is compiled.
namespace quiz::bank {

// A blank screen line.
constexpr OutputStep blank() { return {StepKind::Line, {}, {}}; }
// A screen line with the text.
constexpr OutputStep line(std::string_view text) { return {StepKind::Line, text, {}}; }
// Clears the screen.
constexpr OutputStep clear() { return {StepKind::Clear, {}, {}}; }
// Today's date on a line of its own.
constexpr OutputStep dateLine() { return {StepKind::DateLine, {}, {}}; }
// The time of day on a line of its own.
constexpr OutputStep timeLine() { return {StepKind::TimeLine, {}, {}}; }
// Later text and clears in these colours.
constexpr OutputStep colours(ScreenColours set) { return {StepKind::Colours, {}, set}; }

// The given number of blank screen lines.
constexpr StepList blanks(int count) {
    StepList list;
    for (int i = 0; i < count; ++i) list.push(blank());
    return list;
}

// Adds one step, or every step of a list, at the end of the list.
constexpr void add(StepList& list, const OutputStep& step) { list.push(step); }
constexpr void add(StepList& list, const StepList& more) { list.append(more); }

// The steps and step lists in order, as one list.
template <typename... Parts>
constexpr StepList steps(const Parts&... parts) {
    StepList list;
    (add(list, parts), ...);
    return list;
}

// Screen lines with the texts, one under another.
template <typename... Texts>
constexpr StepList lines(const Texts&... texts) {
    return steps(line(texts)...);
}

// The text after the given number of blanks: one piece from the column after them.
constexpr LinePieces indented(int blanks, std::string_view text) { return {{{blanks + 1, text}}}; }

// One stored line whose pieces each begin a new row: every piece after the first starts at
// column 81, so the row before it is filled out with blanks to its end.
constexpr LinePieces acrossRows(std::string_view first, std::string_view second, std::string_view third = {}) {
    return {{{1, first}, {lineWidth + 1, second}, {lineWidth + 1, third}}};
}

// A line shown on the screen and printed in the copy.
constexpr QuestionLine both(const LinePieces& pieces) { return {Place::ScreenAndCopy, pieces}; }
constexpr QuestionLine both(std::string_view text) { return both({{{1, text}}}); }
// A line on the screen only; without text, a blank screen line.
constexpr QuestionLine shown(const LinePieces& pieces) { return {Place::Screen, pieces}; }
constexpr QuestionLine shown(std::string_view text = {}) { return shown({{{1, text}}}); }
// A line in the copy only; without text, an empty printer line.
constexpr QuestionLine printed(const LinePieces& pieces) { return {Place::Copy, pieces}; }
constexpr QuestionLine printed(std::string_view text = {}) { return printed({{{1, text}}}); }
// The copy's key line: the text, then the key.
constexpr QuestionLine keyLine(std::string_view textBeforeKey) { return {Place::KeyLine, {{{1, textBeforeKey}}}}; }
// A blank line under the typed answer.
constexpr QuestionLine blankAfterAnswer() { return {Place::AfterAnswer, {}}; }
// A blank screen line while the copy of the question prints.
constexpr QuestionLine screenBlankInCopy() { return {Place::ScreenAfterCopy, {}}; }

// A question with its number, its key and its lines in order.
constexpr QuestionItem question(int number, std::string_view key, std::initializer_list<QuestionLine> lines) {
    return {number, key, lines};
}

}  // namespace quiz::bank
