#include "question_rows.h"

#include <gtest/gtest.h>

#include <utility>

#include "line_text.h"

namespace bank_test {

Row exact(std::string text) { return {Form::Exact, std::move(text)}; }
Row first() { return {Form::First, {}}; }
Row more(std::size_t indent) { return {Form::More, {}, indent}; }
Row option(char letter, std::size_t indent) { return {Form::Option, {}, indent, letter}; }
Row blank() { return {Form::Blank, {}}; }
Row own(Row row) {
    row.ownText = true;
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

bool carriesQuestionText(Form form) {
    return form == Form::First || form == Form::More || form == Form::Option;
}

std::string misfit(const Row& row, const std::string& text, const std::string& numberForm) {
    switch (row.form) {
    case Form::Blank:
        return text.empty() ? "" : "expected a blank line";
    case Form::Exact:
        return text == row.text ? "" : "expected \"" + row.text + "\"";
    default:
        break;
    }
    if (text.size() > 80) return "over 80 characters";
    if (text.find_first_not_of(' ') == std::string::npos) return "no text";
    if (text.back() == ' ') return "ends in a blank";
    if (row.form == Form::First) {
        if (text.rfind(numberForm, 0) != 0) return "does not open with \"" + numberForm + "\"";
        if (text.size() == numberForm.size()) return "nothing after the number form";
        if (text[numberForm.size()] == ' ') return "blank right after the number form";
        return "";
    }
    if (leadingBlanks(text) != row.indent) return "not at " + std::to_string(row.indent);
    const std::string body = text.substr(row.indent);
    // "A." already reads as an option, whether or not a blank follows.
    const bool looksLikeOption = body.size() > 1 && body[0] >= 'A' && body[0] <= 'D' &&
                                 body[1] == '.';
    if (row.form == Form::More) return looksLikeOption ? "reads as an option" : "";
    if (body.rfind(std::string{row.letter} + ". ", 0) != 0 || body.size() < 4 || body[3] == ' ')
        return std::string("not option ") + row.letter + ". with its text";
    return "";
}

void expectRows(const Rows& expected, const std::vector<std::string>& lines,
                const std::string& numberForm, const std::string& where) {
    ASSERT_EQ(lines.size(), expected.size()) << where << ": number of lines";
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(misfit(expected[i], lines[i], numberForm), "")
            << where << " line " << i + 1 << ": \"" << lines[i] << "\"";
}

}  // namespace bank_test
