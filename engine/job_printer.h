#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "printer_channel.h"

namespace quiz {

// A printer that gathers each copy as one job and hands it to the system's spooler; when the
// spooler does not take it, the job is appended to `<program>.prn`, so that no copy is lost,
// and only when that fails too is one line written on standard error. Each platform says how
// a job is spooled and saved.
class JobPrinter : public PrinterChannel {
public:
    // Jobs are titled with the program's name, which also names the fallback file.
    explicit JobPrinter(std::string programName);

    PrintOutcome finishJob() override;

    // Hands the bytes to the spooler; why it did not take them, nothing when it did.
    virtual std::optional<std::string> spool(const std::string& job) const = 0;
    // Appends the bytes to the fallback file, on a line of their own; why they could not
    // all be written, nothing when they were.
    virtual std::optional<std::string> save(const std::string& job) const = 0;
    // The full path of the fallback file.
    virtual std::string fallbackFile() const = 0;

protected:
    void emitText(std::string_view text) override;
    void emitLineEnd() override;

    // The program's name, as given.
    const std::string& programName() const { return programName_; }

private:
    std::string programName_;
    std::string job_;
};

}  // namespace quiz
