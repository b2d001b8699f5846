#include "web_screen.h"

#include "page_calls.h"
#include "print_notice.h"

namespace quiz {

namespace {

// The PC palette orders its colours blue-green-red; ECMA-48 orders them red-green-blue.
constexpr int ecmaColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

std::string pageColourSequence(ScreenColours colours) {
    const int foreground = static_cast<int>(colours.foreground);
    const int background = static_cast<int>(colours.background);
    const int fg = (foreground & 8 ? 90 : 30) + ecmaColour[foreground & 7];
    const int bg = (background & 8 ? 100 : 40) + ecmaColour[background & 7];
    return "\x1b[" + std::to_string(fg) + ";" + std::to_string(bg) + "m";
}

WebScreen::WebScreen(OtherEntryRule startRule) : startRule_(startRule) {}

WebScreen::~WebScreen() { flush(); }

void WebScreen::flush() {
    pageWrite(gathered_);
    gathered_.clear();
}

void WebScreen::copyOffered() { copyOnOffer_ = true; }

void WebScreen::showPrintNotice(const PrintOutcome& outcome) { showPrintNoticeOn(*this, outcome); }

void WebScreen::setColours(ScreenColours colours) { gathered_ += pageColourSequence(colours); }

void WebScreen::emitText(std::string_view text) { gathered_ += text; }

void WebScreen::emitLineEnd() { gathered_ += "\r\n"; }

// The page's terminal erases in the current background colour, so one erase paints every cell.
void WebScreen::emitClear() { gathered_ += "\x1b[H\x1b[2J"; }

std::optional<std::string> WebScreen::readEntry() {
    flush();
    std::string entry = pageReadLine();
    // The first entry read after a copy is the start screen's; so is each further one while
    // the start screen asks again.
    if (copyOnOffer_ && beginsPass(entry)) {
        pageWithdrawCopy();
        copyOnOffer_ = false;
    }
    return entry;
}

bool WebScreen::beginsPass(const std::string& entry) const {
    if (entry == "X") return false;
    return entry.empty() || startRule_ != OtherEntryRule::AskAgain;
}

}  // namespace quiz
