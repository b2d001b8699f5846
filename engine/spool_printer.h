#pragma once

#include <string>

#include "printer_channel.h"

namespace quiz {

// The Linux printer behind PrinterChannel: each copy is one job for the system print
// spooler (`lp` found on PATH, fed the job on its standard input). When the spooler cannot
// take it, the job is appended to `<program>.prn` in the current directory, so that no copy
// is lost; only when that fails too is one line written on standard error.
class SpoolPrinter : public PrinterChannel {
public:
    // Jobs are titled with the program's name, which also names the fallback file.
    explicit SpoolPrinter(std::string programName);

    void finishJob() override;

    // Hands the bytes to `lp`; true when it accepted them.
    bool spool(const std::string& job) const;
    // Appends the bytes to the fallback file; true when they were all written.
    bool save(const std::string& job) const;

protected:
    void emitText(std::string_view text) override;
    void emitLineEnd() override;

private:
    std::string programName_;
    std::string job_;
};

}  // namespace quiz
