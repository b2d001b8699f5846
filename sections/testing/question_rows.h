#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>


// A language for what each line of a question's screen or copy must be: a fixed text, the
// question's first line, a continuation or an option at an indentation, or a blank.
namespace bank_test {

// What one row of a question's screen or copy must be.
enum class Form {
    Exact,   // a fixed text: heading, prompt or key line
    First,   // the question's first line, opening with the number form
    More,    // a continuation of the question or of an option at an indentation
    Option,  // a lettered option at an indentation
    Blank,   // an empty line
};

// One expected row.
struct Row {
    Form form;                // what the row is
    std::string text;         // Exact: the whole line
    std::size_t indent = 0;   // More and Option: the leading blanks
    char letter = 0;          // Option: its letter or digit
    bool ownText = false;     // in the copy: worded apart from the screen's line
};

// A row of exactly the text.
Row exact(std::string text);
// The question's first line.
Row first();
// A continuation at the indentation.
Row more(std::size_t indent);
// The option with the letter at the indentation.
Row option(char letter, std::size_t indent);
// An empty line.
Row blank();
// The same row, worded in the copy apart from the screen.
Row own(Row row);

// Rows in order.
using Rows = std::vector<Row>;

// Options with the letters in order, all at one indentation.
Rows options(const std::string& letters, std::size_t indent);

// The parts one after the other, as one list of rows.
Rows rows(std::initializer_list<Rows> parts);

// Whether rows of the form carry question or option text, which the copy repeats.
bool carriesQuestionText(Form form);

// What is wrong with a line against its row; empty when it fits. A question or option
// line must fit one row of 80 columns, hold text and not end in a blank; a continuation
// must not read as an option.
std::string misfit(const Row& row, const std::string& text, const std::string& numberForm);

// Expects the lines to be the rows, one for one; `where` names them in failure messages.
void expectRows(const Rows& expected, const std::vector<std::string>& lines,
                const std::string& numberForm, const std::string& where);

}  // namespace bank_test
