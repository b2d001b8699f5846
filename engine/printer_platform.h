#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quiz {

// Why the copy file did not take a copy.
struct FileProblem {
    // What stood in the way.
    enum class Kind {
        SymbolicLink,    // the name is a symbolic link (on Windows any reparse point): not followed
        NotRegularFile,  // a FIFO, a device or a folder: not written to
        System,          // the system refused; `systemText` says why
    };

    Kind kind = Kind::System;  // what stood in the way
    std::string systemText;    // the system's own words, without a full stop, for System
};

// What a platform's printer does beneath PrinterChannel: it hands a job to the system's
// spooler, appends it to the copy file and writes on standard error. Gathering the job, the
// fallback to the file and every text the student reads are the channel's.
class PrinterPlatform {
public:
    virtual ~PrinterPlatform() = default;

    // Hands the job to the system's spooler under the title; why it did not take it (as the
    // student's notice says it), nothing when it did.
    virtual std::optional<std::string> spool(const std::string& title, const std::string& job) = 0;
    // Appends the job to the file, named relative to the current folder, as appendedCopy
    // says; writes only to a regular file, never through a symbolic link and never
    // blocking. What stood in the way, nothing when every byte was written.
    virtual std::optional<FileProblem> save(const std::string& file, const std::string& job) = 0;
    // The file's full path.
    virtual std::string fullPath(const std::string& file) const = 0;
    // Writes the line on standard error in one piece.
    virtual void writeError(std::string_view line) = 0;
};

// The bytes that append a job to a file whose last byte is `last` (nothing for an empty
// file): a line end first when the file does not end in one, so that every copy begins on
// a line of its own.
std::string appendedCopy(std::optional<char> last, std::string_view job);

}  // namespace quiz
