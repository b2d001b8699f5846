#include "web_console.h"

#include "console.h"
#include "page_calls.h"

namespace quiz {

WebConsole::WebConsole(OtherEntryRule startRule) : startRule_(startRule) {}

WebConsole::~WebConsole() { flush(); }

void WebConsole::flush() {
    pageWrite(gathered_);
    gathered_.clear();
}

void WebConsole::copyOffered() { copyOnOffer_ = true; }

ConsoleForm WebConsole::form() const { return {"\r\n", true, true}; }

void WebConsole::write(std::string_view bytes) { gathered_ += bytes; }

// The page's terminal erases in the current background colour, so one erase paints every cell.
void WebConsole::clear() { gathered_ += eraseDisplay; }

void WebConsole::setColours(ScreenColours colours) { gathered_ += colourSequence(colours); }

std::optional<TypedLine> WebConsole::readLine() {
    flush();
    std::string entry = pageReadLine();
    // The first entry read after a copy is the start screen's; so is each further one while
    // the start screen asks again.
    if (copyOnOffer_ && beginsPass(entry)) {
        pageWithdrawCopy();
        copyOnOffer_ = false;
    }
    // The page echoes the typed line and its Enter itself.
    return TypedLine{std::move(entry), Echo::TextAndLine};
}

bool WebConsole::beginsPass(const std::string& entry) const {
    if (entry == "X") return false;
    return entry.empty() || startRule_ != OtherEntryRule::AskAgain;
}

}  // namespace quiz
