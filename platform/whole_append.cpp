/*
 * Settles the bytes and the words of an append without touching a file: one function picks the
 * record's form from the file's first bytes, one puts in front of a record what the file's end
 * calls for, and one words a refusal.
 */
#include "whole_append.h"

namespace platform {

std::string appendedBytes(FileEnd end, std::string_view header, std::string_view record) {
    std::string bytes;
    switch (end) {
    case FileEnd::Empty: bytes = header; break;
    case FileEnd::LineEnd: break;
    case FileEnd::CarriageReturn: bytes = "\n"; break;
    case FileEnd::Text:
    case FileEnd::Unknown: bytes = "\r\n"; break;
    }
    bytes += record;
    return bytes;
}

std::string_view recordForStart(std::optional<std::string_view> start, bool empty, std::string_view record,
                                const EarlierForm& earlier) {
    // An empty earlier header means there is no earlier form; tested first, or an unread start
    // would return its empty record.
    if (empty || earlier.header.empty()) return record;
    if (!start || *start == earlier.header) return earlier.record;
    return record;
}

std::string fileProblemText(const AppendProblem& problem) {
    switch (problem.kind) {
    case AppendProblem::Kind::SymbolicLink:
        return "it is a symbolic link";
    case AppendProblem::Kind::NotRegularFile:
        return "it is not a regular file";
    case AppendProblem::Kind::Locked:
        return "another program kept it locked";
    case AppendProblem::Kind::System:
        break;
    }
    if (problem.partLeft) return problem.systemText + "; part of it stays at the end of the file";
    return problem.systemText;
}

}  // namespace platform
