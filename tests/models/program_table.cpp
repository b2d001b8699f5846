/*
 * Derives the keys, the key lines and a pass's answers from a program's table; answersMissing
 * starts from keysOf and replaces the chosen answers through wrongAnswerFor.
 */
#include "program_table.h"

#include <cctype>

namespace program_table {

std::vector<std::string> keysOf(const ProgramTable& table) {
    std::vector<std::string> keys;
    for (const Question& question : table.questions) keys.push_back(question.key);
    return keys;
}

std::vector<std::string> keyLinesOf(const ProgramTable& table) {
    std::vector<std::string> lines;
    for (const Question& question : table.questions)
        for (const Row& row : question.copy)
            if (row.form == Form::KeyLine) lines.push_back(row.text + question.key);
    return lines;
}

std::string wrongAnswerFor(const std::string& key) {
    const char k = key.empty() ? '?' : key[0];
    if (std::isupper(static_cast<unsigned char>(k))) return std::string(1, static_cast<char>(std::tolower(k)));
    // Key 4 gives 5; 9 goes to 1, since the character after '9' is no digit.
    if (std::isdigit(static_cast<unsigned char>(k))) return std::string(1, k == '9' ? '1' : static_cast<char>(k + 1));
    return key + key;
}

std::vector<std::string> answersMissing(const ProgramTable& table, const std::vector<int>& wrongNumbers) {
    std::vector<std::string> answers = keysOf(table);
    for (int number : wrongNumbers) {
        // Relies on questions numbered without gaps in asking order: with firstNumber 21, number
        // 23 is index 2. A number outside the table makes at() throw.
        std::string& answer = answers.at(static_cast<std::size_t>(number - table.firstNumber));
        answer = wrongAnswerFor(answer);
    }
    return answers;
}

}  // namespace program_table
