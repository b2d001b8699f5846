#pragma once

#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "output_step.h"

namespace quiz {

// The screen a page shows, kept as a terminal keeps it: 80 columns by 25 rows of
// characters, each in its own foreground and background colour, and the cursor. Text goes
// in at the cursor and wraps after the 80th column; a line feed at the bottom row scrolls
// the screen up; a clear blanks every cell in the current background. The page is handed
// only the rows that changed.
class PageScreen {
public:
    static constexpr int columns = 80;
    static constexpr int rows = 25;

    // One cell: its character as UTF-8 with the marks that follow it, or empty for the
    // second column of a wide character.
    struct Cell {
        std::string character = " ";
        ScreenColours colours;
    };
    // Cells of one row side by side in one colour pair; the cursor's cell is a run of its own.
    struct Run {
        std::string text;
        ScreenColours colours;
        bool cursor = false;
    };
    // A cell's place, counted from 0.
    struct Place {
        int row = 0;
        int column = 0;
        bool operator==(const Place&) const = default;
    };

    PageScreen();

    // Text at the cursor; a carriage return goes to column 1 and a line feed to the next
    // row. Any other control character takes no cell.
    void write(std::string_view bytes);
    // Blanks every cell in the current colours; the cursor goes home.
    void clear();
    // The colours of later text and clears.
    void setColours(ScreenColours colours);

    const Cell& cell(Place place) const { return cells_[place.row][place.column]; }
    // The cell where the next character goes; after a character in the last column, that
    // cell, until the next character wraps.
    Place cursor() const { return cursor_; }
    // The row's characters, 80 columns of them.
    std::string text(int row) const;
    // The row as the page draws it.
    std::vector<Run> runs(int row) const;
    // The rows that changed since the last call, top to bottom: a row changes when a cell
    // of it does, and when the cursor comes to it or leaves it.
    std::vector<int> takeChangedRows();

private:
    using Row = std::array<Cell, columns>;

    // One character taking `width` columns (0, 1 or 2) at the cursor.
    void put(std::string_view character, int width);
    // A blank over the other column of a wide character that a character lands on.
    void splitWide(Place place);
    void lineFeed();

    std::array<Row, rows> cells_;
    ScreenColours colours_;
    Place cursor_;
    // The last character went into the last column: the next one begins the next row.
    bool wrapPending_ = false;
    std::bitset<rows> changed_;
    Place cursorShown_;
};

}  // namespace quiz
