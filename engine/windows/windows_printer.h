#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printer_platform.h"

namespace quiz {

// The Windows printer: each copy is one job on the default printer through the Windows
// print spooler. A printer whose driver takes plain text (the generic text-only driver) is
// sent the copy's bytes as they are; any other printer gets the copy drawn as a text editor
// prints it: its lines in a fixed-pitch font sized for 80 characters to a line, a new page
// when one is full. The spooler is loaded only when a copy is printed. The copy file is the
// platform's (PrinterPlatform).
class WindowsPrinter : public PrinterPlatform {
public:
    // Hands the copy to the spooler for the default printer; why it did not take it, with
    // the spooler's error text, nothing when it did.
    std::optional<SpoolProblem> spool(const std::string& title, const std::string& job) override;
};

// The lines of a job, each without its carriage return and line feed.
std::vector<std::string> jobLines(std::string_view job);

}  // namespace quiz
