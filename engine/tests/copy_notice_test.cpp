/*
 * Checks what the student sees and what standard error receives when the printer refuses a copy.
 * Some tests run a whole quiz from typed entries and then search the recorded screens for the
 * notice; others call showPrintNotice directly with an outcome made by hand, to check how files,
 * reasons and outside texts are laid out. The number of entries read serves as a clock, showing
 * that the notice waits for one Enter and that the error line follows it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "memory_channels.h"
#include "printer_channel.h"
#include "quiz_runner.h"
#include "test_bank.h"

using quiz::FileProblem;
using Rows = std::vector<std::string>;

namespace {

// Start, name, continue, twenty right answers and "Y" for a copy.
std::vector<std::string> passToCopy() {
    std::vector<std::string> typed{"", "Maria", ""};
    // The empty list means that no question is missed, so the pass earns the offer of a copy.
    const std::vector<std::string> answers = quiz::testing::answersMissing({});
    typed.insert(typed.end(), answers.begin(), answers.end());
    // This must stay the last entry: the tests append what is typed after the copy, and one of
    // them takes the length of this list as the number of reads up to the copy.
    typed.push_back("Y");
    return typed;
}

// The rows of the screen that holds the notice, from the blank row above it to the end of
// that screen; empty when no screen shows a notice.
Rows noticeRows(const quiz::testing::MemoryScreen& screen) {
    for (const Rows& shown : screen.screens()) {
        // The whole row is compared, reason included, so a test that uses this helper must refuse
        // its jobs with "lp refused it".
        const auto first = std::find(shown.begin(), shown.end(), "The printer did not take this copy: lp refused it.");
        // The row above the notice is wanted too, so a notice in the very first row does not
        // count; without that check, stepping back would leave the vector.
        if (first != shown.end() && first != shown.begin()) return Rows(first - 1, shown.end());
    }
    return {};
}

// One way for a copy to end and what must follow from it. An empty notice means that no screen may
// show one, and the status is what run returns: 0 when "X" leaves from the start screen, 1 when
// the input ends first.
struct NoticeCase {
    const char* what;
    bool refused;                           // the spooler refuses the job
    std::optional<FileProblem> fileProblem;  // the copy file refuses it too
    std::vector<std::string> then;          // typed after the copy
    int status;
    Rows notice;                            // from the blank row above the notice on
    std::vector<std::string> errors;        // on standard error
};

TEST(CopyNotice, ACopyThePrinterDidNotTakeIsShownAndWaitsForEnterBeforeTheStartScreen) {
    // The line on standard error names the file as it was opened, while the notice gives its full
    // path.
    const std::string lostLine = "quiz: the copy could be neither printed nor saved to quiz.prn\n";
    // The entry after the copy is the notice's Enter; then "X" must meet the start screen.
    // After a printed copy the same empty entry starts a new pass instead, which the ended
    // input cuts short with status 1.
    const NoticeCase cases[] = {
        {"printed", false, std::nullopt, {"", "X"}, 1, {}, {}},
        {"saved", true, std::nullopt, {"", "X"}, 0,
         {"", "The printer did not take this copy: lp refused it.", "It was saved in the file", "/lab/quiz.prn",
          "Press Enter to go on? ", ""},
         {}},
        {"lost", true, FileProblem{FileProblem::Kind::SymbolicLink, ""}, {"", "X"}, 0,
         {"", "The printer did not take this copy: lp refused it.", "Nor could it be saved in the file",
          "/lab/quiz.prn", "Reason: it is a symbolic link.", "There is no copy of this test.",
          "Press Enter to go on? ", ""},
         {lostLine}},
        {"lost for the system's reason", true, FileProblem{FileProblem::Kind::System, "Disk quota exceeded"},
         {"", "X"}, 0,
         {"", "The printer did not take this copy: lp refused it.", "Nor could it be saved in the file",
          "/lab/quiz.prn", "Reason: Disk quota exceeded.", "There is no copy of this test.",
          "Press Enter to go on? ", ""},
         {lostLine}},
        {"saved, input ends at the notice", true, std::nullopt, {}, 1,
         {"", "The printer did not take this copy: lp refused it.", "It was saved in the file", "/lab/quiz.prn",
          "Press Enter to go on? "},
         {}},
        {"lost, input ends at the notice", true, FileProblem{FileProblem::Kind::Locked, ""}, {}, 1,
         {"", "The printer did not take this copy: lp refused it.", "Nor could it be saved in the file",
          "/lab/quiz.prn", "Reason: another program kept it locked.", "There is no copy of this test.",
          "Press Enter to go on? "},
         {lostLine}},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Screen, printer and error lines are made anew for each case, because a refusal set on a
        // spooler cannot be taken back and the records only grow.
        std::vector<std::string> typed = passToCopy();
        typed.insert(typed.end(), c.then.begin(), c.then.end());
        quiz::testing::MemoryScreen screen(typed);
        quiz::testing::MemoryPrinter printer;
        quiz::testing::MemoryErrorLines errors;
        if (c.refused) printer.spooler().refuseJobs("lp refused it");
        // Without a problem in the case this sets none, and saves go on succeeding.
        printer.spooler().failSaves(c.fileProblem);
        quiz::QuizRunner runner(screen, printer, &errors);
        EXPECT_EQ(runner.run(quiz::testing::testBank()), c.status);
        EXPECT_EQ(noticeRows(screen), c.notice);
        // The spooler records refused jobs as well, so one job is expected in every case.
        EXPECT_EQ(printer.jobs().size(), 1u);
        // A copy goes to the file only after the printer refused it, so a printed copy must leave
        // no save behind.
        EXPECT_EQ(printer.spooler().saved().size(), c.refused && !c.fileProblem ? 1u : 0u);
        EXPECT_EQ(errors.written(), c.errors);
    }
}

TEST(CopyNotice, TheLineOnStandardErrorComesAfterTheNoticeHasBeenAnswered) {
    std::vector<std::string> typed = passToCopy();
    // Every entry up to the "Y" has been read when the copy is made, so the notice's Enter is the
    // next read after this number.
    const int readsToCopy = static_cast<int>(typed.size());
    typed.insert(typed.end(), {"", "X"});
    quiz::testing::MemoryScreen screen(typed);
    quiz::testing::MemoryPrinter printer;
    printer.spooler().refuseJobs("lp refused it");
    printer.spooler().failSaves(FileProblem{FileProblem::Kind::SymbolicLink, ""});
    std::vector<int> readsAtEachLine;
    // Each line notes how many entries had been read when it was written. Written before the
    // notice was answered it would note readsToCopy, and after the final "X" readsToCopy + 2.
    quiz::ErrorLines errors([&](std::string_view) { readsAtEachLine.push_back(screen.reads()); }, false);
    quiz::QuizRunner runner(screen, printer, &errors);
    EXPECT_EQ(runner.run(quiz::testing::testBank()), 0);
    EXPECT_EQ(readsAtEachLine, std::vector<int>{readsToCopy + 1}) << "written once, after the notice's Enter";
}

TEST(CopyNotice, LinesHeldForTheEndOfTheProgramComeOutOnlyThenInTheirOrder) {
    quiz::testing::MemoryErrorLines held(true);
    held.say("one\n");
    held.say("two\n");
    // Nothing may come out before writeHeld, or the lines would mix with a screen still in use.
    EXPECT_TRUE(held.written().empty());
    held.writeHeld();
    EXPECT_EQ(held.written(), (std::vector<std::string>{"one\n", "two\n"}));
    quiz::testing::MemoryErrorLines atOnce(false);
    atOnce.say("one\n");
    // Without holding, the line is there at once and writeHeld is not needed.
    EXPECT_EQ(atOnce.written(), std::vector<std::string>{"one\n"});
}

TEST(CopyNotice, OutsideTextsReachTheScreenOnlyInTheirVisibleForm) {
    // A folder named to retitle and clear the terminal, and a reason of the system's with
    // a control in it.
    const std::string folder = "/home/\x1b]0;owned\x07\x1b[2J";
    // The single empty entry is the Enter that the notice waits for.
    quiz::testing::MemoryScreen screen({""});
    // The second byte pair is the UTF-8 form of the control character U+009B. The literal is split
    // after it because the "f" of "full" would otherwise be read as another hexadecimal digit.
    quiz::showPrintNotice(screen, {quiz::PrintOutcome::Kind::Lost,
                                   "lp refused \x1b[5m",
                                   {{folder + "/quiz.prn", "Disk\xC2\x9B" "full"}, {"/lab/quiz.prn", "Bad\r"}},
                                   "",
                                   ""});
    // Escape appears as ^[, bell as ^G, carriage return as ^M and U+009B as <9B>. Both files
    // failed, so each gets its path and its reason, and the sentence that there is no copy comes
    // once, after the last.
    EXPECT_EQ(screen.rows(), (Rows{"", "The printer did not take this copy: lp refused ^[[5m.",
                                   "Nor could it be saved in the file", "/home/^[]0;owned^G^[[2J/quiz.prn",
                                   "Reason: Disk<9B>full.", "Nor could it be saved in the file", "/lab/quiz.prn",
                                   "Reason: Bad^M.", "There is no copy of this test.", "Press Enter to go on? ", ""}));
}

TEST(CopyNotice, ACopyKeptInTheCurrentFolderAfterTheCopyFolderSaysWhyNotThere) {
    quiz::testing::MemoryScreen screen({""});
    // The files stand in the order they were tried, and an empty problem marks the one that took
    // the copy.
    quiz::showPrintNotice(screen, {quiz::PrintOutcome::Kind::Saved,
                                   "lp refused it",
                                   {{"/srv/copies/quiz.prn", "No such file or directory"}, {"/lab/quiz.prn", ""}},
                                   "",
                                   ""});
    EXPECT_EQ(screen.rows(), (Rows{"", "The printer did not take this copy: lp refused it.",
                                   "Nor could it be saved in the file", "/srv/copies/quiz.prn",
                                   "Reason: No such file or directory.", "It was saved in the file", "/lab/quiz.prn",
                                   "Press Enter to go on? ", ""}));
}

TEST(CopyNotice, StartsOnARowOfItsOwnUnderWhatTheScreenShows) {
    quiz::testing::MemoryScreen screen({""});
    // The row is left open on purpose: the notice must first end it and then leave a blank row. On
    // an untouched screen the row already open serves as that blank one.
    screen.print("half a row");
    quiz::showPrintNotice(screen, {quiz::PrintOutcome::Kind::Saved, "lp refused it", {{"/w/x.prn", ""}}, "", ""});
    EXPECT_EQ(screen.rows(), (Rows{"half a row", "", "The printer did not take this copy: lp refused it.",
                                   "It was saved in the file", "/w/x.prn", "Press Enter to go on? ", ""}));
    EXPECT_EQ(screen.reads(), 1) << "the notice reads exactly one entry";
}

}  // namespace

namespace {

TEST(CopyNotice, WhatTheSpoolerSaidStandsUnderItsReasonAsOneRowInTheVisibleForm) {
    const std::string wide = "\xE6\xBC\xA2";  // a character two columns wide
    struct Case {
        const char* what;
        std::string said;
        Rows rows;  // between the reason and the copy file
    };
    // A row has 80 columns, and the visible form is what counts: "lp: " takes 4 and "^[[2J" 5,
    // which leaves room for 71 of the 90 letters. After 79 letters a character of two columns
    // would reach column 81, so it is dropped, and the "y" behind it is dropped too although it
    // alone would fit. Empty lines before the first text are skipped.
    const Case cases[] = {
        {"its first line alone, without the line end", "lp: The printer or class does not exist.\r\nlp: more\n",
         {"lp: The printer or class does not exist."}},
        {"controls made visible, cut to the row", "lp: \x1b[2J" + std::string(90, 'x'),
         {"lp: ^[[2J" + std::string(71, 'x')}},
        {"a wide character that would not fit left out", std::string(79, 'x') + wide + "y",
         {std::string(79, 'x')}},
        {"the blanks at its end left out", "lp: no   \n", {"lp: no"}},
        {"nothing said", "", {}},
        {"empty lines first", "\r\n\nlp: later\n", {"lp: later"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        quiz::testing::MemoryScreen screen({""});
        quiz::showPrintNotice(screen, {quiz::PrintOutcome::Kind::Saved, "lp refused it", {{"/w/x.prn", ""}}, "", c.said});
        Rows expected{"", "The printer did not take this copy: lp refused it."};
        // When the spooler said nothing, no row is added here, not even an empty one.
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        expected.insert(expected.end(), {"It was saved in the file", "/w/x.prn", "Press Enter to go on? ", ""});
        EXPECT_EQ(screen.rows(), expected);
    }
}

}  // namespace
