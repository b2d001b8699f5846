#pragma once

#include <string>
#include <vector>

#include "question_item.h"
#include "question_rows.h"

// Reading and checking the lines of one question: its screen and its copy.
namespace bank_test {

// The texts of the question's screen lines, in order.
std::vector<std::string> screenLines(const quiz::QuestionItem& item);

// The texts of the question's printed copy lines, key lines with their key.
std::vector<std::string> printedLines(const quiz::QuestionItem& item);

// The number of blank lines under the typed answer.
int blanksAfterAnswer(const quiz::QuestionItem& item);

// The number of blank screen lines while the question's copy prints.
int screenBlanksInCopy(const quiz::QuestionItem& item);

// Expects no two option lines among the screen lines to say the same after their letter.
void expectOptionsDiffer(const Rows& screen, const std::vector<std::string>& lines);

// Expects the copy to be printer lines that are the rows, then `screenBlanks` blank screen
// lines, and no text on the lines under the answer or during the copy.
void expectCopyRowsThenScreenBlanks(const quiz::QuestionItem& item, const Rows& copy,
                                    const std::string& numberForm, int screenBlanks);

// Expects each copy line that carries question text to be worded as its screen line in
// `shown`, in order, or, where the copy row is marked own, worded apart from it.
void expectCopyWordedAsShown(const std::vector<std::string>& shown, const Rows& copy,
                             const std::vector<std::string>& copyLines);

}  // namespace bank_test
