#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace launcher {

// The command tail of a text: one count byte (the characters before the first carriage
// return or zero byte, at most 255), those characters, one carriage return.
std::string commandTail(std::string_view text);

// Turns the tail text into the program's command tail: blanks at the end of the counted
// part are replaced by carriage returns in place, then the command tail of what is left.
std::string makeCommandTail(std::string& tailText);

// The text of a command tail, without its count byte and carriage return.
std::string_view commandTailText(std::string_view tail);

// The words of a text, split at its blanks; runs of blanks give no empty words.
std::vector<std::string> splitAtBlanks(std::string_view text);

}  // namespace launcher
