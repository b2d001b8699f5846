#pragma once

#include <string>
#include <string_view>

namespace quiz {

// The text with every control character made visible, so that typed text can neither act
// on a terminal nor upset a printer: a C0 control or DEL becomes its caret form ("^[" for
// ESC, "^?" for DEL), a C1 control (U+0080 to U+009F) becomes its code in angle brackets
// ("<9B>"), and so does each byte that is not part of a well-formed UTF-8 character.
// Printable text passes unchanged, letters beyond ASCII included.
std::string visibleText(std::string_view text);

}  // namespace quiz
