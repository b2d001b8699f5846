#include "web_printer.h"

#include "page_calls.h"

namespace quiz {

WebPrinter::WebPrinter(WebConsole& console) : console_(console) {}

std::optional<SpoolProblem> WebPrinter::spool(const std::string&, const std::string& job) {
    // What the screen gathered goes out first, so that the page shows it behind the dialog.
    console_.flush();
    pageOfferCopy(job);
    console_.copyOffered();
    return std::nullopt;
}

std::optional<FileProblem> WebPrinter::save(const std::string&, const std::string&) {
    return FileProblem{FileProblem::Kind::System, "a web page keeps no files", false};
}

std::string WebPrinter::fullPath(const std::string& file) const { return file; }

}  // namespace quiz
