#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "program_banks.h"
#include "results_reader.h"

namespace report {

// One result of a pass: the right answers, the verdict and when it ended.
struct Score {
    int right = 0;
    bool passed = false;
    long long instant = 0;  // seconds since 1970 UTC
    std::string ended;      // as the log wrote it
};

// A student's passes of one program. A student is an account; a log of the earlier form
// names no account, and its passes count under the name given.
struct StudentTotals {
    std::string account;             // empty for the passes of a log that names no account
    const ProgramBank* program = nullptr;
    std::vector<std::string> names;  // the names used, in the order first seen, a few at most
    bool moreNames = false;          // further names were used
    long passes = 0;
    Score latest;  // the pass that ended last
    Score best;    // the most right answers, the latest of equals
};

// A wrong entry and how often it was typed.
struct WrongEntry {
    std::string entry;
    long times = 0;
};

// The passes' answers to one question.
struct QuestionTotals {
    int number = 0;
    std::string firstLine;  // from the program's bank
    long answered = 0;      // passes that answered it
    long wrong = 0;         // and answered it wrongly
    // How often each wrong entry was typed, from the logs that keep the entries: a few
    // hundred entries at most, so that a log of any length is held in the same room; the
    // rest are counted in `otherWrongEntries`.
    std::unordered_map<std::string, long> wrongEntries;
    long otherWrongEntries = 0;
    long withEntries = 0;  // passes whose log kept the entries

    // The share of the passes that answered it wrongly, from 0 to 1.
    double shareWrong() const { return answered == 0 ? 0 : static_cast<double>(wrong) / static_cast<double>(answered); }
    // True when more than half of the passes missed it.
    bool marked() const { return 2 * wrong > answered; }
    // The wrong entry typed most often (the first in byte order of equals); none when no
    // log kept a wrong entry of it.
    std::optional<WrongEntry> mostFrequentWrong() const;
};

// The passes of one program.
struct ProgramTotals {
    const ProgramBank* program = nullptr;
    long passes = 0;
    long passed = 0;
    std::array<long, 21> byRight{};  // passes by the number of right answers
    long long timedSeconds = 0;      // the time of the passes whose start the log kept
    long timedPasses = 0;
    std::vector<QuestionTotals> questions;  // in the order asked

    // The share of the passes that passed, from 0 to 1.
    double sharePassed() const { return passes == 0 ? 0 : static_cast<double>(passed) / static_cast<double>(passes); }
};

// The totals of a class's passes, added one pass at a time: only totals are held, so a log
// of any length takes the same room.
class ClassTotals {
public:
    // Totals of the passes of the programs, which outlive them.
    explicit ClassTotals(std::span<const ProgramBank> programs = programBanks());

    // Adds the pass.
    void add(const LoggedPass& pass);

    // Every pass added.
    long passes() const { return passes_; }
    // The first and the last time a pass ended, as the logs wrote them; empty without passes.
    const std::string& firstEnded() const { return first_.ended; }
    const std::string& lastEnded() const { return last_.ended; }
    // The students, by account (or name) and then in the order of the programs.
    std::vector<const StudentTotals*> students() const;
    // The programs that have passes, in the order of the programs.
    std::vector<const ProgramTotals*> programs() const;

private:
    std::span<const ProgramBank> banks_;
    long passes_ = 0;
    Score first_;
    Score last_;
    std::vector<ProgramTotals> programs_;  // one for each program, in their order
    std::map<std::pair<std::string, std::size_t>, StudentTotals> students_;  // by account or name, and program
};

}  // namespace report
