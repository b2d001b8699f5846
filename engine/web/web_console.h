#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console.h"
#include "section_bank.h"

namespace quiz {

// The terminal drawn in the page beneath TextScreen: 80 columns by 25 rows with the PC
// colours, written as ECMA-48 sequences, and lines read with the page's line editing. Output
// is gathered and handed over in one piece before each read, so that each screen appears
// whole. The input never ends: the page waits for the student as long as it is open.
class WebConsole : public ConsolePlatform {
public:
    // `startRule` is the bank's rule for a start entry that is neither empty nor "X": it
    // says which entry at the start screen begins the next pass.
    explicit WebConsole(OtherEntryRule startRule);
    // Hands over what is still gathered.
    ~WebConsole() override;
    WebConsole(const WebConsole&) = delete;
    WebConsole& operator=(const WebConsole&) = delete;

    // Hands everything gathered so far to the page.
    void flush();
    // A copy was put on offer: it stays there until an entry at the start screen begins the
    // next pass.
    void copyOffered();

    ConsoleForm form() const override;
    void write(std::string_view bytes) override;
    void clear() override;
    void setColours(ScreenColours colours) override;
    std::optional<TypedLine> readLine() override;

private:
    // Whether the entry, read at the start screen, begins a new pass there.
    bool beginsPass(const std::string& entry) const;

    OtherEntryRule startRule_;
    std::string gathered_;
    bool copyOnOffer_ = false;
};

}  // namespace quiz
