#include "page_calls.h"

#include <emscripten.h>

#include <cstddef>

namespace {

// `Module.page` is the page's object that the script hands to the program when it starts it.
// The engine's bytes cross as copies of the wasm memory, so the page never keeps a view of
// memory that may move.

EM_JS(void, writeToPage, (const char* bytes, std::size_t length), {
    Module.page.write(HEAPU8.slice(bytes, bytes + length));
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

}  // namespace

namespace quiz {

void pageWrite(std::string_view bytes) {
    if (!bytes.empty()) writeToPage(bytes.data(), bytes.size());
}

std::string pageReadLine() {
    std::string line(awaitLineFromPage(), '\0');
    if (!line.empty()) takeLineFromPage(line.data());
    return line;
}

void pageOfferCopy(std::string_view job) { offerCopyOnPage(job.data(), job.size()); }

void pageWithdrawCopy() { withdrawCopyOnPage(); }

void pageEnded(int status) { endOnPage(status); }

}  // namespace quiz
