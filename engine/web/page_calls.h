#pragma once

#include <string>
#include <string_view>

namespace quiz {

// The calls from the program into the page's script (web/exam.js), which owns the terminal
// drawn in the page, the print view and the copy's download.

// Hands bytes to the terminal, which draws them as ECMA-48 text.
void pageWrite(std::string_view bytes);
// Waits, without holding the browser, until the student has typed a line and pressed Enter;
// returns it without its line end. The page echoes what is typed and then goes to column 1
// of the next row.
std::string pageReadLine();
// Puts the copy on offer (print view and text file) and opens the browser's print dialog;
// returns when the dialog has closed.
void pageOfferCopy(std::string_view job);
// Takes the copy off offer.
void pageWithdrawCopy();
// Tells the page that the program has ended with the status.
void pageEnded(int status);

}  // namespace quiz
