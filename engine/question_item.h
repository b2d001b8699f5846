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

// Most pieces one line holds.
inline constexpr std::size_t mostPieces = 3;
// The pieces of one line in order; most lines have one, two options side by side have two,
// and a line across rows has one for each row.
using LinePieces = std::array<Piece, mostPieces>;

// One line of a question: where it goes and its pieces. Each text pointer in the program's
// data is one that the loader writes as the program starts, which makes its page of memory
// the program's own; so a line holds its pieces packed, a pointer and two bytes each, and a
// bank's lines fill few pages.
class QuestionLine {
public:
    constexpr QuestionLine() = default;
    // The line's place and pieces; a piece's text and its column are each at most 255.
    constexpr QuestionLine(Place place, const LinePieces& pieces) : place_(place) {
        for (std::size_t i = 0; i < mostPieces; ++i) {
            if (pieces[i].text.size() > 255 || pieces[i].column < 1 || pieces[i].column > 255)
                throw std::length_error("QuestionLine: a piece too long or out of the row");
            texts_[i] = pieces[i].text.data();
            sizes_[i] = static_cast<std::uint8_t>(pieces[i].text.size());
            columns_[i] = static_cast<std::uint8_t>(pieces[i].column);
        }
    }

    // Where the line goes.
    constexpr Place place() const { return place_; }
    // The piece at the index, from 0, below mostPieces; the pieces the line does not use have
    // no text.
    constexpr Piece piece(std::size_t i) const { return {columns_[i], {texts_[i], sizes_[i]}}; }
    // What it says, piece by piece.
    constexpr LinePieces pieces() const { return {piece(0), piece(1), piece(2)}; }

private:
    std::array<const char*, mostPieces> texts_{};
    std::array<std::uint8_t, mostPieces> sizes_{};
    std::array<std::uint8_t, mostPieces> columns_{1, 1, 1};
    Place place_ = Place::ScreenAndCopy;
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
