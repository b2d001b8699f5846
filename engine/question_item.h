#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace quiz {

// Where one line of a question goes.
enum class Place : std::uint8_t {
    ScreenAndCopy,    // on the question's screen and, in the same place, in the copy
    Screen,           // on the screen only
    Copy,             // in the copy only
    KeyLine,          // in the copy: the text followed by the question's key
    AfterAnswer,      // a blank screen line under the typed answer, before it is judged
    ScreenAfterCopy,  // a blank screen line written after the question's copy lines
};

// One piece of a line's text and the column, from 1, where it starts on the row. The
// channel prints blanks up to the column first, so a piece at column 81 fills the row out to
// its end and begins the next row.
struct Piece {
    int column = 1;         // where the piece starts
    std::string_view text;  // what it says; a piece without text prints nothing
};

// Most pieces one line holds.
inline constexpr std::size_t mostPieces = 3;
// The pieces of one line in order; most lines have one, two options side by side have two,
// and a line across rows has one for each row.
using LinePieces = std::array<Piece, mostPieces>;

// One line of a question: where it goes and what it says.
struct QuestionLine {
    Place place = Place::ScreenAndCopy;  // where the line goes
    LinePieces pieces{};                 // its pieces; those it does not use have no text
};

// One question of a section: its number, its key and its lines in the order written; the
// screen and the copy each take their lines in that order.
struct QuestionItem {
    int number = 0;                         // the number the student sees; it also indexes the missed flag
    std::string_view key;                   // the one entry that counts as right
    std::span<const QuestionLine> lines{};  // every line of the question, held by the bank
};

}  // namespace quiz
