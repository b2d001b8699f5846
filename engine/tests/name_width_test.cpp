// The student's name beyond ASCII: the texts after it start where the terminal shows the
// name's end, on the screen and in the copy alike, and the name keeps its UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_channels.h"
#include "quiz_runner.h"
#include "test_bank.h"

namespace {

using quiz::testing::MemoryPrinter;
using quiz::testing::MemoryScreen;

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

const std::string li = "\xE6\x9D\x8E";  // 李, two columns

// One whole pass of the test bank under the name, with a copy.
struct NamedPass {
    explicit NamedPass(const std::string& name) : screen(typedFor(name)), runner(screen, printer) {
        EXPECT_EQ(runner.run(quiz::testing::testBank()), 0);
    }
    static std::vector<std::string> typedFor(const std::string& name) {
        std::vector<std::string> typed{"", name, ""};
        const std::vector<std::string> answers = quiz::testing::answersMissing({});
        typed.insert(typed.end(), answers.begin(), answers.end());
        typed.insert(typed.end(), {"Y", "X"});
        return typed;
    }
    // The rows of the first screen that holds the row, from its first row up to that row.
    std::vector<std::string> rowsUpTo(const std::string& row) const {
        for (const auto& shown : screen.screens()) {
            for (std::size_t i = 0; i < shown.size(); ++i)
                if (shown[i] == row) return {shown.begin(), shown.begin() + static_cast<long>(i)};
        }
        return {};
    }
    // The rows of the greeting screen from the reply on.
    std::vector<std::string> replyRows() const {
        for (const auto& shown : screen.screens()) {
            for (std::size_t i = 0; i < shown.size(); ++i)
                if (shown[i].starts_with("hello ")) return {shown.begin() + static_cast<long>(i), shown.end()};
        }
        return {};
    }
    std::vector<std::string> copyLines() const {
        return printer.jobs().empty() ? std::vector<std::string>{} : MemoryPrinter::linesOf(printer.jobs()[0]);
    }

    MemoryScreen screen;
    MemoryPrinter printer;
    quiz::QuizRunner runner;
};

TEST(NameWidth, TheTextAfterTheNameStartsAtTheZoneAfterTheColumnsTheNameTakes) {
    const struct {
        const char* what;
        std::string name;
        int columns;     // the columns the name takes on a terminal
        int zoneColumn;  // where the text after it starts
    } cases[] = {
        {"ASCII", "Maria Lopez", 11, 15},
        {"ASCII filling its zone", "Maria Lopez-Ro", 14, 29},
        {"accented", "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m", 12, 15},  // 14 bytes
        {"accented, long", "Fran\xC3\xA7oise Ch\xC3\xA2telain-M\xC3\xBCller", 26, 29},  // 29 bytes
        {"combining marks", "Zoe\xCC\x88 A\xCC\x8Angstro\xCC\x88m", 12, 15},  // 18 bytes, 15 characters
        {"CJK", "\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x8D", 6, 15},             // 李小龍
        {"CJK filling its zone",  // 長谷川　美由紀: seven characters, fourteen columns
         "\xE9\x95\xB7\xE8\xB0\xB7\xE5\xB7\x9D\xE3\x80\x80\xE7\xBE\x8E\xE7\x94\xB1\xE7\xB4\x80", 14, 29},
        {"Hangul and Latin", "\xEA\xB9\x80\xEB\xAF\xBC\xEC\xA7\x80 Kim", 10, 15},  // 김민지 Kim
        {"CJK up to the last zone", repeated(li, 34), 68, 71},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NamedPass pass(c.name);
        const std::string blanks(static_cast<std::size_t>(c.zoneColumn - 1 - c.columns), ' ');
        EXPECT_EQ(pass.rowsUpTo("right"), (std::vector<std::string>{c.name + blanks + "got", " 20 "}));
        const std::vector<std::string> copy = pass.copyLines();
        ASSERT_FALSE(copy.empty());
        EXPECT_EQ(copy[0], c.name + blanks + "copy got");
        const std::vector<std::string> reply = pass.replyRows();
        ASSERT_FALSE(reply.empty());
        EXPECT_EQ(reply[0], "hello " + c.name + ".");
    }
}

TEST(NameWidth, ALongNameBreaksBetweenCharactersOnTheScreenAndInTheCopy) {
    // Sixty characters of two columns: forty fill the first row.
    const NamedPass pass(repeated(li, 60));
    EXPECT_EQ(pass.rowsUpTo("right"),
              (std::vector<std::string>{repeated(li, 40), repeated(li, 20) + "  got", " 20 "}));
    const std::vector<std::string> copy = pass.copyLines();
    ASSERT_GE(copy.size(), 2u);
    EXPECT_EQ(copy[0], repeated(li, 40));
    EXPECT_EQ(copy[1], repeated(li, 20) + "  copy got");
    // After "hello ", thirty-seven of them fill the row.
    const std::vector<std::string> reply = pass.replyRows();
    ASSERT_GE(reply.size(), 2u);
    EXPECT_EQ(reply[0], "hello " + repeated(li, 37));
    EXPECT_EQ(reply[1], repeated(li, 23) + ".");
}

}  // namespace
