#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

// The language in which a program table says what each stored line of a question's screen
// or copy must be: a fixed text, a blank, the question's first line, a continuation, an
// option, two options side by side, the key line, or one stored line across several rows.
// Where a line's words are the question writer's, the row gives only its form and layout.
namespace program_table {

// What one stored line is.
enum class Form {
    Text,     // a fixed text: a heading or a prompt, given whole
    Blank,    // an empty line
    First,    // the question's first line: the number form, then the question's words
    More,     // a further line of the question or of an option, at an indentation
    Option,   // an option: its letter or digit, a point, a blank and its words, at an indentation
    Pair,     // two options side by side, the right-hand one from a given column
    KeyLine,  // in the copy: a fixed text, then the question's key
    Across,   // one stored line whose parts each begin a new row of 80 columns
};

// One expected stored line.
struct Row {
    Form form = Form::Blank;      // what the line is
    std::string text;             // Text: the line; First: its number form; KeyLine: the text before the key
    std::size_t indent = 0;       // More, Option, Pair: the blanks before the words or the left-hand option
    char letter = 0;              // Option, Pair: the (left-hand) option's letter or digit
    char rightLetter = 0;         // Pair: the right-hand option's letter
    std::size_t rightColumn = 0;  // Pair: the column, from 1, where the right-hand option begins
    std::vector<Row> parts;       // Across: the rows the line fills, in order
    bool own = false;             // in the copy: worded apart from the screen
};

// Stored lines in order.
using Rows = std::vector<Row>;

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
Row pair(char left, char right, std::size_t indent, std::size_t rightColumn);
// The key line: the text, then the key.
Row keyLine(std::string textBeforeKey);
// One stored line across rows: every part but the last filled out with blanks to 80 columns.
Row across(std::initializer_list<Row> parts);
// The same row, worded in the copy apart from the screen.
Row own(Row row);

// Options with the letters in order, all at one indentation.
Rows options(const std::string& letters, std::size_t indent);
// The parts one after the other, as one list.
Rows rows(std::initializer_list<Rows> parts);

// Whether lines of the row carry the question writer's words.
bool carriesWords(const Row& row);

// What is wrong with a bank's stored line against its row; empty when it fits.
std::string misfit(const Row& row, const std::string& line);

// The writer's words of a stored line of the row, one entry per question or option part,
// read from the words themselves (never from the columns where the bank put them).
std::vector<std::string> wordsOf(const Row& row, const std::string& line);

// The stored line the row describes with the writer's words of `line`, laid out as the row
// says; for a key line, its text then `key`.
std::string drawn(const Row& row, const std::string& line, const std::string& key);

}  // namespace program_table
