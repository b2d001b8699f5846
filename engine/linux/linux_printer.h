#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "printer_platform.h"

namespace quiz {

// The Linux printer: each copy is one job for the system print spooler, `lp` found on PATH
// and fed the job on its standard input; the copy file is the platform's (PrinterPlatform).
class LinuxPrinter : public PrinterPlatform {
public:
    // How long `lp` may take to read the job, and then to end, before it is ended.
    static constexpr std::chrono::milliseconds spoolerPatience{30000};

    // An `lp` (with everything it started) is ended once it overruns `patience`.
    explicit LinuxPrinter(std::chrono::milliseconds patience = spoolerPatience);

    // Hands the bytes to `lp -s -t TITLE`, whose output goes nowhere; why it did not take
    // them, with what lp wrote on its error output, nothing when it did.
    std::optional<SpoolProblem> spool(const std::string& title, const std::string& job) override;

private:
    std::chrono::milliseconds patience_;
};

}  // namespace quiz
