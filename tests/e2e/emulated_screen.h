#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;
struct VTermState;

namespace e2e {

// A cell colour as a terminal shows it: the terminal's own default or one of the sixteen
// indexed colours (ECMA-48 order), or a direct colour the tests never expect.
enum class Colour {
    Default,
    Black, Red, Green, Yellow, Blue, Magenta, Cyan, White,
    BrightBlack, BrightRed, BrightGreen, BrightYellow, BrightBlue, BrightMagenta, BrightCyan,
    BrightWhite,
    Direct,
};

// The colour's name for messages ("red", "default", ...).
std::string nameOf(Colour colour);

// One cell of the screen.
struct Cell {
    char character = ' ';  // the ASCII character shown; a blank for an empty cell
    std::string text = " ";  // what the cell shows in UTF-8, marks included; empty in the
                             // second column of a wide character
    Colour foreground = Colour::Default;  // colour of the character
    Colour background = Colour::Default;  // colour of the cell
};

// A position on the screen, counted from 1 at the top-left corner.
struct Position {
    int row = 1;     // from the top
    int column = 1;  // from the left
};

// Which colours the terminal erases in (ECMA-48 leaves it open; terminals differ).
enum class EraseIn {
    CurrentBackground,  // erased cells take the current background colour
    DefaultColours,     // erased cells take the terminal's default colours
};

// A real terminal emulator fed with everything a program prints, read back as rows of text,
// cell colours and the cursor.
class EmulatedScreen {
public:
    // An empty screen of the given size in the terminal's default colours, erasing as given.
    EmulatedScreen(int rows, int columns, EraseIn erase = EraseIn::DefaultColours);
    ~EmulatedScreen();
    EmulatedScreen(const EmulatedScreen&) = delete;
    EmulatedScreen& operator=(const EmulatedScreen&) = delete;

    // Interprets bytes as the terminal would on receiving them.
    void feed(std::string_view bytes);

    // Number of rows.
    int rows() const { return rows_; }
    // Number of columns.
    int columns() const { return columns_; }
    // The text of a row, from 1, in UTF-8, without its trailing blanks.
    std::string row(int row) const;
    // Every row's text, top to bottom.
    std::vector<std::string> rowTexts() const;
    // One cell, row and column from 1.
    Cell cell(int row, int column) const;
    // Where the cursor stands.
    Position cursor() const;
    // The screen for a failure message: numbered rows and the cursor.
    std::string dump() const;

private:
    Colour colourOf(const void* vtermColour, bool foreground) const;
    void write(std::string_view bytes);

    int rows_;
    int columns_;
    EraseIn erase_;
    std::string unfinishedSequence_;
    VTerm* vterm_;
    VTermScreen* screen_;
    VTermState* state_;
};

// True when every cell is blank.
bool isEmpty(const EmulatedScreen& screen);

}  // namespace e2e
