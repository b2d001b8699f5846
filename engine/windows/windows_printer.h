#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job_printer.h"

namespace quiz {

// The Windows printer behind PrinterChannel: each copy is one job on the default printer
// through the Windows print spooler. A printer whose driver takes plain text (the generic
// text-only driver) is sent the copy's bytes as they are; any other printer gets the copy
// drawn as a text editor prints it: its lines in a fixed-pitch font sized for 80 characters
// to a line, a new page when one is full. With no default printer, or when the spooler
// refuses the job, the copy is appended to `<program>.prn` in the current folder; only when
// that fails too is one line written on standard error.
class WindowsPrinter : public JobPrinter {
public:
    // Jobs are titled with the program's name, which also names the fallback file.
    explicit WindowsPrinter(std::string programName);

    // Hands the copy to the spooler for the default printer; why it did not take it,
    // nothing when it did.
    std::optional<std::string> spool(const std::string& job) const override;
    // Appends the bytes to the fallback file, on a line of their own; why they could not
    // all be written, nothing when they were. Only a regular file is written to: a symbolic
    // link or other reparse point is not followed.
    std::optional<std::string> save(const std::string& job) const override;
    // The full path of the fallback file.
    std::string fallbackFile() const override;
};

// The lines of a job, each without its carriage return and line feed.
std::vector<std::string> jobLines(std::string_view job);

}  // namespace quiz
