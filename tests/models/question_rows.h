#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

// The language in which a program table says what each stored line of a question's screen
// or copy must be: a fixed text, a blank, the question's first line, a continuation, an
// option, two options side by side, the key line, or one stored line across rows. Where a
// line's words are the question writer's, the row gives only its form and layout; the
// words come from the bank's pieces of the line, which the row names one by one.
namespace program_table {

// What one stored line is.
enum class Form {
    Text,        // a fixed text: a heading or a prompt, given whole
    Blank,       // an empty line
    First,       // the question's first line: the number form, then the question's words
    More,        // a further line of the question or of an option, at an indentation
    Option,      // an option: its letter or digit, a point, a blank and its words, at an indentation
    SideBySide,  // two pieces: an option, and a second option from a given column
    KeyLine,     // in the copy: a fixed text, then the question's key
    AcrossRows,  // one piece per row: every piece after the first starts at column 81
};

// One expected stored line.
struct Row {
    Form form = Form::Blank;      // what the line is
    std::string text;             // Text: the line; First: its number form; KeyLine: the text before the key
    std::size_t indent = 0;       // More, Option, SideBySide: the blanks before the words or the left-hand option
    char letter = 0;              // Option, SideBySide: the (left-hand) option's letter or digit
    char rightLetter = 0;         // SideBySide: the right-hand option's letter
    std::size_t rightColumn = 0;  // SideBySide: the column, from 1, where the right-hand option begins
    std::vector<Row> parts;       // AcrossRows: the rows the line fills, in order
    bool own = false;             // in the copy: worded apart from the screen
};

// Stored lines in order.
using Rows = std::vector<Row>;

// One piece of a bank's stored line: the column, from 1, where it starts on its row, and
// its text.
struct StoredPiece {
    std::size_t column = 1;
    std::string text;
};

// A bank's stored line as the bank holds it, piece by piece; a blank line has none.
using StoredLine = std::vector<StoredPiece>;

// Width of a row on the screen and on paper.
inline constexpr std::size_t rowWidth = 80;

// A fixed text.
Row text(std::string line);
// An empty line.
Row blank();
// The question's first line, opening with the number form.
Row first(std::string numberForm);
// A further line at the indentation.
Row more(std::size_t indent);
// The option with the letter at the indentation.
Row option(char letter, std::size_t indent);
// Two options side by side: the left one at the indentation, the right one from the column.
Row sideBySide(char left, char right, std::size_t indent, std::size_t rightColumn);
// The key line: the text, then the key.
Row keyLine(std::string textBeforeKey);
// One stored line across rows: each part a piece of its own, every one after the first at
// column 81, so that the part before it is filled out with blanks to the row's end.
Row acrossRows(std::initializer_list<Row> parts);
// The same row, worded in the copy apart from the screen.
Row own(Row row);

// Options with the letters in order, all at one indentation.
Rows options(const std::string& letters, std::size_t indent);
// The parts one after the other, as one list.
Rows rows(std::initializer_list<Rows> parts);

// The stored line as one readable value for failure messages: its pieces quoted, each
// after the column it starts at.
std::string describe(const StoredLine& line);

// What is wrong with a bank's stored line against its row; empty when it fits.
std::string misfit(const Row& row, const StoredLine& line);

// The writer's words of a stored line of the row, one entry per question or option piece,
// read from the words of each piece (never from the columns where the bank put them).
std::vector<std::string> wordsOf(const Row& row, const StoredLine& line);

// The stored line the row describes with the writer's words of `line`, laid out as the row
// says; for a key line, its text then `key`.
std::string drawn(const Row& row, const StoredLine& line, const std::string& key);

}  // namespace program_table
