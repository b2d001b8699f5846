// Prints, as one JSON document, what the browser tests expect of each program's page: its
// screens at the reads of a pass, the result screen and the copy, drawn from the program's
// table by the tests' own print rules (sections/testing) and never by the engine. A screen
// is its 25 rows without trailing blanks; "(date)" and "(time)" stand for the date and
// time rows.
#include <cstdio>
#include <string>
#include <vector>

#include "drawn_output.h"
#include "line_text.h"
#include "program_tables.h"
#include "section_banks.h"

namespace {

using quiz::OtherEntryRule;
using program_table::ProgramTable;
using program_table::StepKind;
using program_table::Steps;

// Rows in a drawn screen: shown() cuts longer text to this many rows and pads shorter text up to
// it.
constexpr int screenRows = 25;
// The result screen and the copy are both built with this name, and it is printed with them, so
// the three agree.
const std::string studentName = "Maria Lopez";
// The places, counted from 0, of the pass's wrong answers.
const std::vector<int> wrongPlaces = {1, 8, 16};

// A screen drawn row by row from the table: what the rows show once the last read waits.
class DrawnScreen {
public:
    void clear() { rows_.clear(); }
    // One call may add several rows, since the text is wrapped first; rows() below adds its rows
    // as they are, for text already laid out.
    void line(const std::string& text) {
        for (const std::string& row : program_table::wrapped(text)) rows_.push_back(row);
    }
    void steps(const Steps& steps) {
        for (const program_table::Step& step : steps) {
            switch (step.kind) {
            case StepKind::Clear:
                clear();
                break;
            case StepKind::Line:
                line(step.text);
                break;
            case StepKind::DateLine:
                rows_.push_back("(date)");
                break;
            case StepKind::TimeLine:
                rows_.push_back("(time)");
                break;
            // A colour change adds no row; describe() looks at these steps separately for
            // redOnCyan.
            case StepKind::Colours:
                break;
            }
        }
    }
    // The prompt with the read marker, and what was typed after it.
    void entry(const std::string& prompt, const std::string& typed) { line(prompt + "? " + typed); }
    void rows(const std::vector<std::string>& rows) {
        for (const std::string& row : rows) rows_.push_back(row);
    }
    // The 25 rows the screen shows: the last ones when the text ran past the bottom row.
    std::vector<std::string> shown() const {
        // Works on a copy, so the drawing keeps its full text. With 28 rows the first 3 go and the
        // last 25 stay; with 10 rows, 15 empty ones are added below.
        std::vector<std::string> rows = rows_;
        if (rows.size() > screenRows) rows.erase(rows.begin(), rows.end() - screenRows);
        rows.resize(screenRows);
        for (std::string& row : rows) row = program_table::rightTrimmed(row);
        return rows;
    }

private:
    std::vector<std::string> rows_;
};

// The start screen with `typed` after its read marker.
DrawnScreen startScreen(const ProgramTable& table, const std::string& typed = "") {
    DrawnScreen screen;
    screen.steps(table.openingSteps);
    // The order counts: a Clear among these steps drops all rows drawn before it, while without
    // one the earlier rows stay above the start lines.
    screen.steps(table.passSteps);
    for (const std::string& line : table.startLines) screen.line(line);
    screen.entry("", typed);
    return screen;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    // Read as unsigned so that bytes from 0x80 up don't count as negative, and thus as below 0x20;
    // they pass through unchanged.
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            // The escape takes six characters and the closing null a seventh.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string list(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (std::size_t i = 0; i < texts.size(); ++i) out += (i ? ", " : "") + quoted(texts[i]);
    return out + "]";
}

// Pairs a program's table with its question bank. Both must belong to the same program, as
// describe() uses one index for the questions of both.
struct Program {
    const ProgramTable& (*table)();
    const quiz::SectionBank& (*bank)();
};

std::string describe(const Program& program) {
    const ProgramTable& table = program.table();
    const quiz::SectionBank& bank = program.bank();
    std::vector<int> wrong;
    for (int place : wrongPlaces) wrong.push_back(table.firstNumber + place);
    const std::vector<std::string> answers = program_table::answersMissing(table, wrong);
    const int right = static_cast<int>(table.questions.size() - wrong.size());

    DrawnScreen name = startScreen(table, "");
    name.steps(table.greetingSteps);
    name.entry(table.nameQuestion, "");

    DrawnScreen other = startScreen(table, "x");
    other.steps(table.otherEntrySteps);
    switch (table.otherEntryRule) {
    case OtherEntryRule::SkipToNameEntry:
        other.entry("", "");
        break;
    case OtherEntryRule::Greeting:
        other.steps(table.greetingSteps);
        other.entry(table.nameQuestion, "");
        break;
    case OtherEntryRule::AskAgain:
        for (const std::string& line : table.startLines) other.line(line);
        other.entry("", "");
        break;
    }

    DrawnScreen leaving = startScreen(table, "X");
    leaving.steps(table.exitSteps);

    std::string questions = "[";
    for (std::size_t i = 0; i < table.questions.size(); ++i) {
        DrawnScreen question;
        question.rows(program_table::questionScreen(table.questions[i], bank.questions[i]));
        questions += (i ? ",\n      " : "") + list(question.shown());
    }
    questions += "]";

    DrawnScreen result;
    result.rows(program_table::resultScreen(table, studentName, right, static_cast<int>(wrong.size())));

    // Behind the print dialog: the copy question answered "Y", then the blank lines that the
    // copy shows on the screen while it prints, the cursor on the row below them.
    std::vector<std::string> copying = program_table::resultScreen(table, studentName, right, static_cast<int>(wrong.size()));
    copying.back() = "? Y";  // the read marker with the answer echoed after it
    int blanks = table.screenBlanksBeforeMissedList + table.screenBlanksAfterMissedList;
    for (const program_table::Question& question : table.questions) blanks += question.screenBlanksInCopy;
    copying.insert(copying.end(), static_cast<std::size_t>(blanks) + 1, "");
    DrawnScreen copyScreen;
    copyScreen.rows(copying);

    bool redOnCyan = false;
    for (const Steps* steps : {&table.openingSteps, &table.passSteps})
        for (const program_table::Step& step : *steps)
            if (step.kind == StepKind::Colours && step.foreground == quiz::PcColour::Red &&
                step.background == quiz::PcColour::Cyan)
                redOnCyan = true;

    const std::string copy = program_table::expectedCopy(table, bank, studentName, wrong);
    std::vector<std::string> copyLines;
    for (std::size_t start = 0, end; (end = copy.find("\r\n", start)) != std::string::npos; start = end + 2)
        copyLines.push_back(copy.substr(start, end - start));

    return "  {\n    \"name\": " + quoted(table.name) +
           ",\n    \"redOnCyan\": " + (redOnCyan ? "true" : "false") +
           ",\n    \"startScreen\": " + list(startScreen(table).shown()) +
           ",\n    \"nameScreen\": " + list(name.shown()) +
           ",\n    \"otherEntryScreen\": " + list(other.shown()) +
           ",\n    \"startAsksAgain\": " + (table.otherEntryRule == OtherEntryRule::AskAgain ? "true" : "false") +
           ",\n    \"exitScreen\": " + list(leaving.shown()) +
           ",\n    \"studentName\": " + quoted(studentName) +
           ",\n    \"answers\": " + list(answers) +
           ",\n    \"questionScreens\": " + questions +
           ",\n    \"resultScreen\": " + list(result.shown()) +
           ",\n    \"copyScreen\": " + list(copyScreen.shown()) +
           ",\n    \"copy\": " + quoted(copy) +
           ",\n    \"copyLines\": " + list(copyLines) + "\n  }";
}

}  // namespace

int main() {
#define PROGRAM(name) {&program_table::name##Table, &name::bank},
    const Program programs[] = {SECTION_PROGRAMS(PROGRAM)};
#undef PROGRAM
    std::string out = "[\n";
    for (std::size_t i = 0; i < std::size(programs); ++i) out += (i ? ",\n" : "") + describe(programs[i]);
    out += "\n]\n";
    return std::fputs(out.c_str(), stdout) >= 0 ? 0 : 1;
}
