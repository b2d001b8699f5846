#pragma once

#include <string>
#include <vector>

namespace e2e {

// The lines of text that a PostScript print job draws, in the order drawn: the characters
// shown after each `moveto`, whether shown as strings (`(text) show`) or glyph by glyph by
// their standard names (`/A glyphshow`, `/edieresis glyphshow`), in UTF-8. Lines that draw
// nothing are left out.
std::vector<std::string> drawnLines(const std::string& postScript);

// The lines of a plain-text copy that hold anything but blanks, as a drawn copy shows them.
std::vector<std::string> linesWithText(const std::vector<std::string>& lines);

}  // namespace e2e
