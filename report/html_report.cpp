/*
 * Builds the class report as one string of XHTML, with its style sheet and charts inside it.
 * htmlReport() writes the facts of the reading, then a table of the students, then a section for
 * each program that has passes, with two SVG charts and a table of the questions. Names, entries
 * and other outside text go through escaped(), in table cells by way of cell(); the chart
 * functions return finished markup, which is joined as it is.
 */
#include <algorithm>
#include <cmath>
#include <string_view>

#include "report_outputs.h"
#include "text_width.h"

namespace report {

namespace {

// Goes into the page unescaped, so it must hold no ampersand or less-than sign, which would break
// the page as XML. In print the background of a marked row is dropped, and the bold type and the
// star still show it.
constexpr std::string_view style = R"(body { font-family: sans-serif; margin: 2em; color: #111; }
h1 { font-size: 1.6em; }
table { border-collapse: collapse; margin: 0.5em 0 1.5em; }
th, td { border-bottom: 1px solid #ccc; padding: 0.2em 0.6em; text-align: left; vertical-align: top; }
.n { text-align: right; }
tr.marked td { font-weight: bold; background: #fbe3e3; }
svg { display: block; margin: 0.5em 0 1em; max-width: 100%; height: auto; }
svg text { font-family: sans-serif; font-size: 11px; fill: #111; }
.bar { fill: #4a78ad; }
.bar.marked { fill: #b3392f; }
.half { stroke: #b3392f; stroke-dasharray: 4 3; }
.axis { stroke: #666; }
@media print {
  body { margin: 0; font-size: 10pt; }
  section { break-inside: avoid-page; }
  tr { break-inside: avoid; }
  tr.marked td { background: none; }
}
)";

// Text from outside in its visible form, with the characters that XML gives a meaning to
// escaped, and the two characters that XML allows nowhere replaced.
std::string escaped(std::string_view text) {
    const std::string visible = quiz::visibleText(text);
    std::string out;
    out.reserve(visible.size());
    for (std::size_t i = 0; i < visible.size(); ++i) {
        const char c = visible[i];
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else if (c == '\'') out += "&#39;";
        else if (visible.compare(i, 2, "\xEF\xBF") == 0 && i + 2 < visible.size() &&
                 (visible[i + 2] == '\xBE' || visible[i + 2] == '\xBF')) {
            // U+FFFE and U+FFFF are the bytes EF BF BE and EF BF BF in UTF-8; U+FFFD, EF BF BD,
            // takes their place. The step of 2 and the loop's own step of 1 pass over all three
            // bytes.
            out += "\xEF\xBF\xBD";
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Escapes the text itself, so callers hand over plain text: text already escaped would show its
// entities. The flag sets the class that aligns the cell to the right.
std::string cell(std::string_view text, bool number = false) {
    return std::string(number ? "<td class=\"n\">" : "<td>") + escaped(text) + "</td>";
}

std::string cell(long long value) { return cell(std::to_string(value), true); }

// Joins characters 0 to 9 and 11 to 15 with a space, which takes the place of the character at 10.
// The text must have at least 11 characters or substr() throws, so the empty times of totals
// without passes must not come here.
std::string shownTime(const std::string& ended) { return ended.substr(0, 10) + " " + ended.substr(11, 5); }

std::string scoreText(const Score& score, int questions, bool verdict) {
    std::string text = std::to_string(score.right) + "/" + std::to_string(questions);
    if (verdict) text += score.passed ? " passed" : " failed";
    return text;
}

// The spread of the right answers from 0 to 20 as a bar chart.
std::string spreadChart(const ProgramTotals& program) {
    // With 21 bars the drawing is 10 + 21 * 24 + 10 = 524 wide and 20 + 120 + 36 = 176 high; the
    // 36 below the axis hold the numbers and the caption.
    constexpr int barWidth = 24, chartHeight = 120, top = 20, left = 10;
    // At least 1, so that the division below also works when all counts are 0.
    const long most = std::max(1L, *std::max_element(program.byRight.begin(), program.byRight.end()));
    const int bars = static_cast<int>(program.byRight.size());
    const int width = left * 2 + bars * barWidth;
    const std::string name(program.program->name);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" viewBox=\"0 0 " + std::to_string(width) +
                      " " + std::to_string(top + chartHeight + 36) + "\" width=\"" + std::to_string(width) + "\">\n";
    svg += "<title>The right answers of the passes of " + escaped(name) + ", from 0 to " + std::to_string(bars - 1) +
           "</title>\n";
    for (int right = 0; right < bars; ++right) {
        const long count = program.byRight[static_cast<std::size_t>(right)];
        // The tallest bar gets the full 120 and the others their part of it, rounded down: 3
        // passes against a most of 7 give 3 * 120 / 7 = 51. Dividing before multiplying would give
        // 0 for each bar shorter than the tallest.
        const int height = static_cast<int>(count * chartHeight / most);
        const int x = left + right * barWidth;
        if (count > 0) {
            // SVG counts y downwards, so a bar starts at the axis, y = 140, less its height.
            svg += "<rect class=\"bar\" x=\"" + std::to_string(x + 3) + "\" y=\"" +
                   std::to_string(top + chartHeight - height) + "\" width=\"" + std::to_string(barWidth - 6) +
                   "\" height=\"" + std::to_string(height) + "\"><title>" + std::to_string(right) + " right: " +
                   std::to_string(count) + (count == 1 ? " pass" : " passes") + "</title></rect>\n";
            // The count stands 4 above its bar; over the tallest that is y = 16, for which the 20
            // of top leave room.
            svg += "<text x=\"" + std::to_string(x + barWidth / 2) + "\" y=\"" +
                   std::to_string(top + chartHeight - height - 4) + "\" text-anchor=\"middle\">" +
                   std::to_string(count) + "</text>\n";
        }
        svg += "<text x=\"" + std::to_string(x + barWidth / 2) + "\" y=\"" + std::to_string(top + chartHeight + 14) +
               "\" text-anchor=\"middle\">" + std::to_string(right) + "</text>\n";
    }
    svg += "<line class=\"axis\" x1=\"" + std::to_string(left) + "\" y1=\"" + std::to_string(top + chartHeight) +
           "\" x2=\"" + std::to_string(width - left) + "\" y2=\"" + std::to_string(top + chartHeight) + "\"/>\n";
    svg += "<text x=\"" + std::to_string(width / 2) + "\" y=\"" + std::to_string(top + chartHeight + 32) +
           "\" text-anchor=\"middle\">right answers</text>\n";
    return svg + "</svg>\n";
}

// The share of the passes that missed each question as a bar chart, with the line of half.
std::string shareWrongChart(const ProgramTotals& program) {
    // The 40 on the left make room for the percentages; 20 questions would give a width of 40 + 20
    // * 26 + 10 = 570.
    constexpr int barWidth = 26, chartHeight = 120, top = 14, left = 40;
    const int bars = static_cast<int>(program.questions.size());
    const int width = left + bars * barWidth + 10;
    const std::string name(program.program->name);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" viewBox=\"0 0 " + std::to_string(width) +
                      " " + std::to_string(top + chartHeight + 36) + "\" width=\"" + std::to_string(width) + "\">\n";
    svg += "<title>The share of the passes of " + escaped(name) + " that missed each question</title>\n";
    for (const int share : {0, 50, 100}) {
        // Puts 0, 50 and 100 percent at y = 134, 74 and 14.
        const int y = top + chartHeight - share * chartHeight / 100;
        svg += "<text x=\"" + std::to_string(left - 6) + "\" y=\"" + std::to_string(y + 4) +
               "\" text-anchor=\"end\">" + std::to_string(share) + "%</text>\n";
    }
    for (int i = 0; i < bars; ++i) {
        const QuestionTotals& question = program.questions[static_cast<std::size_t>(i)];
        // The full height stands for all the passes, whatever the largest share is, so the charts
        // of two programs can be compared: a share of 1/3 gives a height of 40.
        const int height = static_cast<int>(std::lround(question.shareWrong() * chartHeight));
        const int x = left + i * barWidth;
        svg += "<rect class=\"bar" + std::string(question.marked() ? " marked" : "") + "\" x=\"" +
               std::to_string(x + 3) + "\" y=\"" + std::to_string(top + chartHeight - height) + "\" width=\"" +
               std::to_string(barWidth - 6) + "\" height=\"" + std::to_string(height) + "\"><title>Question " +
               std::to_string(question.number) + ": " + percent(question.shareWrong()) + " wrong</title></rect>\n";
        svg += "<text x=\"" + std::to_string(x + barWidth / 2) + "\" y=\"" + std::to_string(top + chartHeight + 14) +
               "\" text-anchor=\"middle\">" + std::to_string(question.number) + "</text>\n";
    }
    // Drawn after the bars, so that it shows across them. It lies at 14 + 60 = 74, level with the
    // 50% label; the bar of a question missed by exactly half reaches it unmarked, as marked()
    // asks for more than half.
    const int half = top + chartHeight / 2;
    svg += "<line class=\"half\" x1=\"" + std::to_string(left) + "\" y1=\"" + std::to_string(half) + "\" x2=\"" +
           std::to_string(width - 10) + "\" y2=\"" + std::to_string(half) + "\"/>\n";
    svg += "<line class=\"axis\" x1=\"" + std::to_string(left) + "\" y1=\"" + std::to_string(top + chartHeight) +
           "\" x2=\"" + std::to_string(width - 10) + "\" y2=\"" + std::to_string(top + chartHeight) + "\"/>\n";
    svg += "<text x=\"" + std::to_string(left + bars * barWidth / 2) + "\" y=\"" +
           std::to_string(top + chartHeight + 32) + "\" text-anchor=\"middle\">question, share wrong</text>\n";
    return svg + "</svg>\n";
}

// A dash tells that no log kept the entries, an empty text that entries were kept and none of them
// was wrong. An entry typed as nothing becomes "(empty)", so that it is not taken for the second
// case. The result is plain text, left for cell() to escape.
std::string wrongEntryText(const QuestionTotals& question) {
    if (question.withEntries == 0) return "-";
    const std::optional<WrongEntry> most = question.mostFrequentWrong();
    if (!most) return "";
    return (most->entry.empty() ? std::string("(empty)") : most->entry) + " (" + std::to_string(most->times) + ")";
}

}  // namespace

std::string htmlReport(const ClassTotals& totals, const ReadingFacts& facts) {
    std::string out = "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\">\n<head>\n"
                      "<meta charset=\"utf-8\"/>\n<title>Class report</title>\n<style>\n" +
                      std::string(style) + "</style>\n</head>\n<body>\n<h1>Class report</h1>\n";
    const std::string logs = std::to_string(facts.logs.size()) + (facts.logs.size() == 1 ? " log" : " logs");
    if (totals.passes() == 0) {
        out += "<p>No passes in " + logs + ".</p>\n";
    } else {
        // shownTime() can be called here because at least one pass has set both times.
        out += "<p>" + std::to_string(totals.passes()) + (totals.passes() == 1 ? " pass" : " passes") + " in " + logs +
               ", from " + escaped(shownTime(totals.firstEnded())) + " to " + escaped(shownTime(totals.lastEnded())) +
               ".</p>\n";
    }
    if (!facts.program.empty() || !facts.since.empty()) {
        std::string only = "Only the passes";
        if (!facts.program.empty()) only += " of " + escaped(facts.program);
        if (!facts.since.empty()) only += " that ended " + escaped(facts.since) + " or later";
        out += "<p>" + only + ".</p>\n";
    }
    if (facts.malformed > 0)
        out += "<p>" + std::to_string(facts.malformed) +
               (facts.malformed == 1 ? " malformed line" : " malformed lines") + " skipped.</p>\n";

    if (totals.passes() > 0) {
        out += "<h2>Students</h2>\n<table>\n<thead><tr><th>student</th><th>program</th><th class=\"n\">passes</th>"
               "<th>latest</th><th>best</th><th>on</th><th>names</th></tr></thead>\n<tbody>\n";
        for (const StudentTotals* student : totals.students()) {
            const int questions = static_cast<int>(student->program->bank().questions.size());
            std::string names;
            for (const std::string& name : student->names) names += (names.empty() ? "" : ", ") + name;
            if (student->moreNames) names += ", ...";
            // The day in the column "on" is that of the latest pass, though the column follows the
            // best score.
            out += "<tr>" + cell(student->account.empty() ? "-" : student->account) + cell(student->program->name) +
                   cell(student->passes) + cell(scoreText(student->latest, questions, true)) +
                   cell(scoreText(student->best, questions, false)) + cell(student->latest.ended.substr(0, 10)) +
                   cell(names) + "</tr>\n";
        }
        out += "</tbody>\n</table>\n<h2>Programs</h2>\n";
    }
    for (const ProgramTotals* program : totals.programs()) {
        const std::string name(program->program->name);
        out += "<section>\n<h3>" + escaped(name) + "</h3>\n<p>" + std::to_string(program->passes) +
               (program->passes == 1 ? " pass, " : " passes, ") + std::to_string(program->passed) + " passed (" +
               percent(program->sharePassed()) + ")";
        if (program->timedPasses > 0) {
            // The average is over the timed passes alone, and the test above keeps the divisor
            // from being 0. With 3100 seconds in 2 passes, 1550 / 60 = 25.8 is shown as 26
            // minutes.
            const long minutes = std::lround(static_cast<double>(program->timedSeconds) /
                                             static_cast<double>(program->timedPasses) / 60.0);
            out += ", " + std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes") + " a pass on average";
        }
        out += ".</p>\n" + spreadChart(*program) + shareWrongChart(*program);
        out += "<table>\n<thead><tr><th></th><th class=\"n\">no.</th><th class=\"n\">answered</th>"
               "<th class=\"n\">wrong</th><th>most often wrong</th><th>question</th></tr></thead>\n<tbody>\n";
        for (const QuestionTotals& question : program->questions) {
            // The star repeats what the class shows by colour and bold type, so a marked row can
            // be told without the styles.
            out += std::string(question.marked() ? "<tr class=\"marked\">" : "<tr>") +
                   cell(question.marked() ? "*" : "") + cell(question.number) + cell(question.answered) +
                   cell(percent(question.shareWrong()), true) + cell(wrongEntryText(question)) +
                   cell(question.firstLine) + "</tr>\n";
        }
        out += "</tbody>\n</table>\n<p>* more than half of the passes of " + escaped(name) +
               " missed the question.</p>\n</section>\n";
    }
    return out + "</body>\n</html>\n";
}

}  // namespace report
