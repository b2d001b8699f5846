#include "expected_output.h"

#include <algorithm>
#include <cctype>

#include "memory_channels.h"

namespace e2e {

std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string numberForm(int value) { return " " + std::to_string(value) + " "; }

std::string zoned(const std::string& name, const std::string& text) {
    return name + std::string(14 - name.size(), ' ') + text;
}

std::vector<std::string> wrapped(const std::string& text) {
    std::vector<std::string> rows;
    for (std::size_t start = 0; start < text.size() || rows.empty(); start += 80)
        rows.push_back(text.substr(start, 80));
    return rows;
}

namespace {

bool onScreen(quiz::Place place) { return place == quiz::Place::ScreenAndCopy || place == quiz::Place::Screen; }
bool inCopy(quiz::Place place) { return place == quiz::Place::ScreenAndCopy || place == quiz::Place::Copy; }

}  // namespace

std::vector<std::string> questionScreen(const quiz::QuestionItem& question) {
    std::vector<std::string> rows;
    for (const quiz::QuestionLine& line : question.lines())
        if (onScreen(line.place))
            for (const std::string& row : wrapped(std::string(line.text))) rows.push_back(row);
    rows.push_back("? ");
    return rows;
}

std::string wrongAnswerFor(const std::string& key) {
    const char k = key.at(0);
    if (std::isupper(static_cast<unsigned char>(k))) return std::string(1, static_cast<char>(std::tolower(k)));
    if (std::isdigit(static_cast<unsigned char>(k))) return std::string(1, k == '9' ? '1' : static_cast<char>(k + 1));
    return key + key;
}

std::vector<std::string> answersMissing(const ProgramTable& table, const std::vector<int>& wrongNumbers) {
    std::vector<std::string> answers = table.keys;
    for (int number : wrongNumbers) {
        std::string& answer = answers.at(static_cast<std::size_t>(number - table.firstNumber));
        answer = wrongAnswerFor(answer);
    }
    return answers;
}

std::vector<std::string> resultScreen(const ProgramTable& table, const std::string& name, int right, int wrong) {
    std::vector<std::string> rows = {
        zoned(name, table.gotText), numberForm(right), table.rightText, numberForm(wrong), table.wrongText, "",
        table.printerReminder,
    };
    rows.insert(rows.end(), static_cast<std::size_t>(table.blanksBeforeVerdict), "");
    for (const std::string& row : wrapped(wrong > 6 ? table.failText : table.passText)) rows.push_back(row);
    rows.insert(rows.end(), static_cast<std::size_t>(table.blanksAfterVerdict), "");
    rows.push_back(table.copyQuestionLines[0]);
    rows.push_back(table.copyQuestionLines[1]);
    rows.push_back("? ");
    for (std::string& row : rows) row = trimmed(row);
    return rows;
}

std::string expectedCopy(const ProgramTable& table, const std::string& name, const std::vector<int>& missedNumbers) {
    const int wrong = static_cast<int>(missedNumbers.size());
    const int right = table.lastNumber - table.firstNumber + 1 - wrong;
    std::string job;
    auto line = [&job](const std::string& text) { job += text + "\r\n"; };
    if (wrong > 0) line(table.missedHeading);
    for (int number : missedNumbers) line(numberForm(number));
    line(zoned(name, table.copyGotText));
    line(numberForm(right));
    line(table.copyCorrectText);
    line(numberForm(wrong));
    line(table.copyWrongText);

    for (const quiz::QuestionItem& question : table.bank().questions)
        for (const quiz::QuestionLine& printed : question.lines()) {
            std::string text(printed.text);
            if (printed.place == quiz::Place::KeyLine)
                text += question.key();
            else if (!inCopy(printed.place))
                continue;
            for (const std::string& row : wrapped(text)) job += row + "\r\n";
        }
    return job;
}

std::vector<std::string> jobLines(const std::string& job) { return quiz::testing::MemoryPrinter::linesOf(job); }

::testing::AssertionResult sameJob(const std::string& job, const std::string& expected) {
    if (job == expected) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < job.size() && at < expected.size() && job[at] == expected[at]) ++at;
    const std::size_t lineStart = expected.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = lineStart == std::string::npos || at == 0 ? 0 : lineStart + 1;
    auto excerpt = [from](const std::string& text) {
        return ::testing::PrintToString(text.substr(std::min(from, text.size()), 120));
    };
    return ::testing::AssertionFailure()
           << "the job (" << job.size() << " bytes) differs from the expected one (" << expected.size()
           << " bytes) from byte " << at << " on, in line " << jobLines(expected.substr(0, from)).size() + 1
           << "\n  expected: " << excerpt(expected) << "\n  printed:  " << excerpt(job);
}

}  // namespace e2e
