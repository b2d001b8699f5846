/*
 * Checks the browser screen at two levels. The PageScreen tests write bytes straight to a screen
 * and look at its cells, cursor, colour runs and changed rows. The WebConsole tests run a whole
 * quiz pass against a page in memory: entries go in through the page's readLine, the console hands
 * over changed rows before each one, and the page records what it was asked together with the rows
 * it showed at that moment. Those recorded events are the evidence, so the tests can judge the
 * order of reads, hand-overs and copy offers as well as the final text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "printer_channel.h"
#include "quiz_runner.h"
#include "test_bank.h"
#include "text_screen.h"
#include "web_console.h"

using quiz::OtherEntryRule;
using quiz::PageScreen;
using quiz::PcColour;
using quiz::ScreenColours;

namespace {

// The screen's rows without their trailing blanks, as far as the last row that holds text.
std::vector<std::string> shownRows(const PageScreen& screen) {
    std::vector<std::string> rows;
    for (int row = 0; row < PageScreen::rows; ++row) {
        std::string text = screen.text(row);
        // On a row of blanks alone the search gives npos, and npos + 1 wraps to 0, so the erase
        // empties the string.
        text.erase(text.find_last_not_of(' ') + 1);
        rows.push_back(text);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

// Starts from a fresh screen, in its starting colours with the cursor at home. The screen is
// returned by value so that a test can go on writing to it.
PageScreen written(std::string_view bytes) {
    PageScreen screen;
    screen.write(bytes);
    return screen;
}

TEST(PageScreen, TextWrapsAfterThe80thColumnAndLineEndsGoToTheNextRow) {
    const std::string full(80, 'a');
    // Places are {row, column}, both counted from 0. 101 characters fill row 0 with 80 and leave
    // 21 on row 1, so the cursor ends at {1, 21}. After exactly 80 it waits at {0, 79}: the wrap
    // happens only when another character needs a cell, which is why a line end at that point adds
    // no empty row.
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> rows;
        PageScreen::Place cursor;
    } cases[] = {
        {"a short line", "one\r\ntwo", {"one", "two"}, {1, 3}},
        {"101 characters", std::string(80, 'x') + std::string(21, 'y'), {std::string(80, 'x'), std::string(21, 'y')}, {1, 21}},
        {"a full row stays on its row until the next character", full, {full}, {0, 79}},
        {"a full row and its line end take one row", full + "\r\nb", {full, "b"}, {1, 1}},
        {"a carriage return alone goes back to column 1", "abc\rX", {"Xbc"}, {0, 1}},
        {"a wide character with one column left begins the next row", std::string(79, 'w') + "\xe5\xad\xa6",
         {std::string(79, 'w'), "\xe5\xad\xa6"}, {1, 2}},
        {"a mark stays with the character before it, also in the last column", full + "\xcc\x81" + "b",
         {std::string(79, 'a') + "a\xcc\x81", "b"}, {1, 1}},
        {"controls other than the line ends take no cell", "a\x1b\x07" "b", {"ab"}, {0, 2}},
    };
    for (const auto& c : cases) {
        const PageScreen screen = written(c.bytes);
        EXPECT_EQ(shownRows(screen), c.rows) << c.what;
        EXPECT_EQ(screen.cursor(), c.cursor) << c.what;
    }
}

TEST(PageScreen, AWideCharacterTakesTwoCellsAndEveryRowStays80ColumnsWide) {
    // The literal is split because a hex escape takes in every hex digit that follows, and "b" is
    // one. The three escaped bytes are one character in UTF-8.
    PageScreen screen = written("\xe5\xad\xa6" "b");
    EXPECT_EQ(screen.cell({0, 0}).character, "\xe5\xad\xa6");
    // The right half holds an empty string, so joining the cells of a row gives the wide character
    // once.
    EXPECT_EQ(screen.cell({0, 1}).character, "");
    EXPECT_EQ(screen.cell({0, 2}).character, "b");
    // Overwriting either half of it leaves a blank in the other.
    screen.write("\r" "c");
    // "c" replaces the left half in column 0, column 1 turns blank, and the "b" in column 2 stays
    // where it was.
    EXPECT_EQ(screen.text(0).substr(0, 3), "c b");
    // On row 1 the wide character takes columns 1 and 2. The second blank then overwrites its left
    // half, and "d" lands in column 2.
    screen.write("\r\n " "\xe5\xad\xa6" "\r" "  d");
    EXPECT_EQ(screen.text(1).substr(0, 4), "  d ");
    // The size counts bytes; it equals the 80 columns here because no character of more than one
    // byte is left on the row.
    EXPECT_EQ(screen.text(1).size(), 80u);
}

TEST(PageScreen, ALineEndOnTheBottomRowScrollsTheScreenUp) {
    PageScreen screen;
    screen.setColours({PcColour::Red, PcColour::Cyan});
    for (int line = 1; line <= 26; ++line) screen.write("line " + std::to_string(line) + "\r\n");
    const std::vector<std::string> rows = shownRows(screen);
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows.front(), "line 3");
    EXPECT_EQ(rows.back(), "line 26");
    EXPECT_EQ(screen.cursor(), (PageScreen::Place{24, 0}));
    EXPECT_EQ(screen.cell({24, 79}).colours.background, PcColour::Cyan) << "the new row in the current colours";
}

TEST(PageScreen, AClearBlanksEveryCellInTheCurrentColoursAndTheCursorGoesHome) {
    PageScreen screen = written("old text");
    // The old text was written in the starting colours, so a clear that replaced only the
    // characters would fail below.
    screen.setColours({PcColour::Red, PcColour::Cyan});
    screen.clear();
    for (int row = 0; row < PageScreen::rows; ++row)
        for (int column = 0; column < PageScreen::columns; ++column) {
            const PageScreen::Cell& cell = screen.cell({row, column});
            // ASSERT leaves the test at the first wrong cell, where EXPECT could report each of
            // the 2000.
            ASSERT_EQ(cell.character, " ");
            ASSERT_EQ(cell.colours.foreground, PcColour::Red);
            ASSERT_EQ(cell.colours.background, PcColour::Cyan);
        }
    EXPECT_EQ(screen.cursor(), (PageScreen::Place{0, 0}));
}

TEST(PageScreen, ARowIsDrawnAsRunsOfOneColourPairWithTheCursorsCellAlone) {
    PageScreen screen = written("ab");
    screen.setColours({PcColour::Yellow, PcColour::Blue});
    screen.write("cd");
    const std::vector<PageScreen::Run> runs = screen.runs(0);
    // The runs cover the row as 2 + 2 + 1 + 75 = 80 cells. The cursor's cell at column 4 has the
    // same colours as the blanks after it; only the cursor sets it apart.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "ab");
    EXPECT_EQ(runs[0].colours.foreground, PcColour::LightGrey);
    EXPECT_EQ(runs[0].colours.background, PcColour::Black);
    EXPECT_EQ(runs[1].text, "cd");
    EXPECT_EQ(runs[1].colours.foreground, PcColour::Yellow);
    EXPECT_EQ(runs[1].colours.background, PcColour::Blue);
    EXPECT_TRUE(runs[2].cursor);
    EXPECT_EQ(runs[2].text, " ");
    EXPECT_FALSE(runs[3].cursor);
    EXPECT_EQ(runs[3].text, std::string(75, ' '));
    EXPECT_EQ(runs[3].colours.background, PcColour::Black) << "cells not written keep the colours of the clear";
}

TEST(PageScreen, OnlyTheRowsThatChangedAreHandedOver) {
    PageScreen screen;
    EXPECT_EQ(screen.takeChangedRows().size(), 25u) << "at first the whole screen";
    // Taking the rows also forgets them, so a second call with no write between gives none.
    EXPECT_EQ(screen.takeChangedRows(), std::vector<int>{});
    screen.write("a");
    EXPECT_EQ(screen.takeChangedRows(), std::vector<int>{0});
    // The cursor goes from row 0 to row 2. Row 1 is only passed through and looks as it did, so it
    // is not reported.
    screen.write("\r\n\r\n");
    EXPECT_EQ(screen.takeChangedRows(), (std::vector<int>{0, 2})) << "the rows the cursor left and reached";
    screen.setColours({PcColour::Red, PcColour::Cyan});
    EXPECT_EQ(screen.takeChangedRows(), std::vector<int>{}) << "new colours change no cell yet";
    screen.clear();
    EXPECT_EQ(screen.takeChangedRows().size(), 25u);
}

// A page in memory: the rows it was handed, the lines the student will enter, and what
// the page was asked, in order, each with the rows it showed then. When no line is left
// to enter, the student leaves.
class MemoryPage : public quiz::Page {
public:
    struct Event {
        std::string what;  // "read", "copy offered" or "copy withdrawn"
        std::vector<std::string> rows;  // without trailing blanks, as far as the last with text
    };

    explicit MemoryPage(std::vector<std::string> lines) : lines_(lines.begin(), lines.end()) {}

    void showRow(int row, const std::vector<PageScreen::Run>& runs) override {
        std::string text;
        // The runs are joined in order, left to right; colours and the cursor mark are dropped,
        // since these tests compare text alone.
        for (const PageScreen::Run& run : runs) text += run.text;
        text.erase(text.find_last_not_of(' ') + 1);
        shown_[static_cast<std::size_t>(row)] = text;
    }
    std::string readLine() override {
        // Thrown before the note, so the student's leaving does not count as a read. passOnPage
        // catches nothing: the run itself has to end on this for the events to be returned.
        if (lines_.empty()) throw quiz::InputEnded{};
        // Noted before the line is handed out, so the event shows the screen the student saw when
        // entering it, without the echo of that entry.
        note("read");
        std::string line = lines_.front();
        lines_.pop_front();
        return line;
    }
    void offerCopy(std::string_view) override { note("copy offered"); }
    void withdrawCopy() override { note("copy withdrawn"); }

    const std::vector<Event>& events() const { return events_; }

private:
    // Copies the rows as they stand, because later calls of showRow overwrite shown_.
    void note(const std::string& what) {
        std::vector<std::string> rows(shown_.begin(), shown_.end());
        while (!rows.empty() && rows.back().empty()) rows.pop_back();
        events_.push_back({what, rows});
    }

    std::deque<std::string> lines_;
    // A row that was not handed over yet is an empty string, the same as a blank one.
    std::array<std::string, PageScreen::rows> shown_;
    std::vector<Event> events_;
};

// A pass on the page's console and printer; the student enters `lines`.
std::vector<MemoryPage::Event> passOnPage(OtherEntryRule rule, std::vector<std::string> lines) {
    // Declared first, with the bank, because the console keeps references to both and they must
    // outlive it.
    MemoryPage page(std::move(lines));
    const quiz::SectionBank bank = quiz::testing::testBank(rule);
    quiz::WebConsole console(page, bank);
    quiz::WebPrinter printerPlatform(console, page);
    quiz::TextScreen screen(console);
    quiz::PrinterChannel printer(printerPlatform, "quiz");
    quiz::QuizRunner(screen, printer).run(bank);
    return page.events();
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(WebConsole, EachReadAndTheCopyComeAfterTheScreenIsHandedOverWithTheEntryEchoed) {
    const std::vector<MemoryPage::Event> events = passOnPage(
        OtherEntryRule::AskAgain, join({{"", "Eve\x1b[2J\xc2\x9b", ""}, quiz::testing::answersMissing({}), {"Y"}}));
    // 24 reads and the offer: three entries up to the first question, 20 answers and the "Y". The
    // read after the copy finds no line left and is not recorded.
    ASSERT_EQ(events.size(), 25u);
    EXPECT_EQ(events[0].rows, (std::vector<std::string>{"pass steps", "start one", "start two", "?"}));
    EXPECT_EQ(events[1].rows, (std::vector<std::string>{"greeting", "name??"}));
    // An entry shows from the next event on: the name entered at events[1] is first seen here. Its
    // escape byte appears as ^[ and the control character C2 9B as <9B>, so neither reaches the
    // screen as a control.
    EXPECT_EQ(events[2].rows, (std::vector<std::string>{"greeting", "name?? Eve^[[2J<9B>", "hello Eve^[[2J<9B>.",
                                                        "continue", "?"}))
        << "the name in its visible form";
    const MemoryPage::Event& copy = events.back();
    EXPECT_EQ(copy.what, "copy offered");
    ASSERT_FALSE(copy.rows.empty());
    EXPECT_EQ(copy.rows.back(), "? Y") << "the copy question with its answer echoed, behind the print dialog";
}

TEST(WebConsole, TheCopyStaysOnOfferUntilAnEntryAtTheStartScreenBeginsTheNextPass) {
    const std::vector<std::string> pass = join({{"", "Eve", ""}, quiz::testing::answersMissing({}), {"Y"}});
    // With AskAgain, "x" and "y" only repeat the question and the empty entry begins the pass,
    // hence 3. Under the other two rules "x" itself leads on, to the greeting or to the name
    // entry, and the console withdraws the copy for either.
    const struct {
        OtherEntryRule rule;
        std::vector<std::string> afterCopy;
        int readsBeforeWithdrawal;  // of those after the copy; -1: never withdrawn
    } cases[] = {
        {OtherEntryRule::AskAgain, {"x", "y", ""}, 3},
        {OtherEntryRule::AskAgain, {"X"}, -1},
        {OtherEntryRule::Greeting, {"x"}, 1},
        {OtherEntryRule::SkipToNameEntry, {"x"}, 1},
        {OtherEntryRule::SkipToNameEntry, {""}, 1},
    };
    for (const auto& c : cases) {
        const std::vector<MemoryPage::Event> events = passOnPage(c.rule, join({pass, c.afterCopy}));
        const auto offered = std::find_if(events.begin(), events.end(),
                                          [](const MemoryPage::Event& e) { return e.what == "copy offered"; });
        // Has to stop the test here: offered + 1 below would step past the end if no copy was
        // offered.
        ASSERT_NE(offered, events.end());
        int reads = 0;
        int withdrawnAfter = -1;
        for (auto event = offered + 1; event != events.end(); ++event) {
            // The console withdraws the copy within the same readLine that took the entry, after
            // the page noted the read. The entry that begins the pass is therefore already
            // counted, and a withdrawal by the first one gives 1.
            if (event->what == "read") ++reads;
            if (event->what == "copy withdrawn" && withdrawnAfter < 0) withdrawnAfter = reads;
        }
        EXPECT_EQ(withdrawnAfter, c.readsBeforeWithdrawal) << "entries " << ::testing::PrintToString(c.afterCopy);
    }
}

}  // namespace
