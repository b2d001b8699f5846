#pragma once

#include <string_view>
#include <type_traits>

#include "composed_text.h"
#include "output_step.h"
#include "question_item.h"

// The vocabulary the section banks are written in, so that a bank reads like the screens
// and the copy it describes. Everything here is evaluated when the program is compiled.
namespace quiz::bank {

using quiz::acrossRows;
using quiz::indented;
using quiz::joined;
using quiz::Text;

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

// The steps and step lists in order, as one list.
template <typename... Parts>
constexpr StepList steps(const Parts&... parts) {
    StepList list;
    auto add = [&list](const auto& part) {
        if constexpr (std::is_same_v<std::decay_t<decltype(part)>, StepList>)
            list.append(part);
        else
            list.push(part);
    };
    (add(parts), ...);
    return list;
}

// Screen lines with the texts, one under another.
template <typename... Texts>
constexpr StepList lines(const Texts&... texts) {
    return steps(line(texts)...);
}

// A line shown on the screen and printed in the copy.
constexpr QuestionLine both(std::string_view text) { return {Place::ScreenAndCopy, text}; }
// A line on the screen only; without text, a blank screen line.
constexpr QuestionLine shown(std::string_view text = {}) { return {Place::Screen, text}; }
// A line in the copy only; without text, an empty printer line.
constexpr QuestionLine printed(std::string_view text = {}) { return {Place::Copy, text}; }
// The copy's key line: the text, then the key.
constexpr QuestionLine keyLine(std::string_view textBeforeKey) { return {Place::KeyLine, textBeforeKey}; }
// A blank line under the typed answer.
constexpr QuestionLine blankAfterAnswer() { return {Place::AfterAnswer, {}}; }
// A blank screen line while the copy of the question prints.
constexpr QuestionLine screenBlankInCopy() { return {Place::ScreenAfterCopy, {}}; }

// A question with its number, its key and its lines in order.
constexpr QuestionItem question(int number, std::string_view key, std::initializer_list<QuestionLine> lines) {
    return {number, key, lines};
}

}  // namespace quiz::bank
