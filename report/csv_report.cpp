/*
 * Writes the totals as CSV, one row for each question of each program that has passes, with CRLF
 * after each line. Entries and first lines pass through csvText(); the program's name goes in as
 * it is, so it must need no quoting.
 */
#include <cstdio>

#include "report_outputs.h"
#include "results_log.h"
#include "text_width.h"

namespace report {

std::string csvReport(const ClassTotals& totals) {
    std::string out = "program,question,answered,wrong,share_wrong,most_frequent_wrong,times,marked,first_line\r\n";
    for (const ProgramTotals* program : totals.programs()) {
        for (const QuestionTotals& question : program->questions) {
            char share[32];
            std::snprintf(share, sizeof share, "%.3f", question.shareWrong());
            // Empty where no log kept the entries; a count of 0 where none was wrong.
            std::string entry;
            std::string times;
            // The test is on withEntries and not on wrong, since a pass from a log without entries
            // can be wrong too.
            if (question.withEntries > 0) {
                const std::optional<WrongEntry> most = question.mostFrequentWrong();
                entry = most ? quiz::csvText(quiz::visibleText(most->entry)) : "";
                times = std::to_string(most ? most->times : 0);
            }
            out += std::string(program->program->name) + "," + std::to_string(question.number) + "," +
                   std::to_string(question.answered) + "," + std::to_string(question.wrong) + "," + share + "," +
                   entry + "," + times + "," + (question.marked() ? "*" : "") + "," +
                   quiz::csvText(question.firstLine) + "\r\n";
        }
    }
    return out;
}

}  // namespace report
