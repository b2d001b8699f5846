/*
 * Draws the screens and the printed copy that a pass should produce, as rows of text. Layout,
 * fixed texts and blank counts come from the table, while question and option words come from the
 * bank line in the same position. An item's lines are first selected by place, then drawn row by
 * row and cut to the screen width. The result screen is built from the table alone, and the copy
 * puts the score lines before the questions.
 */
#include "drawn_output.h"

#include "line_text.h"

namespace program_table {

std::string numberForm(int value) { return " " + std::to_string(value) + " "; }

// A name of 11 characters gets three blanks, so the text starts in column 15.
std::string zoned(const std::string& name, const std::string& text) { return paddedTo(name, 14) + text; }

// Cuts by width, even inside a word: at 80 columns, 81 characters give rows of 80 and 1. The
// rows.empty() test makes an empty text yield one empty row, so a blank line still takes up its
// row.
std::vector<std::string> wrapped(const std::string& text) {
    std::vector<std::string> rows;
    for (std::size_t start = 0; start < text.size() || rows.empty(); start += rowWidth)
        rows.push_back(text.substr(start, rowWidth));
    return rows;
}

namespace {

// The pieces of the line that carry text, each with its column.
StoredLine storedLine(const quiz::QuestionLine& line) {
    StoredLine pieces;
    for (const quiz::Piece& piece : line.pieces)
        if (!piece.text.empty()) pieces.push_back({static_cast<std::size_t>(piece.column), std::string(piece.text)});
    return pieces;
}

// The result follows the item's line order, not the order of places. A place given twice would add
// its lines twice.
std::vector<StoredLine> linesAt(const quiz::QuestionItem& item, std::initializer_list<quiz::Place> places) {
    std::vector<StoredLine> lines;
    for (const quiz::QuestionLine& line : item.lines)
        for (quiz::Place place : places)
            if (line.place == place) lines.push_back(storedLine(line));
    return lines;
}

// The rows of the table's lines, each drawn with the words of the bank's line in its place.
std::vector<std::string> drawnRows(const Rows& rows, const std::vector<StoredLine>& lines, const std::string& key) {
    std::vector<std::string> out;
    // The table sets the number of rows; where the bank has no line, the row is drawn from an
    // empty one.
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::string& row : wrapped(drawn(rows[i], i < lines.size() ? lines[i] : StoredLine{}, key)))
            out.push_back(std::move(row));
    return out;
}

}  // namespace

std::vector<StoredLine> screenLinesOf(const quiz::QuestionItem& item) {
    return linesAt(item, {quiz::Place::ScreenAndCopy, quiz::Place::Screen});
}

std::vector<StoredLine> copyLinesOf(const quiz::QuestionItem& item) {
    return linesAt(item, {quiz::Place::ScreenAndCopy, quiz::Place::Copy, quiz::Place::KeyLine});
}

std::vector<std::string> questionScreen(const Question& question, const quiz::QuestionItem& item) {
    std::vector<std::string> rows = drawnRows(question.screen, screenLinesOf(item), question.key);
    // The prompt must stay last, because the pass test replaces the final row with the prompt and
    // the answer.
    rows.push_back("? ");
    return rows;
}

std::vector<std::string> questionCopy(const Question& question, const quiz::QuestionItem& item) {
    return drawnRows(question.copy, copyLinesOf(item), question.key);
}

std::vector<std::string> resultScreen(const ProgramTable& table, const std::string& name, int right, int wrong) {
    std::vector<std::string> rows = {
        zoned(name, table.gotText), numberForm(right), table.rightText, numberForm(wrong), table.wrongText, "",
        table.printerReminder,
    };
    rows.insert(rows.end(), static_cast<std::size_t>(table.blanksBeforeVerdict), "");
    // Six wrong answers still bring the pass text; seven bring the fail text.
    for (const std::string& row : wrapped(wrong > 6 ? table.failText : table.passText)) rows.push_back(row);
    rows.insert(rows.end(), static_cast<std::size_t>(table.blanksAfterVerdict), "");
    rows.push_back(table.copyQuestionLines[0]);
    rows.push_back(table.copyQuestionLines[1]);
    rows.push_back("? ");
    // This also shortens the prompt to a bare question mark and drops the blank after each number.
    for (std::string& row : rows) row = rightTrimmed(row);
    return rows;
}

std::string expectedCopy(const ProgramTable& table, const quiz::SectionBank& bank, const std::string& name,
                         const std::vector<int>& missedNumbers) {
    const int wrong = static_cast<int>(missedNumbers.size());
    // For 81 to 100 with three missed: 100 - 81 + 1 - 3 = 17.
    const int right = table.lastNumber - table.firstNumber + 1 - wrong;
    std::string job;
    // Printed rows keep their trailing blanks, unlike those of the result screen.
    auto line = [&job](const std::string& text) {
        for (const std::string& row : wrapped(text)) job += row + "\r\n";
    };
    if (wrong > 0) line(table.missedHeading);
    for (int number : missedNumbers) line(numberForm(number));
    line(zoned(name, table.copyGotText));
    line(numberForm(right));
    line(table.copyCorrectText);
    line(numberForm(wrong));
    line(table.copyWrongText);
    // Every question of the table is copied, missed or not.
    for (std::size_t i = 0; i < table.questions.size(); ++i) {
        const quiz::QuestionItem empty;
        const quiz::QuestionItem& item = i < bank.questions.size() ? bank.questions[i] : empty;
        for (const std::string& row : questionCopy(table.questions[i], item)) job += row + "\r\n";
    }
    return job;
}

}  // namespace program_table
