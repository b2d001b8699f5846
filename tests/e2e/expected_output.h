#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawn_output.h"
#include "program_table.h"

// What the end-to-end tests expect to see, drawn from a program's table by the tests' own
// rules (see drawn_output.h), and ways to compare a printed job with it.
namespace e2e {

using program_table::answersMissing;
using program_table::expectedCopy;
using program_table::numberForm;
using program_table::questionScreen;
using program_table::resultScreen;
using program_table::zoned;

// Stand for the date and the time row among the rows of a screen.
inline const std::string dateMark = "(date)";
inline const std::string timeMark = "(time)";
// The rows of the introduction from its clear, if it has one; the date and time rows as dateMark and timeMark.
std::vector<std::string> introductionRows(const program_table::ProgramTable& table);

// The lines of a job without their line ends.
std::vector<std::string> jobLines(const std::string& job);

// The job is byte for byte the expected one; otherwise says where they first differ.
::testing::AssertionResult sameJob(const std::string& job, const std::string& expected);

}  // namespace e2e
