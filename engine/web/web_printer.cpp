#include "web_printer.h"

#include <utility>

#include "page_calls.h"

namespace quiz {

WebPrinter::WebPrinter(std::string programName, WebScreen& screen)
    : JobPrinter(std::move(programName)), screen_(screen) {}

std::optional<std::string> WebPrinter::spool(const std::string& job) const {
    // What the screen gathered goes out first, so that the page shows it behind the dialog.
    screen_.flush();
    pageOfferCopy(job);
    screen_.copyOffered();
    return std::nullopt;
}

std::optional<std::string> WebPrinter::save(const std::string&) const {
    return std::string("a web page keeps no files");
}

std::string WebPrinter::fallbackFile() const { return programName() + ".txt"; }

}  // namespace quiz
