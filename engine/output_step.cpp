/*
 * Builds steps with literal text for the screen or the printer, moving the caller's string into
 * the step instead of copying it.
 */
#include "output_step.h"

#include <utility>

namespace quiz {

OutputStep screenLine(std::string text) {
    return {Channel::Screen, StepKind::Line, std::move(text), Source::Literal, 0.0f};
}

OutputStep screenStep(StepKind kind, std::string text) {
    return {Channel::Screen, kind, std::move(text), Source::Literal, 0.0f};
}

OutputStep printerLine(std::string text) {
    return {Channel::Printer, StepKind::Line, std::move(text), Source::Literal, 0.0f};
}

}  // namespace quiz
