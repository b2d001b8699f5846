/*
 * Folds logged passes one by one into running totals for each program, question and student,
 * without holding the passes themselves. The constructor lays out one entry for each program in
 * the order of the banks, and add() finds that entry by the place of the pass's program there, so
 * a pass must point into the same banks the totals were built from. The report functions then read
 * the results through pointers into the totals.
 */
#include "class_totals.h"

#include <algorithm>

namespace report {

namespace {

// Distinct wrong entries counted for one question, and names kept for one student.
constexpr std::size_t mostWrongEntries = 200;
constexpr std::size_t mostNames = 4;
// A pass longer than this did not run at one sitting: its time is left out.
constexpr long long longestSitting = 24 * 60 * 60;

// The caller decides what counts as better; the fields are taken over together, so that a score
// describes one pass.
void keepIfLater(Score& score, const LoggedPass& pass, bool better) {
    if (!better) return;
    score.right = pass.right;
    score.passed = pass.passed();
    score.instant = pass.endedInstant;
    score.ended = pass.ended;
}

}  // namespace

// The map has no set order, so ties are settled by the entry itself: with "b" and "a" typed 3
// times each, "a" is returned.
std::optional<WrongEntry> QuestionTotals::mostFrequentWrong() const {
    std::optional<WrongEntry> most;
    for (const auto& [entry, times] : wrongEntries)
        if (!most || times > most->times || (times == most->times && entry < most->entry)) most = WrongEntry{entry, times};
    return most;
}

ClassTotals::ClassTotals(std::span<const ProgramBank> programs) : banks_(programs) {
    for (const ProgramBank& program : banks_) {
        ProgramTotals totals;
        totals.program = &program;
        for (const quiz::QuestionItem& question : program.bank().questions)
            totals.questions.push_back({question.number, firstLine(question), 0, 0, {}, 0, 0});
        programs_.push_back(std::move(totals));
    }
}

void ClassTotals::add(const LoggedPass& pass) {
    const std::size_t place = static_cast<std::size_t>(pass.program - banks_.data());
    ProgramTotals& program = programs_[place];
    // Read before the count goes up: first_ and last_ start at instant 0, which no pass gave them.
    const bool firstPass = passes_ == 0;
    ++passes_;
    if (firstPass || pass.endedInstant < first_.instant) keepIfLater(first_, pass, true);
    keepIfLater(last_, pass, firstPass || pass.endedInstant >= last_.instant);

    ++program.passes;
    if (pass.passed()) ++program.passed;
    ++program.byRight[static_cast<std::size_t>(pass.right)];
    const long long seconds = pass.endedInstant - pass.startedInstant;
    if (pass.full && seconds >= 0 && seconds <= longestSitting) {
        program.timedSeconds += seconds;
        ++program.timedPasses;
    }
    // Walks the questions and the missed numbers side by side, so the missed numbers must stand in
    // the order of the questions: with 3 and 7 missed, missedAt stays at 0 until question 3, then
    // waits at 1 for question 7.
    std::size_t missedAt = 0;
    for (std::size_t i = 0; i < program.questions.size(); ++i) {
        QuestionTotals& question = program.questions[i];
        ++question.answered;
        const bool missed = missedAt < pass.missed.size() && pass.missed[missedAt] == question.number;
        if (missed) {
            ++missedAt;
            ++question.wrong;
        }
        if (!pass.full) continue;
        ++question.withEntries;
        if (!missed) continue;
        const std::string& entry = pass.answers[i];
        // An entry already held goes on being counted after the 200 places are filled; a new one
        // then adds to otherWrongEntries alone.
        if (const auto counted = question.wrongEntries.find(entry); counted != question.wrongEntries.end())
            ++counted->second;
        else if (question.wrongEntries.size() < mostWrongEntries)
            question.wrongEntries.emplace(entry, 1);
        else
            ++question.otherWrongEntries;
    }

    const std::string& who = pass.full ? pass.account : pass.name;
    // The letter in front keeps an account and a name of the same spelling apart, and sorts
    // accounts before names.
    StudentTotals& student = students_[{(pass.full ? "a" : "n") + who, place}];
    if (student.passes == 0) {
        student.account = pass.full ? pass.account : "";
        student.program = pass.program;
    }
    if (std::find(student.names.begin(), student.names.end(), pass.name) == student.names.end()) {
        if (student.names.size() < mostNames)
            student.names.push_back(pass.name);
        else
            student.moreNames = true;
    }
    keepIfLater(student.latest, pass, student.passes == 0 || pass.endedInstant >= student.latest.instant);
    keepIfLater(student.best, pass,
                student.passes == 0 || pass.right > student.best.right ||
                    (pass.right == student.best.right && pass.endedInstant >= student.best.instant));
    // Counted last, since the tests for 0 above tell a new student by it.
    ++student.passes;
}

std::vector<const StudentTotals*> ClassTotals::students() const {
    std::vector<const StudentTotals*> students;
    for (const auto& [key, student] : students_) students.push_back(&student);
    return students;
}

std::vector<const ProgramTotals*> ClassTotals::programs() const {
    std::vector<const ProgramTotals*> programs;
    for (const ProgramTotals& program : programs_)
        if (program.passes > 0) programs.push_back(&program);
    return programs;
}

}  // namespace report
