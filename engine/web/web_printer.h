#pragma once

#include <optional>
#include <string>

#include "job_printer.h"
#include "web_screen.h"

namespace quiz {

// The page's printer behind PrinterChannel: each copy is put on offer in the page, as a
// print view of its lines and as the text file `<program>.txt`, and the browser's print
// dialog opens on it. The page always takes the copy; it stays on offer until the screen's
// start screen begins the next pass.
class WebPrinter : public JobPrinter {
public:
    // The copy's file is named after the program; `screen` learns of each copy on offer.
    WebPrinter(std::string programName, WebScreen& screen);

    // Offers the copy in the page and waits for the print dialog to close; always taken.
    std::optional<std::string> spool(const std::string& job) const override;
    // A page keeps no files of its own: the download is the copy's file.
    std::optional<std::string> save(const std::string& job) const override;
    // The name of the text file the page offers.
    std::string fallbackFile() const override;

private:
    WebScreen& screen_;
};

}  // namespace quiz
