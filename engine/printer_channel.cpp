#include "printer_channel.h"

namespace quiz {

void PrinterChannel::perform(const OutputStep& step) {
    switch (step.kind) {
    case StepKind::Line:
        print(step.text);
        endLine();
        break;
    case StepKind::NoBreak:
        print(step.text);
        break;
    case StepKind::Zone:
        print(step.text);
        advanceZone();
        break;
    case StepKind::NumberLine:
        printNumberLine(step.value);
        break;
    default:
        // EndStatement sends nothing: the printed line stays open at its column. The
        // screen-only kinds never reach the printer.
        break;
    }
}

}  // namespace quiz
