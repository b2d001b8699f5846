#pragma once

#include "printer_channel.h"
#include "question_item.h"
#include "text_screen.h"

// Where each line of a question goes, decided in one place for the runner, the copy and
// the question sheet.
namespace quiz {

// The question's screen lines, in the order written, before the answer is read.
void showQuestion(TextScreen& screen, const QuestionItem& question);
// The lines shown under the typed answer, before it is judged.
void showAfterAnswer(TextScreen& screen, const QuestionItem& question);
// The question's lines of the copy, in the order written, its key after its key line's text.
void printQuestion(PrinterChannel& printer, const QuestionItem& question);
// The screen lines written once the question's copy lines are printed.
void showDuringCopy(TextScreen& screen, const QuestionItem& question);

}  // namespace quiz
