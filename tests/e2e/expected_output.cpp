/*
 * Turns a program's table into the introduction rows a test should find, and splits and compares
 * print jobs. introductionRows replays the table's steps on a list of rows, while sameJob finds
 * the first differing byte and uses jobLines to number the line it stands in.
 */
#include "expected_output.h"

#include <algorithm>

namespace e2e {

std::vector<std::string> introductionRows(const program_table::ProgramTable& table) {
    std::vector<std::string> rows;
    for (const program_table::Step& step : table.introSteps) {
        switch (step.kind) {
        case program_table::StepKind::Clear:
            // What was shown before a clear is gone from the screen, so only the rows after the
            // last clear remain.
            rows.clear();
            break;
        case program_table::StepKind::Line:
            for (const std::string& row : program_table::wrapped(step.text)) rows.push_back(row);
            break;
        case program_table::StepKind::DateLine:
            rows.push_back(dateMark);
            break;
        case program_table::StepKind::TimeLine:
            rows.push_back(timeMark);
            break;
        case program_table::StepKind::Colours:
            break;
        }
    }
    return rows;
}

std::vector<std::string> jobLines(const std::string& job) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = job.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(job.substr(start, end - start));
    // Text after the last line end still counts as a line, but a final "\r\n" adds no empty one:
    // "a\r\nb" and "a\r\nb\r\n" both give two lines.
    if (start < job.size()) lines.push_back(job.substr(start));
    return lines;
}

::testing::AssertionResult sameJob(const std::string& job, const std::string& expected) {
    if (job == expected) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < job.size() && at < expected.size() && job[at] == expected[at]) ++at;
    const std::size_t lineStart = expected.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = lineStart == std::string::npos || at == 0 ? 0 : lineStart + 1;
    auto excerpt = [from](const std::string& text) {
        return ::testing::PrintToString(text.substr(std::min(from, text.size()), 120));
    };
    return ::testing::AssertionFailure()
           << "the job (" << job.size() << " bytes) differs from the expected one (" << expected.size()
           << " bytes) from byte " << at << " on, in line " << jobLines(expected.substr(0, from)).size() + 1
           << "\n  expected: " << excerpt(expected) << "\n  printed:  " << excerpt(job);
}

}  // namespace e2e
