// Names beyond ASCII, typed at a UTF-8 terminal: the text after the name starts in the
// column where the terminal shows the name end, on the result screen and in the copy, and
// a long name breaks between characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "program_test.h"

namespace e2e {
namespace {

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

std::string withoutTrailingBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

const std::string li = "\xE6\x9D\x8E";  // 李, two columns

struct NameCase {
    const char* what;
    std::string name;
    int columns;     // what the name takes on the terminal
    int zoneColumn;  // where the text after it starts
};

const NameCase nameCases[] = {
    {"ASCII", "Maria Lopez", 11, 15},
    {"accented", "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m", 12, 15},                   // 14 bytes
    {"combining marks", "Zoe\xCC\x88 A\xCC\x8Angstro\xCC\x88m", 12, 15},         // 18 bytes
    {"CJK", "\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x8D", 6, 15},                      // 李小龍
    {"CJK filling its zone",                                                    // 長谷川　美由紀
     "\xE9\x95\xB7\xE8\xB0\xB7\xE5\xB7\x9D\xE3\x80\x80\xE7\xBE\x8E\xE7\x94\xB1\xE7\xB4\x80", 14, 29},
};

class NameWidthTest : public ProgramTest {
protected:
    // The terminal, and wine's console behind it, read and write UTF-8.
    StudentTerminal& startInUtf8() { return start({}, {"LC_ALL=C.UTF-8"}); }

    // After the result screen: "Y", the notice that the copy went to the file, Enter. Returns
    // the lines of the copy just added to the file.
    std::vector<std::string> copyOfThePass(StudentTerminal& terminal) {
        terminal.enter("Y");
        terminal.waitForEntry();
        const std::string content = fileContent(copyFile());
        std::vector<std::string> lines;
        for (std::size_t start = copied_, end; (end = content.find("\r\n", start)) != std::string::npos;
             start = end + 2)
            lines.push_back(content.substr(start, end - start));
        copied_ = content.size();
        terminal.enter("");
        return lines;
    }

    // The copy's line that begins with the name.
    static std::string nameLine(const std::vector<std::string>& copy, const std::string& name) {
        for (const std::string& line : copy)
            if (line.starts_with(name)) return line;
        return "(no line begins with the name)";
    }

private:
    std::size_t copied_ = 0;
};

TEST_P(NameWidthTest, TheTextAfterTheNameStartsWhereTheTerminalShowsTheNameEnd) {
    StudentTerminal& terminal = startInUtf8();
    const EmulatedScreen& screen = terminal.screen();
    const std::string& got = table().gotText;
    const std::size_t gotLetter = got.find_first_not_of(' ');
    for (const NameCase& c : nameCases) {
        SCOPED_TRACE(c.what);
        terminal.waitForEntry();
        terminal.enter("");
        terminal.waitForEntry();
        terminal.enter(c.name);
        terminal.waitForEntry();  // at the continue line, under the reply
        EXPECT_EQ(screen.row(screen.cursor().row - 2), table().nameReply + c.name + ".") << screen.dump();
        terminal.enter("");
        terminal.waitForEntry();

        answerQuestions(terminal, keys());
        const std::string blanks(static_cast<std::size_t>(c.zoneColumn - 1 - c.columns), ' ');
        EXPECT_EQ(screen.row(1), withoutTrailingBlanks(c.name + blanks + got)) << screen.dump();
        EXPECT_EQ(screen.cell(1, c.zoneColumn - 1).text, " ") << screen.dump();
        EXPECT_EQ(screen.cell(1, c.zoneColumn + static_cast<int>(gotLetter)).text, got.substr(gotLetter, 1))
            << screen.dump();

        EXPECT_EQ(nameLine(copyOfThePass(terminal), c.name), c.name + blanks + table().copyGotText);
    }
}

TEST_P(NameWidthTest, ALongNameBreaksBetweenCharactersOnTheScreenAndInTheCopy) {
    StudentTerminal& terminal = startInUtf8();
    const EmulatedScreen& screen = terminal.screen();
    // Sixty characters of two columns: forty fill the first row, the next zone after the
    // other twenty is column 43.
    const std::string name = repeated(li, 60);
    takeTest(terminal, keys(), name);
    // wine's console keeps one cell per character, so to it the first row is half full:
    // it draws the rest of that row after the fortieth character, which the terminal
    // shows as an extra row or as a blank over that character. Only the copy, below, shows
    // the Windows program's rows as they are.
    if (!windowsProgram()) {
        EXPECT_EQ(screen.row(1), repeated(li, 40)) << screen.dump();
        EXPECT_EQ(screen.row(2), withoutTrailingBlanks(repeated(li, 20) + "  " + table().gotText)) << screen.dump();
    }

    const std::vector<std::string> copy = copyOfThePass(terminal);
    const std::string line = nameLine(copy, repeated(li, 40));
    EXPECT_EQ(line, repeated(li, 40));
    const auto next = std::find(copy.begin(), copy.end(), line);
    ASSERT_NE(next, copy.end());
    ASSERT_NE(next + 1, copy.end());
    EXPECT_EQ(next[1], repeated(li, 20) + "  " + table().copyGotText);
}

E2E_FOR_EVERY_PROGRAM(NameWidthTest);

}  // namespace
}  // namespace e2e
