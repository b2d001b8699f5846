#pragma once

#include <array>
#include <span>
#include <string_view>

#include "output_step.h"
#include "question_item.h"

namespace quiz {

// What the start screen does with an entry that is neither empty nor "X".
enum class OtherEntryRule {
    SkipToNameEntry,  // read the name at once, without greeting or name question
    Greeting,         // the same as an empty entry
    AskAgain,         // show the start lines again and read a new entry
};

// All constant data of one section program.
struct SectionBank {
    int firstNumber = 1;                        // first question number of the section
    int lastNumber = 20;                        // last question number of the section
    StepList openingSteps{};                      // once per launch, before the first pass
    StepList passSteps{};                         // at the start of every pass, before the start lines
    std::array<std::string_view, 2> startLines{}; // take the test, or leave
    OtherEntryRule otherEntryRule = OtherEntryRule::AskAgain;  // for a start entry neither empty nor "X"
    StepList otherEntrySteps{};                   // shown for such an entry before its rule applies
    StepList greetingSteps{};                     // between the accepted start entry and the name question
    std::string_view nameQuestion{};              // asks for the name; the read marker follows
    std::string_view nameReply{};                 // stands before the name on the reply row
    std::string_view continueLine{};              // asks for Enter; the entry is ignored
    StepList introSteps{};                        // the introduction, before the first question
    std::span<const QuestionItem> questions{};    // the twenty questions in asking order
    std::string_view gotText{};                   // result screen: after the name
    std::string_view rightText{};                 // result screen: after the right count
    std::string_view wrongText{};                 // result screen: after the wrong count
    std::string_view printerReminder{};           // result screen: switch the printer on
    int blanksBeforeVerdict = 0;                // result screen: blank lines before the verdict
    std::string_view failText{};                  // result screen: verdict for more than six wrong
    std::string_view passText{};                  // result screen: verdict otherwise
    int blanksAfterVerdict = 0;                 // result screen: blank lines after the verdict
    std::array<std::string_view, 2> copyQuestionLines{};  // the copy question and the Y-or-N instruction
    std::string_view missedHeading{};             // copy: ahead of the missed numbers
    std::string_view copyGotText{};               // copy: after the name
    std::string_view copyCorrectText{};           // copy: after the right count
    std::string_view copyWrongText{};             // copy: after the wrong count
    int screenBlanksBeforeMissedList = 0;       // copy: blank screen lines before the missed numbers
    int screenBlanksAfterMissedList = 0;        // copy: blank screen lines before the name line
    StepList exitSteps{};                         // shown when the student leaves with "X"
};

}  // namespace quiz
