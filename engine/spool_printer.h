#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "job_printer.h"

namespace quiz {

// The Linux printer behind PrinterChannel: each copy is one job for the system print
// spooler (`lp` found on PATH, fed the job on its standard input). When the spooler cannot
// take it, the job is appended to `<program>.prn` in the current directory, so that no copy
// is lost; only when that fails too is one line written on standard error.
class SpoolPrinter : public JobPrinter {
public:
    // How long `lp` may take to read the job, and then to end, before it is ended.
    static constexpr std::chrono::milliseconds spoolerPatience{30000};

    // Jobs are titled with the program's name, which also names the fallback file. An `lp`
    // (with everything it started) is ended once it overruns `patience`.
    explicit SpoolPrinter(std::string programName,
                          std::chrono::milliseconds patience = spoolerPatience);

    // Hands the bytes to `lp`; why it did not take them, nothing when it did.
    std::optional<std::string> spool(const std::string& job) const override;
    // Appends the bytes to the fallback file, on a line of their own; why they could not
    // all be written, nothing when they were. Only a regular file is written to: a symbolic
    // link is not followed and a FIFO or device is not opened for good.
    std::optional<std::string> save(const std::string& job) const override;
    // The full path of the fallback file.
    std::string fallbackFile() const override;

private:
    std::chrono::milliseconds patience_;
};

}  // namespace quiz
