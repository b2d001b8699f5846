#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "program_banks.h"

namespace report {

// A pass as one line of a results log records it, in either form of the log.
struct LoggedPass {
    std::string ended;                 // when it ended, ISO 8601 local time with its offset
    long long endedInstant = 0;        // the same moment in seconds since 1970 UTC
    const ProgramBank* program = nullptr;
    std::string name;                  // the name as the screen showed it, the formula guard undone
    int right = 0;
    int wrong = 0;
    std::vector<int> missed;           // the numbers of the questions answered wrongly, ascending
    bool full = false;                 // the line has the columns below (the present form)
    std::string account;               // the login name
    std::string host;                  // the computer
    long long startedInstant = 0;      // when the name was entered, seconds since 1970 UTC
    std::vector<std::string> answers;  // the entries in the order asked

    // True when the pass passed: at most six wrong answers.
    bool passed() const { return wrong <= 6; }
};

// What one line of a results log is.
enum class LineKind {
    Pass,       // a pass, in either form
    Header,     // the first line of either form
    Malformed,  // anything else
};

// Reads the line (without its line end) into `pass`, whose storage it reuses, a pass of one
// of the programs; for a malformed line `reason` says what is wrong with it.
LineKind readLine(std::string_view line, std::span<const ProgramBank> programs, LoggedPass& pass, std::string& reason);

// The moment of an ISO 8601 time with its offset (2026-03-07T14:05:09+01:00) in seconds
// since 1970 UTC; nothing when the text is not such a time.
std::optional<long long> instantOf(std::string_view text);

// Reads a results log as it goes, a buffer at a time, holding no more than one line: each
// pass goes to `onPass`, each malformed line with its number (from 1) and the reason to
// `onMalformed`. Lines end with a line feed, a carriage return before it is dropped, and a
// line longer than any a program writes is malformed. False when the file could not be
// read to its end (`error` says why).
bool readLog(std::FILE* file, std::span<const ProgramBank> programs, const std::function<void(const LoggedPass&)>& onPass,
             const std::function<void(long line, const std::string& reason)>& onMalformed, std::string& error);

}  // namespace report
