#pragma once

#include <string>
#include <vector>

#include "class_totals.h"

namespace report {

// What a report says of its reading, beside the totals.
struct ReadingFacts {
    std::vector<std::string> logs;  // the logs read, as they were named
    long malformed = 0;             // the lines skipped as malformed
    std::string since;              // only passes that ended then or later; empty: all
    std::string program;            // only the passes of this program; empty: all
};

// The report as text for a terminal of 80 columns: the students, the programs with the
// spread of their scores, and the questions; with `emphasis` its headings and the marked
// questions in bold (escape sequences), else plain text.
std::string textReport(const ClassTotals& totals, const ReadingFacts& facts, bool emphasis);

// The report as one self-contained HTML page (also well-formed XML): its style inline, its
// charts inline SVG, no script and nothing from another place, fit for printing.
std::string htmlReport(const ClassTotals& totals, const ReadingFacts& facts);

// The table of the questions as CSV (RFC 4180, CR LF line ends) for a spreadsheet: one
// line for each question of each program that has passes.
std::string csvReport(const ClassTotals& totals);

// The share, from 0 to 1, as a whole percentage: "58%".
std::string percent(double share);

}  // namespace report
