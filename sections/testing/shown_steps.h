#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "output_step.h"

namespace bank_test {

// A step reduced to what a screen shows, for comparing whole step lists.
struct Shown {
    quiz::StepKind kind;  // what it does
    std::string text;     // what it prints
    // Two steps show alike when kind and text are the same.
    bool operator==(const Shown&) const = default;
};

// Prints a shown step in failure messages.
void PrintTo(const Shown& shown, std::ostream* os);

// The steps as shown.
std::vector<Shown> shownOf(const quiz::StepList& steps);

// A blank screen line.
Shown blankLine();
// A screen line with the text.
Shown text(std::string line);
// A screen step of a kind that carries no text.
Shown act(quiz::StepKind kind);

// A step list of the bank and what it must show, named for the test's name.
struct StepListCase {
    const char* name;               // the list, as the test names it
    const quiz::StepList& actual;   // the bank's list
    std::vector<Shown> expected;    // what it must show
};

// A text of the bank and what it must be, named for the test's name.
struct TextCase {
    const char* name;         // the text, as the test names it
    std::string_view actual;  // the bank's text
    std::string expected;     // what it must be
};

// Name the cases in failure messages in place of their bytes.
void PrintTo(const StepListCase& c, std::ostream* os);
void PrintTo(const TextCase& c, std::ostream* os);

// The test name of a named case: its name.
template <typename Case>
std::string nameOfCase(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

}  // namespace bank_test
