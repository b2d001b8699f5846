#include "question_rows.h"

#include <algorithm>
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
Row pair(char left, char right, std::size_t indent, std::size_t rightColumn) {
    Row row = rowOf(Form::Pair, {}, indent, left);
    row.rightLetter = right;
    row.rightColumn = rightColumn;
    return row;
}
Row keyLine(std::string textBeforeKey) { return rowOf(Form::KeyLine, std::move(textBeforeKey)); }
Row across(std::initializer_list<Row> parts) {
    Row row = rowOf(Form::Across);
    row.parts = parts;
    return row;
}
Row own(Row row) {
    row.own = true;
    return row;
}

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

bool carriesWords(const Row& row) {
    switch (row.form) {
    case Form::First:
    case Form::More:
    case Form::Option:
    case Form::Pair:
    case Form::Across:
        return true;
    case Form::Text:
    case Form::Blank:
    case Form::KeyLine:
        return false;
    }
    return false;
}

namespace {

bool isLabel(char c) { return (c >= 'A' && c <= 'E') || (c >= 'a' && c <= 'e') || (c >= '1' && c <= '9'); }

// Where the right-hand option of a pair begins: its letter after two blanks at least, then
// a point; npos when the line holds no such option.
std::size_t rightOptionAt(const std::string& line, char letter) {
    for (std::size_t at = leadingBlanks(line) + 3; at + 1 < line.size(); ++at)
        if (line[at] == letter && line[at + 1] == '.' && line[at - 1] == ' ' && line[at - 2] == ' ') return at;
    return std::string::npos;
}

// The words of an option line: what follows its label and point.
std::string optionWords(const std::string& line) {
    std::string body = trimmed(line);
    if (body.size() >= 2 && body[1] == '.') body.erase(0, 2);
    return trimmed(body);
}

// The words of a first line: what follows its number and point.
std::string questionWords(const std::string& line) {
    std::string body = trimmed(line);
    std::size_t at = 0;
    while (at < body.size() && std::isdigit(static_cast<unsigned char>(body[at]))) ++at;
    if (at < body.size() && body[at] == '.') ++at;
    return trimmed(body.substr(at));
}

// A stored line of `count` parts cut where the writer's words leave the widest gaps: the
// blanks that fill a part out to the row's end run on into the next part's indentation.
std::vector<std::string> piecesOf(const std::string& line, std::size_t count) {
    struct Gap {
        std::size_t start, size;
    };
    std::vector<Gap> gaps;
    for (std::size_t at = leadingBlanks(line); at < line.size();) {
        if (line[at] != ' ') {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < line.size() && line[end] == ' ') ++end;
        if (end < line.size() && end - at >= 2) gaps.push_back({at, end - at});
        at = end;
    }
    std::stable_sort(gaps.begin(), gaps.end(), [](const Gap& a, const Gap& b) { return a.size > b.size; });
    if (gaps.size() > count - 1) gaps.resize(count - 1);
    std::sort(gaps.begin(), gaps.end(), [](const Gap& a, const Gap& b) { return a.start < b.start; });
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (const Gap& gap : gaps) {
        pieces.push_back(line.substr(from, gap.start - from));
        from = gap.start;
    }
    pieces.push_back(line.substr(from));
    while (pieces.size() < count) pieces.emplace_back();
    return pieces;
}

std::string misfitOfPart(const Row& row, const std::string& line) {
    switch (row.form) {
    case Form::Blank:
        return line.empty() ? "" : "expected a blank line";
    case Form::Text:
    case Form::KeyLine:
        return line == row.text ? "" : "expected \"" + row.text + "\"";
    case Form::Across:
        return "a part of a line across rows is one row";
    default:
        break;
    }
    if (line.size() > rowWidth) return "over 80 characters";
    if (line.find_first_not_of(' ') == std::string::npos) return "no text";
    if (line.back() == ' ') return "ends in a blank";
    if (row.form == Form::First) {
        if (line.rfind(row.text, 0) != 0) return "does not open with \"" + row.text + "\"";
        if (line.size() == row.text.size()) return "nothing after the number form";
        if (line[row.text.size()] == ' ') return "a blank right after the number form";
        return "";
    }
    if (leadingBlanks(line) != row.indent) return "not at " + std::to_string(row.indent);
    const std::string body = line.substr(row.indent);
    const bool readsAsOption = body.size() > 1 && isLabel(body[0]) && body[1] == '.';
    if (row.form == Form::More) return readsAsOption ? "reads as an option" : "";
    if (body.size() < 4 || body[0] != row.letter || body.compare(1, 2, ". ") != 0 || body[3] == ' ')
        return std::string("not option ") + row.letter + ". with its words";
    if (row.form == Form::Option) return "";
    const std::size_t at = row.rightColumn - 1;
    if (line.size() < at + 4 || line[at] != row.rightLetter || line.compare(at + 1, 2, ". ") != 0 ||
        line[at + 3] == ' ')
        return std::string("no option ") + row.rightLetter + ". from column " + std::to_string(row.rightColumn);
    if (line.compare(at - 2, 2, "  ") != 0) return "fewer than two blanks between the options";
    return "";
}

}  // namespace

std::string misfit(const Row& row, const std::string& line) {
    if (row.form != Form::Across) return misfitOfPart(row, line);
    const std::size_t count = row.parts.size();
    if (line.size() <= (count - 1) * rowWidth || line.size() > count * rowWidth)
        return "a line across " + std::to_string(count) + " rows holds " + std::to_string(line.size()) +
               " characters";
    for (std::size_t i = 0; i < count; ++i) {
        const std::string piece = line.substr(i * rowWidth, rowWidth);
        const std::string why = misfitOfPart(row.parts[i], i + 1 < count ? rightTrimmed(piece) : piece);
        if (!why.empty()) return "row " + std::to_string(i + 1) + " of the line: " + why;
    }
    return "";
}

std::vector<std::string> wordsOf(const Row& row, const std::string& line) {
    switch (row.form) {
    case Form::First:
        return {questionWords(line)};
    case Form::More:
        return {trimmed(line)};
    case Form::Option:
        return {optionWords(line)};
    case Form::Pair: {
        const std::size_t at = rightOptionAt(line, row.rightLetter);
        if (at == std::string::npos) return {optionWords(line)};
        return {optionWords(line.substr(0, at)), optionWords(line.substr(at))};
    }
    case Form::Across: {
        std::vector<std::string> words;
        const std::vector<std::string> pieces = piecesOf(line, row.parts.size());
        for (std::size_t i = 0; i < row.parts.size(); ++i)
            for (std::string& w : wordsOf(row.parts[i], pieces[i])) words.push_back(std::move(w));
        return words;
    }
    case Form::Text:
    case Form::Blank:
    case Form::KeyLine:
        break;
    }
    return {};
}

std::string drawn(const Row& row, const std::string& line, const std::string& key) {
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
    case Form::Pair:
        return paddedTo(optionAt(row.indent, row.letter, word(0)), row.rightColumn - 1) + row.rightLetter + ". " +
               word(1);
    case Form::Across: {
        std::string out;
        const std::vector<std::string> pieces = piecesOf(line, row.parts.size());
        for (std::size_t i = 0; i < row.parts.size(); ++i) {
            const std::string part = drawn(row.parts[i], pieces[i], key);
            out += i + 1 < row.parts.size() ? paddedTo(part, rowWidth) : part;
        }
        return out;
    }
    }
    return "";
}

}  // namespace program_table
