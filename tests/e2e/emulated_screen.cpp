/*
 * Wraps a libvterm terminal so that tests can feed it a program's output and read back text,
 * colours and the cursor. Bytes enter through feed, which either passes them straight on or first
 * rewrites the erase sequences, and write hands them to the emulator. Reading goes through cell,
 * on which row, dump and, through row, isEmpty are built. Positions count from 1 here and from 0
 * in libvterm, so cell and cursor convert between them.
 */
#include "emulated_screen.h"

#include <vterm.h>

namespace e2e {

namespace {

// Encodes one code point as UTF-8: the lead byte carries the length mark and the top bits, each
// later byte six more bits. For 0xEB the length is 2, the lead is 0xC0 | 3 = 0xC3 and the next
// byte 0x80 | 0x2B = 0xAB.
void appendUtf8(std::string& text, uint32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    static constexpr unsigned char leads[] = {0, 0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(leads[length] | code >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

}  // namespace

std::string nameOf(Colour colour) {
    // Indexed by the enumerator's value, so the names must stay in the order of Colour, from
    // Default at 0 to Direct at 17.
    static const char* const names[] = {
        "default", "black", "red", "green", "yellow", "blue", "magenta", "cyan", "white",
        "bright black", "bright red", "bright green", "bright yellow", "bright blue",
        "bright magenta", "bright cyan", "bright white", "direct colour",
    };
    return names[static_cast<int>(colour)];
}

EmulatedScreen::EmulatedScreen(int rows, int columns, EraseIn erase)
    : rows_(rows), columns_(columns), erase_(erase), vterm_(vterm_new(rows, columns)) {
    // Must come before any input, or bytes from 0x80 up would not be decoded as UTF-8.
    vterm_set_utf8(vterm_, 1);
    screen_ = vterm_obtain_screen(vterm_);
    state_ = vterm_obtain_state(vterm_);
    vterm_screen_reset(screen_, 1);
}

// The screen and the state belong to the VTerm and are freed with it.
EmulatedScreen::~EmulatedScreen() { vterm_free(vterm_); }

void EmulatedScreen::write(std::string_view bytes) { vterm_input_write(vterm_, bytes.data(), bytes.size()); }

void EmulatedScreen::feed(std::string_view bytes) {
    if (erase_ == EraseIn::CurrentBackground) {
        write(bytes);
    } else {
        // The emulator erases in the current background; a terminal that erases in its
        // default colours is emulated by wrapping every erase of the display or line (CSI
        // ... J or K) in a save of the cursor and pen, a pen reset, and a restore.
        std::string text = unfinishedSequence_ + std::string(bytes);
        // The held-back start is now part of text; left in place it would be fed again with the
        // next bytes.
        unfinishedSequence_.clear();
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\x1b') {
                out += text[i];
                continue;
            }
            // A read may end in the middle of a sequence, so its start waits for the next call:
            // "\x1b[2" is held back, and a following "J" completes "\x1b[2J", which is then
            // wrapped as a whole.
            if (i + 1 >= text.size()) {
                unfinishedSequence_ = text.substr(i);
                break;
            }
            // Only the escape is copied; the character after it is looked at on the next turn, as
            // it may itself be an escape that starts a CSI sequence.
            if (text[i + 1] != '[') {
                out += text[i];
                continue;
            }
            // Parameters and intermediates lie below 0x40, so the first byte from 0x40 to 0x7e is
            // the final one that tells which command this is.
            std::size_t end = i + 2;
            while (end < text.size() && !(text[end] >= 0x40 && text[end] <= 0x7e)) ++end;
            if (end >= text.size()) {
                unfinishedSequence_ = text.substr(i);
                break;
            }
            const std::string sequence = text.substr(i, end - i + 1);
            if (text[end] == 'J' || text[end] == 'K')
                out += "\x1b" "7" "\x1b[m" + sequence + "\x1b" "8";
            else
                out += sequence;
            i = end;
        }
        write(out);
    }
    vterm_screen_flush_damage(screen_);
}

std::string EmulatedScreen::row(int row) const {
    std::string text;
    for (int column = 1; column <= columns_; ++column) text += cell(row, column).text;
    // In a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::vector<std::string> EmulatedScreen::rowTexts() const {
    std::vector<std::string> texts;
    for (int r = 1; r <= rows_; ++r) texts.push_back(row(r));
    return texts;
}

Colour EmulatedScreen::colourOf(const void* vtermColour, bool foreground) const {
    VTermColor colour = *static_cast<const VTermColor*>(vtermColour);
    // Asked first, because a default colour also carries an ordinary colour value that the tests
    // below would take for a palette or direct colour.
    if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour))
        return Colour::Default;
    if (VTERM_COLOR_IS_INDEXED(&colour)) {
        // Default stands before the palette colours in the enum, hence the 1: index 9 gives 10,
        // BrightRed. Indices from 16 up count as Direct.
        if (colour.indexed.idx < 16) return static_cast<Colour>(1 + colour.indexed.idx);
        return Colour::Direct;
    }
    // A colour kept as RGB is mapped back to the palette entry it came from.
    for (int index = 0; index < 16; ++index) {
        VTermColor entry;
        vterm_state_get_palette_color(state_, index, &entry);
        // The comparison reads the RGB members, so the entry must be in RGB form too. When two
        // entries share a value, the lower index wins.
        vterm_state_convert_color_to_rgb(state_, &entry);
        if (entry.rgb.red == colour.rgb.red && entry.rgb.green == colour.rgb.green &&
            entry.rgb.blue == colour.rgb.blue)
            return static_cast<Colour>(1 + index);
    }
    return Colour::Direct;
}

Cell EmulatedScreen::cell(int row, int column) const {
    VTermScreenCell raw{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &raw);
    Cell result;
    const uint32_t code = raw.chars[0];
    // Any code from 0x80 up becomes '?', including the mark in the second column of a wide
    // character; text tells these apart.
    result.character = code == 0 ? ' ' : code < 0x80 ? static_cast<char>(code) : '?';
    if (code == static_cast<uint32_t>(-1)) {
        result.text.clear();  // the second column of a wide character
    } else if (code != 0) {
        result.text.clear();
        // The first code is the base character and the others are its combining marks; a zero ends
        // them unless the array is full.
        for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && raw.chars[i] != 0; ++i) appendUtf8(result.text, raw.chars[i]);
    }
    result.foreground = colourOf(&raw.fg, true);
    result.background = colourOf(&raw.bg, false);
    return result;
}

Position EmulatedScreen::cursor() const {
    VTermPos position{};
    vterm_state_get_cursorpos(state_, &position);
    return {position.row + 1, position.col + 1};
}

std::string EmulatedScreen::dump() const {
    std::string text = "     +" + std::string(static_cast<std::size_t>(columns_), '-') + "+\n";
    for (int r = 1; r <= rows_; ++r) {
        std::string number = std::to_string(r);
        std::string line;
        for (int column = 1; column <= columns_; ++column) line += cell(r, column).text;
        // Pads the number to four places so that the bars line up with the corners of the frame;
        // more than 9999 rows would make the unsigned padding wrap round.
        text += std::string(4 - number.size(), ' ') + number + " |" + line + "|\n";
    }
    text += "     +" + std::string(static_cast<std::size_t>(columns_), '-') + "+\n";
    const Position at = cursor();
    text += "     cursor at row " + std::to_string(at.row) + ", column " + std::to_string(at.column) + "\n";
    return text;
}

// Looks at text only: a row of blanks on a coloured background still counts as empty.
bool isEmpty(const EmulatedScreen& screen) {
    for (int r = 1; r <= screen.rows(); ++r)
        if (!screen.row(r).empty()) return false;
    return true;
}

}  // namespace e2e
