// The one WebAssembly module of the seven section programs: the page names the program
// to run as the module's argument.
#include <emscripten.h>

#include <cstddef>
#include <string_view>

#include "printer_channel.h"
#include "quiz_runner.h"
#include "section_banks.h"
#include "text_screen.h"
#include "web_console.h"

namespace {

// `Module.page` is the object that the page's script hands to the module when it starts
// it. Bytes cross as copies of the wasm memory, so the page never keeps a view of memory
// that may move.

EM_JS(void, showRunOnPage, (int row, int first, int foreground, int background, int cursor, const char* text,
                            std::size_t length), {
    Module.page.showRun(row, first !== 0, foreground, background, cursor !== 0, HEAPU8.slice(text, text + length));
});

// Waits for the page's next line; returns its length in bytes. The line stays with the page
// until takeLineFromPage copies it.
EM_ASYNC_JS(std::size_t, awaitLineFromPage, (), {
    return await Module.page.readLine();
});

EM_JS(void, takeLineFromPage, (char* into), {
    HEAPU8.set(Module.page.takeLine(), into);
});

EM_ASYNC_JS(void, offerCopyOnPage, (const char* bytes, std::size_t length), {
    await Module.page.offerCopy(HEAPU8.slice(bytes, bytes + length));
});

EM_JS(void, withdrawCopyOnPage, (), {
    Module.page.withdrawCopy();
});

EM_JS(void, endOnPage, (int status), {
    Module.page.ended(status);
});

// The page in the browser, reached through the calls above.
class BrowserPage : public quiz::Page {
public:
    void showRow(int row, const std::vector<quiz::PageScreen::Run>& runs) override {
        bool first = true;
        for (const quiz::PageScreen::Run& run : runs) {
            showRunOnPage(row, first, static_cast<int>(run.colours.foreground),
                          static_cast<int>(run.colours.background), run.cursor, run.text.data(), run.text.size());
            first = false;
        }
    }

    std::string readLine() override {
        std::string line(awaitLineFromPage(), '\0');
        if (!line.empty()) takeLineFromPage(line.data());
        return line;
    }

    void offerCopy(std::string_view job) override { offerCopyOnPage(job.data(), job.size()); }

    void withdrawCopy() override { withdrawCopyOnPage(); }
};

int run(const quiz::SectionBank& bank, const char* programName) {
    BrowserPage page;
    quiz::WebConsole console(page, bank);
    quiz::WebPrinter printerPlatform(console, page);
    int status = 0;
    {
        quiz::TextScreen screen(console);
        quiz::PrinterChannel printer(printerPlatform, programName);
        status = quiz::QuizRunner(screen, printer).run(bank);
    }
    console.handOver();
    endOnPage(status);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view program = argc > 1 ? argv[1] : "";
#define RUN_PROGRAM(name) \
    if (program == #name) return run(name::bank(), #name);
    SECTION_PROGRAMS(RUN_PROGRAM)
#undef RUN_PROGRAM
    return 2;
}
