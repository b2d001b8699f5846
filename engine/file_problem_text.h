#pragma once

#include <string>

#include "whole_append.h"

namespace quiz {

// Why a file (a copy file, the results log) did not take what was appended to it, as the
// notice and the lines on standard error say it: the system's own words, or ours.
std::string fileProblemText(const platform::AppendProblem& problem);

}  // namespace quiz
