#include "printer_channel.h"

namespace quiz {

void PrinterChannel::perform(const OutputStep& step) {
    // EndStatement sends nothing: the printed line stays open at its column. The
    // screen-only kinds never reach the printer.
    performPrintForm(step);
}

}  // namespace quiz
