#pragma once

#include <optional>
#include <string>

#include "section_bank.h"
#include "text_screen.h"

namespace quiz {

// The terminal drawn in the page behind TextScreen: 80 columns by 25 rows with the PC
// colours, written as ECMA-48 sequences, and lines read with the page's line editing. Output
// is gathered and handed over in one piece before each read, so that each screen appears
// whole. The input never ends: the page waits for the student as long as it is open.
class WebScreen : public TextScreen {
public:
    // `startRule` is the bank's rule for a start entry that is neither empty nor "X": it
    // says which entry at the start screen begins the next pass.
    explicit WebScreen(OtherEntryRule startRule);
    // Hands over what is still gathered.
    ~WebScreen() override;
    WebScreen(const WebScreen&) = delete;
    WebScreen& operator=(const WebScreen&) = delete;

    // Hands everything gathered so far to the page.
    void flush();
    // A copy was put on offer: it stays there until an entry at the start screen begins the
    // next pass.
    void copyOffered();

    // The page's printer always takes the copy; a notice is shown as on every console.
    void showPrintNotice(const PrintOutcome& outcome) override;

protected:
    void setColours(ScreenColours colours) override;
    void emitText(std::string_view text) override;
    void emitLineEnd() override;
    void emitClear() override;
    std::optional<std::string> readEntry() override;

private:
    // Whether the entry, read at the start screen, begins a new pass there.
    bool beginsPass(const std::string& entry) const;

    OtherEntryRule startRule_;
    std::string gathered_;
    bool copyOnOffer_ = false;
};

// The SGR sequence for a foreground and background of the PC text palette; the page's
// terminal draws the sixteen colours of its palette in the PC's own shades.
std::string pageColourSequence(ScreenColours colours);

}  // namespace quiz
