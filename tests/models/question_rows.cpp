/*
 * Builds the expected rows of a program table, checks a bank's stored line against one, and draws
 * the line anew. The builders fill in the fields their form uses and leave the rest at their
 * defaults. misfit chooses its check by the row's form and answers with the first mismatch it
 * meets. drawn takes the words through wordsOf, which drops labels and numbers, so the layout
 * comes from the row and not from the bank's columns. A line across rows is taken part by part,
 * each part judged and drawn as a row of its own.
 */
#include "question_rows.h"

#include <cctype>
#include <utility>

#include "line_text.h"

namespace program_table {

namespace {

Row rowOf(Form form, std::string text = {}, std::size_t indent = 0, char letter = 0) {
    Row row;
    row.form = form;
    row.text = std::move(text);
    row.indent = indent;
    row.letter = letter;
    return row;
}

}  // namespace

Row text(std::string line) { return rowOf(Form::Text, std::move(line)); }
Row blank() { return rowOf(Form::Blank); }
Row first(std::string numberForm) { return rowOf(Form::First, std::move(numberForm)); }
Row more(std::size_t indent) { return rowOf(Form::More, {}, indent); }
Row option(char letter, std::size_t indent) { return rowOf(Form::Option, {}, indent, letter); }
Row sideBySide(char left, char right, std::size_t indent, std::size_t rightColumn) {
    Row row = rowOf(Form::SideBySide, {}, indent, left);
    row.rightLetter = right;
    row.rightColumn = rightColumn;
    return row;
}
Row keyLine(std::string textBeforeKey) { return rowOf(Form::KeyLine, std::move(textBeforeKey)); }
Row acrossRows(std::initializer_list<Row> parts) {
    Row row = rowOf(Form::AcrossRows);
    row.parts = parts;
    return row;
}
Row own(Row row) {
    row.own = true;
    return row;
}

// One Option row per character: "ABC" at 4 gives A, B and C, each after four blanks, and an empty
// string gives no rows.
Rows options(const std::string& letters, std::size_t indent) {
    Rows out;
    for (char letter : letters) out.push_back(option(letter, indent));
    return out;
}

Rows rows(std::initializer_list<Rows> parts) {
    Rows out;
    for (const Rows& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

std::string describe(const StoredLine& line) {
    if (line.empty()) return "(blank)";
    std::string out;
    for (const StoredPiece& piece : line) {
        if (!out.empty()) out += " ";
        out += "at " + std::to_string(piece.column) + " \"" + piece.text + "\"";
    }
    return out;
}

namespace {

// Where a piece after the first of a line across rows starts: past the 80th column, at the
// start of the next row.
constexpr std::size_t nextRowColumn = rowWidth + 1;

// Letters past E and the digit 0 are no labels, so a continuation opening with "F." or "0." does
// not read as an option.
bool isLabel(char c) { return (c >= 'A' && c <= 'E') || (c >= 'a' && c <= 'e') || (c >= '1' && c <= '9'); }

// The columns before the piece's own.
std::size_t columnsBefore(const StoredPiece& piece) { return piece.column > 0 ? piece.column - 1 : 0; }

// The piece as it stands on a row of its own: blanks up to its column, then its text.
std::string onItsRow(const StoredPiece& piece) { return std::string(columnsBefore(piece), ' ') + piece.text; }

// The pieces one after another, each from its column: the tests' own rule of a stored line.
std::string laidOut(const StoredLine& line) {
    std::string out;
    for (const StoredPiece& piece : line) out = paddedTo(std::move(out), columnsBefore(piece)) + piece.text;
    return out;
}

// The words of an option: what follows its label and point.
std::string optionWords(const std::string& text) {
    std::string body = trimmed(text);
    // Any character before a point counts as the label: "A. Yes" loses "A." here and its blank in
    // the trim below. Text with no point in second place is kept whole.
    if (body.size() >= 2 && body[1] == '.') body.erase(0, 2);
    return trimmed(body);
}

// The words of a first line: what follows its number and point.
std::string questionWords(const std::string& text) {
    std::string body = trimmed(text);
    // For "12. What" the digits take `at` to 2 and the point takes it to 3. When nothing follows,
    // `at` equals the size, for which substr gives an empty string.
    std::size_t at = 0;
    while (at < body.size() && std::isdigit(static_cast<unsigned char>(body[at]))) ++at;
    if (at < body.size() && body[at] == '.') ++at;
    return trimmed(body.substr(at));
}

// What is wrong with one row's worth of text (a piece laid out on its row) against a row
// of one piece.
std::string misfitOnRow(const Row& row, const std::string& line) {
    switch (row.form) {
    case Form::Blank:
        return line.empty() ? "" : "expected a blank line";
    case Form::Text:
    case Form::KeyLine:
        return line == row.text ? "" : "expected \"" + row.text + "\"";
    // Two-piece and nested forms have no meaning within a single row, so a part of a line across
    // rows cannot be one of them.
    case Form::SideBySide:
    case Form::AcrossRows:
        return "a row of one piece was expected";
    default:
        break;
    }
    if (line.size() > rowWidth) return "runs past column 80";
    // An empty line is caught here too, which back() in the next check needs: it is undefined on
    // an empty string.
    if (line.find_first_not_of(' ') == std::string::npos) return "no text";
    if (line.back() == ' ') return "ends in a blank";
    if (row.form == Form::First) {
        // rfind from position 0 tests only the start of the line. The words must follow the number
        // form at once, so a form such as "12. " has to carry its own blank.
        if (line.rfind(row.text, 0) != 0) return "does not open with \"" + row.text + "\"";
        if (line.size() == row.text.size()) return "nothing after the number form";
        if (line[row.text.size()] == ' ') return "a blank right after the number form";
        return "";
    }
    if (leadingBlanks(line) != row.indent) return "not at " + std::to_string(row.indent);
    const std::string body = line.substr(row.indent);
    // A continuation whose text opens like "B. " could not be told from an option on the screen,
    // so it is reported.
    const bool readsAsOption = body.size() > 1 && isLabel(body[0]) && body[1] == '.';
    if (row.form == Form::More) return readsAsOption ? "reads as an option" : "";
    // The shortest option is four characters, as in "A. x": letter, point, one blank and a word.
    // The size is tested first so that the indexes after it exist; a second blank, as in "A.  x",
    // fails on body[3].
    if (body.size() < 4 || body[0] != row.letter || body.compare(1, 2, ". ") != 0 || body[3] == ' ')
        return std::string("not option ") + row.letter + ". with its words";
    return "";
}

std::string misfitSideBySide(const Row& row, const StoredLine& line) {
    if (line.size() != 2) return "two pieces side by side expected, not " + std::to_string(line.size());
    const std::string left = onItsRow(line[0]);
    if (const std::string why = misfitOnRow(option(row.letter, row.indent), left); !why.empty())
        return "the left piece: " + why;
    if (line[1].column != row.rightColumn)
        return "the right piece starts at column " + std::to_string(line[1].column) + ", not " +
               std::to_string(row.rightColumn);
    // Columns count from 1 and indents from 0, so a right column of 45 is an indent of 44. The
    // column must therefore be at least 1, or the unsigned subtraction wraps.
    if (const std::string why = misfitOnRow(option(row.rightLetter, row.rightColumn - 1), onItsRow(line[1]));
        !why.empty())
        return "the right piece: " + why;
    // With the right option at column 45, a left piece may end at column 42 at the latest, which
    // leaves 43 and 44 blank; one ending at 43 gives 45 >= 45 and fails.
    if (left.size() + 2 >= row.rightColumn) return "fewer than two blanks between the options";
    return "";
}

// Needs a row with at least one part, since the first piece is read as soon as the counts agree.
std::string misfitAcrossRows(const Row& row, const StoredLine& line) {
    const std::size_t count = row.parts.size();
    if (line.size() != count)
        return std::to_string(count) + " pieces across rows expected, not " + std::to_string(line.size());
    if (line[0].column != 1) return "the first piece starts at column " + std::to_string(line[0].column);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && line[i].column != nextRowColumn)
            return "piece " + std::to_string(i + 1) + " starts at column " + std::to_string(line[i].column) +
                   ", not on the next row";
        // The piece's text is judged without adding blanks for its column, because column 81 is
        // the start of the next row. An option part at indent 4 must hold those four blanks in its
        // text.
        if (const std::string why = misfitOnRow(row.parts[i], line[i].text); !why.empty())
            return "row " + std::to_string(i + 1) + " of the line: " + why;
    }
    return "";
}

}  // namespace

// Blank asks for no pieces at all, so one piece with empty text does not fit. Fixed texts may be
// split into several pieces, as they are compared only once joined. A key line is compared without
// its key, which drawn adds.
std::string misfit(const Row& row, const StoredLine& line) {
    switch (row.form) {
    case Form::Blank:
        return line.empty() ? "" : "expected a blank line";
    case Form::Text:
    case Form::KeyLine:
        return misfitOnRow(row, laidOut(line));
    case Form::SideBySide:
        return misfitSideBySide(row, line);
    case Form::AcrossRows:
        return misfitAcrossRows(row, line);
    case Form::First:
    case Form::More:
    case Form::Option:
        break;
    }
    if (line.size() != 1) return "one piece expected, not " + std::to_string(line.size());
    // The indent may come from the column or from the text: "A. x" at column 5 and "    A. x" at
    // column 1 both stand at indent 4.
    return misfitOnRow(row, onItsRow(line[0]));
}

std::vector<std::string> wordsOf(const Row& row, const StoredLine& line) {
    // A missing piece reads as empty text, so the number of entries depends on the row and not on
    // how many pieces the line has.
    auto textOf = [&line](std::size_t i) { return i < line.size() ? line[i].text : std::string(); };
    switch (row.form) {
    case Form::First:
        return {questionWords(textOf(0))};
    case Form::More:
        return {trimmed(textOf(0))};
    case Form::Option:
        return {optionWords(textOf(0))};
    case Form::SideBySide:
        return {optionWords(textOf(0)), optionWords(textOf(1))};
    case Form::AcrossRows: {
        std::vector<std::string> words;
        // Each piece becomes a line of its own for its part, and the results are joined into one
        // flat list in row order.
        for (std::size_t i = 0; i < row.parts.size(); ++i)
            for (std::string& w : wordsOf(row.parts[i], {{1, textOf(i)}})) words.push_back(std::move(w));
        return words;
    }
    case Form::Text:
    case Form::Blank:
    case Form::KeyLine:
        break;
    }
    return {};
}

// Does not check the fit first: a line that misfits is still drawn, from whatever words its pieces
// give.
std::string drawn(const Row& row, const StoredLine& line, const std::string& key) {
    const std::vector<std::string> words = wordsOf(row, line);
    auto word = [&words](std::size_t i) { return i < words.size() ? words[i] : std::string(); };
    auto optionAt = [](std::size_t indent, char letter, const std::string& w) {
        return std::string(indent, ' ') + letter + ". " + w;
    };
    switch (row.form) {
    case Form::Text:
        return row.text;
    case Form::Blank:
        return "";
    case Form::KeyLine:
        return row.text + key;
    case Form::First:
        return row.text + word(0);
    case Form::More:
        return std::string(row.indent, ' ') + word(0);
    case Form::Option:
        return optionAt(row.indent, row.letter, word(0));
    case Form::SideBySide:
        // Filling to one column short of rightColumn puts the right-hand letter exactly on it.
        return paddedTo(optionAt(row.indent, row.letter, word(0)), row.rightColumn - 1) + row.rightLetter + ". " +
               word(1);
    case Form::AcrossRows: {
        std::string out;
        for (std::size_t i = 0; i < row.parts.size(); ++i) {
            const StoredLine piece = i < line.size() ? StoredLine{{1, line[i].text}} : StoredLine{};
            const std::string part = drawn(row.parts[i], piece, key);
            // Each part but the last is filled to 80 columns so that the next begins at column 81;
            // the last gets no blanks after it.
            out += i + 1 < row.parts.size() ? paddedTo(part, rowWidth) : part;
        }
        return out;
    }
    }
    // Every listed form has returned by now; a value outside the enum would otherwise run off the
    // end, which is undefined.
    return "";
}

}  // namespace program_table
