#pragma once

#include <array>
#include <cstddef>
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

// Steps written together, exactly as many as there are. A bank keeps each of its fixed
// screens as a constant of these, and its SectionBank takes them as StepLists.
template <std::size_t count>
using Steps = std::array<OutputStep, count>;

// The given number of blank screen lines.
template <std::size_t count>
constexpr Steps<count> blanks() {
    Steps<count> list;
    list.fill(blank());
    return list;
}

// How many steps a part of a list brings: a step one, a list as many as it has.
template <typename Part>
inline constexpr std::size_t stepsIn = 1;
template <std::size_t count>
inline constexpr std::size_t stepsIn<Steps<count>> = count;

// Puts one step, or every step of a list, into the list at the place, and moves the place on.
template <std::size_t size>
constexpr void put(Steps<size>& list, std::size_t& at, const OutputStep& step) {
    list[at++] = step;
}
template <std::size_t size, std::size_t count>
constexpr void put(Steps<size>& list, std::size_t& at, const Steps<count>& more) {
    for (const OutputStep& step : more) list[at++] = step;
}

// The steps and step lists in order, as one list.
template <typename... Parts>
constexpr Steps<(stepsIn<Parts> + ... + 0)> steps(const Parts&... parts) {
    Steps<(stepsIn<Parts> + ... + 0)> list;
    std::size_t at = 0;
    (put(list, at, parts), ...);
    return list;
}

// Screen lines with the texts, one under another.
template <typename... Texts>
constexpr Steps<sizeof...(Texts)> lines(const Texts&... texts) {
    return {line(texts)...};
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

// A question as the bank writes it: its number, its key and its lines in order, exactly as
// many as it has. The bank keeps it as a constant of its own, and its questions table takes
// each as the engine's QuestionItem, whose lines are these.
template <std::size_t count>
struct WrittenQuestion {
    int number;                             // the number the student sees
    std::string_view key;                   // the one entry that counts as right
    std::array<QuestionLine, count> lines;  // every line, in the order written

    constexpr operator QuestionItem() const& { return {number, key, lines}; }
    // A question that is about to go would leave the item without its lines.
    operator QuestionItem() const&& = delete;
};

// A question with its number, its key and its lines in order.
template <std::size_t count>
constexpr WrittenQuestion<count> question(int number, std::string_view key, const QuestionLine (&lines)[count]) {
    return {number, key, std::to_array(lines)};
}

}  // namespace quiz::bank
