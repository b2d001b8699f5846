#include <gtest/gtest.h>

#include <algorithm>

#include "bank_text.h"
#include "memory_channels.h"
#include "quiz_runner.h"
#include "test_bank.h"

using quiz::OtherEntryRule;
using quiz::QuizRunner;
using quiz::SectionBank;
using quiz::testing::answersMissing;
using quiz::testing::MemoryPrinter;
using quiz::testing::MemoryScreen;
using quiz::testing::testBank;

namespace {

using Entries = std::vector<std::string>;

Entries join(std::initializer_list<Entries> parts) {
    Entries all;
    for (const Entries& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A student's run: what was typed, what the screen and printer show, the exit status.
struct StudentRun {
    MemoryScreen screen;
    MemoryPrinter printer;
    int status = -1;
    QuizRunner runner{screen, printer};

    StudentRun(const SectionBank& bank, Entries typed) : screen(std::move(typed)) { status = runner.run(bank); }

    // All rows of all screens, in order, with "--" where a clear came; a screen's last row
    // is left out where it stayed empty before the clear.
    std::vector<std::string> transcript() const {
        std::vector<std::string> rows;
        for (const auto& s : screen.screens()) {
            if (&s != &screen.screens().front()) {
                if (rows.back().empty()) rows.pop_back();
                rows.push_back("--");
            }
            rows.insert(rows.end(), s.begin(), s.end());
        }
        return rows;
    }
    bool shows(const std::string& row) const {
        const auto rows = transcript();
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
};

const Entries start{""};
const Entries name{"Maria", ""};

TEST(QuizRunner, EmptyEntryGreetsAsksTheNameAndLeadsIntoTheQuestions) {
    StudentRun run(testBank(), join({start, name, {"X"}}));
    const std::vector<std::string> expected{
        "opening", "--", "pass steps", "start one", "start two", "? ",
        "--", "greeting", "name?? Maria", "hello Maria.", "continue", "? ",
        "intro one", "intro two", " 81. question", "options on screen", "? X", "--"};
    const auto rows = run.transcript();
    ASSERT_GE(rows.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(run.status, 1) << "the input ended during the questions";
}

TEST(QuizRunner, XLeavesAfterTheExitStepsWithStatusZero) {
    StudentRun run(testBank(), {"X"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.transcript(),
              (std::vector<std::string>{"opening", "--", "pass steps", "start one", "start two", "? X", "bye", ""}));
}

TEST(QuizRunner, OtherEntriesFollowTheBanksRule) {
    // A lower-case x is an other entry; the entry itself never becomes the name.
    {
        StudentRun run(testBank(OtherEntryRule::AskAgain), {"x", "y", "X"});
        EXPECT_EQ(run.transcript(),
                  (std::vector<std::string>{"opening", "--", "pass steps", "start one", "start two", "? x",
                                            "other entry", "start one", "start two", "? y", "other entry",
                                            "start one", "start two", "? X", "bye", ""}));
    }
    {
        StudentRun run(testBank(OtherEntryRule::Greeting), join({{"x"}, name}));
        const auto rows = run.transcript();
        const std::vector<std::string> expected{"start two", "? x", "other entry", "--", "greeting",
                                                "name?? Maria", "hello Maria."};
        EXPECT_NE(std::search(rows.begin(), rows.end(), expected.begin(), expected.end()), rows.end());
    }
    {
        StudentRun run(testBank(OtherEntryRule::SkipToNameEntry), {"Jo", "Maria", ""});
        const auto rows = run.transcript();
        const std::vector<std::string> expected{"start two", "? Jo", "other entry", "? Maria", "hello Maria.",
                                                "continue"};
        EXPECT_NE(std::search(rows.begin(), rows.end(), expected.begin(), expected.end()), rows.end());
        EXPECT_FALSE(run.shows("greeting"));
        EXPECT_EQ(run.runner.studentName(), "Maria");
    }
}

TEST(QuizRunner, XAsTheNameOrAtTheContinuePromptIsAnOrdinaryEntry) {
    StudentRun run(testBank(), join({start, {"X", "X"}, answersMissing({}), {"N", "X"}}));
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.shows("hello X."));
    EXPECT_TRUE(run.shows("X   " + std::string(10, ' ') + "got"));
}

TEST(QuizRunner, AnswersCountOnlyWhenTheyAreExactlyTheKey) {
    // Question 81 is keyed "B".
    const struct {
        std::string answer;
        int right;
    } cases[] = {{"B", 1}, {"b", 0}, {"", 0}, {"BB", 0}, {" B", 0}, {"B ", 0}, {"BRAVO", 0}};
    for (const auto& c : cases) {
        Entries answers = answersMissing({});
        answers[0] = c.answer;
        // The input ends at the copy question, before the next pass resets the tally.
        StudentRun run(testBank(), join({start, name, answers}));
        EXPECT_EQ(run.runner.tally().right(), 19 + c.right) << '"' << c.answer << '"';
        EXPECT_EQ(run.runner.tally().missed(81), c.right == 0) << '"' << c.answer << '"';
    }
}

TEST(QuizRunner, EveryLaterQuestionOpensOnAClearedScreenButTheFirstFollowsTheIntroduction) {
    StudentRun run(testBank(), join({start, name, answersMissing({}), {"N", "X"}}));
    const auto& screens = run.screen.screens();
    // opening | pass | greeting..intro..81 | 82 | ... | 100 | result | pass | exit
    ASSERT_EQ(screens.size(), 1u + 1u + 1u + 19u + 1u + 1u);
    EXPECT_EQ(screens[2][7], " 81. question");
    EXPECT_EQ(screens[2][6], "intro two");
    for (int n = 82; n <= 100; ++n)
        EXPECT_EQ(screens[static_cast<std::size_t>(n - 79)][0], " " + std::to_string(n) + ". question");
}

TEST(QuizRunner, EachPassStartsWithAFreshTally) {
    StudentRun run(testBank(), join({start, name, answersMissing({81, 90, 100}), {"N"}, start, name,
                              answersMissing({85}), {"N", "X"}}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.runner.tally().right(), 0);  // reset once more before the last start screen
    EXPECT_FALSE(run.runner.tally().missed(81));
    EXPECT_FALSE(run.runner.tally().missed(85));
    EXPECT_TRUE(run.shows(" 17 "));
    EXPECT_TRUE(run.shows(" 19 "));
    const auto rows = run.transcript();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "opening"), 1);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "pass steps"), 3);
}

TEST(QuizRunner, TheCopyQuestionDecidesBetweenCopyAndRestart) {
    const struct {
        std::string entry;
        bool copy;
    } cases[] = {{"Y", true}, {"N", false}, {"n", true}, {"y", true}, {"", true}, {"YES", true}, {"NO", true}};
    for (const auto& c : cases) {
        StudentRun run(testBank(), join({start, name, answersMissing({83}), {c.entry, "X"}}));
        EXPECT_EQ(run.printer.jobs().size(), c.copy ? 1u : 0u) << '"' << c.entry << '"';
        EXPECT_EQ(run.status, 0);
        const auto rows = run.transcript();
        EXPECT_EQ(rows.end()[-4], "start two") << "back at the start screen after \"" << c.entry << '"';
    }
}

TEST(QuizRunner, AnEndedInputEndsTheProgramAtOnce) {
    // The status is 0 only when the input ends at the start screen; a copy is printed only
    // when the copy question was answered before the input ended.
    const std::size_t questions = testBank().questions.size();
    const struct {
        const char* where;
        Entries typed;
        int status;
        std::size_t copies;
    } cases[] = {
        {"first start screen", {}, 0, 0},
        {"start screen after an other entry", {"x"}, 0, 0},
        {"name", {""}, 1, 0},
        {"continue prompt", {"", "Maria"}, 1, 0},
        {"first question", join({start, name}), 1, 0},
        {"last question", join({start, name, Entries(questions - 1, "A")}), 1, 0},
        {"copy question", join({start, name, Entries(questions, "A")}), 1, 0},
        {"start screen of the next pass", join({start, name, Entries(questions, "A"), {"Y"}}), 0, 1},
        {"start screen after N", join({start, name, Entries(questions, "A"), {"N"}}), 0, 0},
        {"name of the next pass", join({start, name, Entries(questions, "A"), {"Y"}, start}), 1, 1},
    };
    for (const auto& c : cases) {
        StudentRun run(testBank(), c.typed);
        EXPECT_EQ(run.status, c.status) << c.where;
        EXPECT_EQ(run.printer.jobs().size(), c.copies) << c.where;
        EXPECT_FALSE(run.shows("bye")) << c.where;
    }
}

TEST(QuizRunner, AfterAnswerStepsComeUnderTheTypedAnswer) {
    static constexpr auto withLineAfter =
        ::quiz::bank::question(81, "B", {{quiz::Place::ScreenAndCopy, {{{1, " 81. question"}}}},
                                         {quiz::Place::AfterAnswer, {{{1, "after"}}}}});
    std::vector<quiz::QuestionItem> questions = quiz::testing::testQuestions();
    questions[0] = withLineAfter;
    const SectionBank bank = testBank(questions);
    StudentRun run(bank, join({start, name, answersMissing({81}), {"N", "X"}}));
    const auto& screen81 = run.screen.screens()[2];
    EXPECT_EQ(screen81.end()[-3], "? z");
    EXPECT_EQ(screen81.end()[-2], "after");
    EXPECT_FALSE(run.runner.tally().missed(81)) << "reset again for the next pass";
}

}  // namespace

TEST(QuizRunner, EachLineOfAQuestionGoesWhereItsPlaceSays) {
    using namespace ::quiz::bank;
    static constexpr auto everyPlace =
        question(81, "B",
                 {both(" 81. stem"), shown("screen only"), printed("copy only"), keyLine("KEY="), blankAfterAnswer(),
                  screenBlankInCopy(), both("last")});
    std::vector<quiz::QuestionItem> questions = quiz::testing::testQuestions();
    questions[0] = everyPlace;
    const SectionBank bank = testBank(questions);
    StudentRun run(bank, join({start, name, answersMissing({}), {"Y", "X"}}));

    const auto& screen81 = run.screen.screens()[2];
    const std::vector<std::string> tail(screen81.end() - 6, screen81.end());
    EXPECT_EQ(tail, (std::vector<std::string>{" 81. stem", "screen only", "last", "? B", "", ""}));

    ASSERT_EQ(run.printer.jobs().size(), 1u);
    const auto lines = MemoryPrinter::linesOf(run.printer.jobs()[0]);
    const std::vector<std::string> copy81{" 81. stem", "copy only", "KEY=B", "last", " 82. question"};
    EXPECT_NE(std::search(lines.begin(), lines.end(), copy81.begin(), copy81.end()), lines.end());
    EXPECT_EQ(run.runner.tally().right(), 0) << "a fresh pass after the copy";
}
