#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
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

// The pieces of one line in order; most lines have one, two options side by side have two,
// and a line across rows has one for each row.
using LinePieces = std::array<Piece, 3>;

// One line of a question.
struct QuestionLine {
    Place place = Place::ScreenAndCopy;  // where the line goes
    LinePieces pieces{};                 // what it says, piece by piece
};

// One question of a section: its number, its key and its lines in the order written; the
// screen and the copy each take their lines in that order.
class QuestionItem {
public:
    // Most lines one question holds.
    static constexpr std::size_t capacity = 20;

    constexpr QuestionItem() = default;
    // The question with the number the student sees, the one entry that counts as right and
    // its lines.
    constexpr QuestionItem(int number, std::string_view key, std::initializer_list<QuestionLine> lines)
        : number_(number), key_(key) {
        if (lines.size() > capacity) throw std::length_error("QuestionItem: too many lines");
        for (const QuestionLine& line : lines) lines_[count_++] = line;
    }

    // The number the student sees; it also indexes the question's missed flag.
    constexpr int number() const { return number_; }
    // The one entry that counts as right.
    constexpr std::string_view key() const { return key_; }
    // Every line of the question in the order written.
    constexpr std::span<const QuestionLine> lines() const { return {lines_.data(), count_}; }

private:
    int number_ = 0;
    std::string_view key_;
    std::array<QuestionLine, capacity> lines_{};
    std::size_t count_ = 0;
};

}  // namespace quiz
