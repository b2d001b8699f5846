/*
 * Turns the totals of a class into the report as one text, which is returned and not printed. The
 * text runs from a summary through the students and the spread of scores of each program to a
 * table of its questions. Cells are cut or filled to fixed widths by the helpers, joined with
 * blanks, and passed through one function that trims the row and ends it. Widths are counted in
 * columns of the visible form, so control characters from a log never reach the text raw by way of
 * a cell. Bold sequences are added only after a row is laid out, as they take no columns.
 */
#include <algorithm>
#include <cmath>
#include <string_view>

#include "report_outputs.h"
#include "terminal.h"
#include "text_width.h"

namespace report {

namespace {

// Has to be followed by the default attributes, or the text after it would stay bold.
constexpr std::string_view bold = "\x1b[1m";
constexpr std::string_view plain = platform::defaultAttributes;
// The longest bar of the spread of scores, in columns.
constexpr int longestBar = 50;

// The text in the visible form in exactly `width` columns: cut, with "..." at its end, or
// filled out with blanks.
std::string fitted(std::string_view text, int width) {
    // Comes before measuring, since a control character may take more columns once it is visible.
    const std::string visible = quiz::visibleText(text);
    if (quiz::textColumns(visible) > width) {
        std::string cut;
        int columns = 0;
        for (std::string_view rest = visible; !rest.empty();) {
            // Steps by whole characters, so a cut never falls inside a multi-byte one, and bytes
            // and columns are counted apart.
            const quiz::TextCharacter next = quiz::firstCharacter(rest);
            // Three columns are kept for the dots. In a width of 10, text stops at 7 columns; a
            // character two columns wide that would begin in the seventh is left out.
            if (columns + next.columns > width - 3) break;
            cut.append(rest.substr(0, next.bytes));
            columns += next.columns;
            rest.remove_prefix(next.bytes);
        }
        // The blanks make up for a wide character left out, so the next cell still begins in its
        // column. A text that is cut needs a width of at least 3, or this count would be negative.
        return cut + "..." + std::string(static_cast<std::size_t>(width - 3 - columns), ' ');
    }
    return visible + std::string(static_cast<std::size_t>(width - quiz::textColumns(visible)), ' ');
}

// The number right-aligned in `width` columns.
std::string aligned(long long value, int width) {
    std::string text = std::to_string(value);
    // A number wider than its column is kept whole and pushes the row to the right. Without the
    // max, the negative count would become a huge size.
    return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size()))), ' ') + text;
}

// Measures in bytes, so it suits only ASCII texts such as the headings and percentages given to
// it.
std::string aligned(std::string_view text, int width) {
    return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size()))), ' ') +
           std::string(text);
}

// A line without the blanks at its end, with its line end.
std::string line(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text + "\n";
}

// A local time of the log as the report shows it: the date and the minute.
std::string shownTime(const std::string& ended) { return ended.substr(0, 10) + " " + ended.substr(11, 5); }

// With more set, the dots say that further names were seen but not kept.
std::string joined(const std::vector<std::string>& names, bool more) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return more ? text + ", ..." : text;
}

// The widest form for a bank of 20, "14/20 passed", fills the 12 columns of the latest score
// exactly, and "14/20" the 5 of the best. A longer bank would have its scores cut.
std::string scoreText(const Score& score, int questions, bool verdict) {
    std::string text = std::to_string(score.right) + "/" + std::to_string(questions);
    if (verdict) text += score.passed ? " passed" : " failed";
    return text;
}

// The wrong entry typed most often, with how often: "-" when no log kept the entries.
std::string wrongEntryText(const QuestionTotals& question) {
    // Tells "not known" from "none": a dash when no pass brought its answers, nothing when answers
    // were kept but no wrong one is among them.
    if (question.withEntries == 0) return "-";
    const std::optional<WrongEntry> most = question.mostFrequentWrong();
    if (!most) return "";
    // An entry left blank is named "(empty)", as otherwise only its count would be seen.
    return (most->entry.empty() ? std::string("(empty)") : quiz::visibleText(most->entry)) + " (" +
           std::to_string(most->times) + ")";
}

}  // namespace

// Rounds to the nearest whole percent, halves upward: 0.125 gives 13%.
std::string percent(double share) { return std::to_string(static_cast<long>(std::lround(share * 100))) + "%"; }

std::string textReport(const ClassTotals& totals, const ReadingFacts& facts, bool emphasis) {
    const auto heading = [emphasis](const std::string& text) {
        return emphasis ? std::string(bold) + text + std::string(plain) + "\n" : text + "\n";
    };
    std::string out;
    const std::string logs = std::to_string(facts.logs.size()) + (facts.logs.size() == 1 ? " log" : " logs");
    // The first and last times are asked for only when there are passes: cutting the date and
    // minute out of an empty text would throw.
    if (totals.passes() == 0) {
        out += line("Class report: no passes in " + logs + ".");
    } else {
        out += line("Class report: " + std::to_string(totals.passes()) + (totals.passes() == 1 ? " pass" : " passes") +
                    " in " + logs + ", from " + shownTime(totals.firstEnded()) + " to " +
                    shownTime(totals.lastEnded()) + ".");
    }
    if (!facts.program.empty() || !facts.since.empty()) {
        std::string only = "Only the passes";
        if (!facts.program.empty()) only += " of " + quiz::visibleText(facts.program);
        if (!facts.since.empty()) only += " that ended " + quiz::visibleText(facts.since) + " or later";
        out += line(only + ".");
    }
    // Stands before the early return, so a log with nothing but malformed lines still tells how
    // many were skipped.
    if (facts.malformed > 0)
        out += line(std::to_string(facts.malformed) + (facts.malformed == 1 ? " malformed line" : " malformed lines") +
                    " skipped.");
    if (totals.passes() == 0) return out;

    out += "\n" + heading("Students");
    // These columns and the blanks between them take 58, which is what the names cell below
    // subtracts from the line width. Changing a width here means changing the rows and that number
    // too.
    out += line(fitted("student", 10) + " " + fitted("program", 9) + " " + aligned("passes", 6) + " " +
                fitted("latest", 12) + " " + fitted("best", 5) + " " + fitted("on", 10) + " names");
    for (const StudentTotals* student : totals.students()) {
        const int questions = static_cast<int>(student->program->bank().questions.size());
        out += line(fitted(student->account.empty() ? "-" : student->account, 10) + " " +
                    fitted(student->program->name, 9) + " " + aligned(student->passes, 6) + " " +
                    fitted(scoreText(student->latest, questions, true), 12) + " " +
                    fitted(scoreText(student->best, questions, false), 5) + " " +
                    fitted(student->latest.ended.substr(0, 10), 10) + " " +
                    fitted(joined(student->names, student->moreNames), quiz::lineWidth - 58));
    }

    out += "\n" + heading("Programs");
    for (const ProgramTotals* program : totals.programs()) {
        std::string summary = std::string(program->program->name) + ": " + std::to_string(program->passes) +
                              (program->passes == 1 ? " pass, " : " passes, ") + std::to_string(program->passed) +
                              " passed (" + percent(program->sharePassed()) + ")";
        // Passes from the earlier form of the log have no start, so they are left out of the
        // average; with none timed there is nothing to divide by.
        if (program->timedPasses > 0) {
            const long minutes = std::lround(static_cast<double>(program->timedSeconds) /
                                             static_cast<double>(program->timedPasses) / 60.0);
            summary += ", " + std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes") + " a pass on average";
        }
        out += line(summary + ".");
        out += line("  right  passes");
        const auto& byRight = program->byRight;
        const auto seen = [](long count) { return count > 0; };
        // The spread shows only the scores from the lowest to the highest reached, with the empty
        // ones between them.
        const auto lowest = std::find_if(byRight.begin(), byRight.end(), seen) - byRight.begin();
        // A reverse iterator at the last element lies a full size before rend, so one is taken off
        // to get its index: 21 - 1 = 20 for a score of 20 out of 20.
        const auto highest = byRight.rend() - std::find_if(byRight.rbegin(), byRight.rend(), seen) - 1;
        const long most = *std::max_element(byRight.begin(), byRight.end());
        for (auto right = lowest; right <= highest; ++right) {
            const long count = byRight[static_cast<std::size_t>(right)];
            // The most frequent score gets the full 50 marks and the others their share, rounded
            // down: 3 of a most of 7 gives 150 / 7 = 21. A score reached at least once gets one
            // mark, even where 1 of 200 would round to none. The loop runs only if some score was
            // counted, so most is not 0.
            const long bar = count == 0 ? 0 : std::max(1L, count * longestBar / most);
            out += line(aligned(right, 7) + aligned(count, 8) + "  " + std::string(static_cast<std::size_t>(bar), '#'));
        }
    }

    for (const ProgramTotals* program : totals.programs()) {
        out += "\n" + heading("Questions of " + std::string(program->program->name) +
                              " (* more than half of its passes missed it)");
        // The cells before the question take 43 columns with their blanks, the number subtracted
        // from the line width in the rows below.
        out += line(fitted("", 1) + " " + aligned("no.", 4) + "  " + aligned("answered", 8) + "  " +
                    aligned("wrong", 5) + "  " + fitted("most often wrong", 16) + "  question");
        for (const QuestionTotals& question : program->questions) {
            const std::string row = line(fitted(question.marked() ? "*" : "", 1) + " " +
                                         aligned(question.number, 4) + "  " + aligned(question.answered, 8) + "  " +
                                         aligned(percent(question.shareWrong()), 5) + "  " +
                                         fitted(wrongEntryText(question), 16) + "  " +
                                         fitted(question.firstLine, quiz::lineWidth - 43));
            // The line end is taken off and put back after the closing sequence, so that bold ends
            // within its own line.
            out += emphasis && question.marked() ? std::string(bold) + row.substr(0, row.size() - 1) +
                                                       std::string(plain) + "\n"
                                                 : row;
        }
    }
    return out;
}

}  // namespace report
