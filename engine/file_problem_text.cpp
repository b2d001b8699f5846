#include "file_problem_text.h"

namespace quiz {

std::string fileProblemText(const platform::AppendProblem& problem) {
    switch (problem.kind) {
    case platform::AppendProblem::Kind::SymbolicLink:
        return "it is a symbolic link";
    case platform::AppendProblem::Kind::NotRegularFile:
        return "it is not a regular file";
    case platform::AppendProblem::Kind::Locked:
        return "another program kept it locked";
    case platform::AppendProblem::Kind::System:
        break;
    }
    if (problem.partLeft) return problem.systemText + "; part of it stays at the end of the file";
    return problem.systemText;
}

}  // namespace quiz
