#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "printer_channel.h"
#include "web_console.h"

namespace quiz {

// The page's printer beneath PrinterChannel: each copy is put on offer in the page, as a
// print view of its lines and as the text file `<program>.txt`, and the browser's print
// dialog opens on it. The page always takes the copy; it stays on offer until the start
// screen begins the next pass.
class WebPrinter : public PrinterPlatform {
public:
    // `console` learns of each copy on offer.
    explicit WebPrinter(WebConsole& console);

    // Offers the copy in the page and waits for the print dialog to close; always taken.
    std::optional<std::string> spool(const std::string& title, const std::string& job) override;
    // A page keeps no files of its own: the download is the copy's file.
    std::optional<FileProblem> save(const std::string& file, const std::string& job) override;
    std::string fullPath(const std::string& file) const override;

private:
    WebConsole& console_;
};

}  // namespace quiz
