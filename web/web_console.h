#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "page_screen.h"
#include "printer_channel.h"
#include "section_bank.h"

namespace quiz {

// What the program asks of the page it runs in (in a browser, web/exam.js): draw rows of
// the screen, read the student's lines, offer and withdraw the copy.
class Page {
public:
    virtual ~Page() = default;

    // Draws the row (counted from 0) as these runs, in place of what it showed.
    virtual void showRow(int row, const std::vector<PageScreen::Run>& runs) = 0;
    // Waits, without holding the browser, until the student has entered a line at the
    // cursor; returns it without its line end. The page does not show it: the program does.
    virtual std::string readLine() = 0;
    // Puts the copy on offer (a print view and a text file) and opens the print dialog;
    // returns when the dialog has closed.
    virtual void offerCopy(std::string_view job) = 0;
    // Takes the copy off offer.
    virtual void withdrawCopy() = 0;
};

// The page's console beneath TextScreen: the screen kept here as cells, its changed rows
// handed to the page before each read, so that each screen appears whole, and lines read
// from the page's input. The input never ends: the page waits for the student as long as
// it is open. A copy on offer stays there until an entry at the start screen begins the
// next pass.
class WebConsole : public ConsolePlatform {
public:
    // Draws on `page` and withdraws copies by the start screen of `bank`; both outlive it.
    WebConsole(Page& page, const SectionBank& bank);
    WebConsole(const WebConsole&) = delete;
    WebConsole& operator=(const WebConsole&) = delete;

    // Hands the page every row that changed since the last time.
    void handOver();
    // A copy was put on offer.
    void copyOffered();
    const PageScreen& screen() const { return screen_; }

    ConsoleForm form() const override;
    void write(std::string_view bytes) override;
    void clear() override;
    void setColours(ScreenColours colours) override;
    std::optional<TypedLine> readLine() override;

private:
    Page& page_;
    const SectionBank& bank_;
    PageScreen screen_;
    bool copyOnOffer_ = false;
};

// The page's printer beneath PrinterChannel: each copy is put on offer in the page, as a
// print view of its lines and as the text file `<program>.txt`, and the browser's print
// dialog opens on it, in front of the screen as it stands. The page always takes the copy.
class WebPrinter : public PrinterPlatform {
public:
    // `console` draws the screen behind the dialog and learns of each copy on offer.
    WebPrinter(WebConsole& console, Page& page);

    // Offers the copy in the page and waits for the print dialog to close; always taken.
    std::optional<SpoolProblem> spool(const std::string& title, const std::string& job) override;
    // A page keeps no files of its own: the download is the copy's file.
    std::optional<FileProblem> save(const std::string& file, const std::string& job) override;
    std::string fullPath(const std::string& file) const override;

private:
    WebConsole& console_;
    Page& page_;
};

}  // namespace quiz
