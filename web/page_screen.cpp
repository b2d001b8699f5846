/*
 * Plays text and line controls onto a grid of cells and tells which rows need drawing again. write
 * cuts the bytes into characters for put, which stores each one, moves the cursor and calls
 * lineFeed when a row is full. Changes gather in changed_ until takeChangedRows hands them over
 * and empties it, so a second reader would miss rows.
 */
#include "page_screen.h"

#include <algorithm>

#include "text_width.h"

namespace quiz {

// Every row starts as changed, so the first takeChangedRows returns the whole screen.
PageScreen::PageScreen() { changed_.set(); }

void PageScreen::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const unsigned char first = static_cast<unsigned char>(bytes.front());
        if (first == '\r') {
            cursor_.column = 0;
            // Without this, text after the return would still wrap to the next row instead of
            // overwriting this one.
            wrapPending_ = false;
            bytes.remove_prefix(1);
        } else if (first == '\n') {
            lineFeed();
            bytes.remove_prefix(1);
        } else if (first < 0x20 || first == 0x7f) {
            bytes.remove_prefix(1);
        } else {
            const TextCharacter character = firstCharacter(bytes);
            put(bytes.substr(0, character.bytes), character.columns);
            bytes.remove_prefix(character.bytes);
        }
    }
}

void PageScreen::clear() {
    for (Row& row : cells_) row.fill(Cell{" ", colours_});
    cursor_ = {};
    wrapPending_ = false;
    changed_.set();
}

void PageScreen::setColours(ScreenColours colours) { colours_ = colours; }

std::string PageScreen::text(int row) const {
    std::string text;
    for (const Cell& cell : cells_[row]) text += cell.character;
    return text;
}

std::vector<PageScreen::Run> PageScreen::runs(int row) const {
    std::vector<Run> runs;
    for (int column = 0; column < columns; ++column) {
        const Cell& cell = cells_[row][column];
        const bool cursor = cursor_ == Place{row, column};
        // The test on the previous run ends the cursor's run after one cell: a row in one colour
        // with the cursor at column 3 gives columns 0 to 2, 3, and 4 to 79.
        if (runs.empty() || cursor || runs.back().cursor || runs.back().colours.foreground != cell.colours.foreground ||
            runs.back().colours.background != cell.colours.background) {
            runs.push_back({cell.character, cell.colours, cursor});
        } else {
            runs.back().text += cell.character;
        }
    }
    return runs;
}

std::vector<int> PageScreen::takeChangedRows() {
    if (cursor_ != cursorShown_) {
        changed_.set(static_cast<std::size_t>(cursorShown_.row));
        changed_.set(static_cast<std::size_t>(cursor_.row));
        cursorShown_ = cursor_;
    }
    std::vector<int> changed;
    for (int row = 0; row < rows; ++row)
        if (changed_.test(static_cast<std::size_t>(row))) changed.push_back(row);
    changed_.reset();
    return changed;
}

void PageScreen::put(std::string_view character, int width) {
    if (width == 0) {
        // A mark joins the character before it: the one just written, or the one to the
        // left, past the second column of a wide character.
        Place before = cursor_;
        // With a wrap pending the cursor still stands on the last character written, so there is
        // no step to the left.
        if (!wrapPending_ && before.column > 0) --before.column;
        if (before.column > 0 && cells_[before.row][before.column].character.empty()) --before.column;
        cells_[before.row][before.column].character += character;
        changed_.set(static_cast<std::size_t>(before.row));
        return;
    }
    // A character past the last column, or a wide one that would take the last column
    // and one more, begins the next row.
    if (wrapPending_ || cursor_.column + width > columns) {
        cursor_.column = 0;
        wrapPending_ = false;
        lineFeed();
    }
    // Must run before the cells are overwritten, while an empty cell still shows where a wide
    // character lies.
    for (int column = cursor_.column; column < cursor_.column + width; ++column) splitWide({cursor_.row, column});
    Row& row = cells_[cursor_.row];
    row[cursor_.column] = Cell{std::string(character), colours_};
    if (width == 2) row[cursor_.column + 1] = Cell{"", colours_};
    changed_.set(static_cast<std::size_t>(cursor_.row));
    cursor_.column += width;
    if (cursor_.column == columns) {
        // The cursor stays on a real cell, and a full row followed by a line feed moves down one
        // row, not two.
        cursor_.column = columns - 1;
        wrapPending_ = true;
    }
}

void PageScreen::splitWide(Place place) {
    Row& row = cells_[place.row];
    if (row[place.column].character.empty() && place.column > 0) row[place.column - 1].character = " ";
    if (place.column + 1 < columns && row[place.column + 1].character.empty()) row[place.column + 1].character = " ";
}

void PageScreen::lineFeed() {
    wrapPending_ = false;
    if (cursor_.row + 1 < rows) {
        ++cursor_.row;
        return;
    }
    // The top row moves to the bottom and is blanked there, while the cursor keeps its place.
    std::rotate(cells_.begin(), cells_.begin() + 1, cells_.end());
    cells_.back().fill(Cell{" ", colours_});
    changed_.set();
}

}  // namespace quiz
