/*
 * Builds the question bank of a section from the wording the series has in common and the few
 * values that differ between sections. A caller fills a Section and passes it to bankFor, which
 * copies the numbers, start rule and headings into fixed screens and takes over the questions.
 * sideBySide is used earlier, while the option lines of those questions are being written.
 */
#include "ward_series.h"

#include <utility>

#include "bank_text.h"

namespace ward_series {

using namespace quiz::bank;

std::string sideBySide(const std::string& left, const std::string& right) {
    // The size test comes first because the subtraction is unsigned and would wrap for a long left
    // text. With secondColumn at 45, 22 characters get 22 blanks and the right text starts in
    // column 45; 43 characters get the minimum of 2 and it starts in column 46.
    const std::size_t gap = left.size() + 2 < secondColumn ? secondColumn - 1 - left.size() : 2;
    return left + std::string(gap, ' ') + right;
}

quiz::SectionBank bankFor(Section section) {
    quiz::SectionBank b;
    b.firstNumber = section.firstNumber;
    b.lastNumber = section.lastNumber;
    b.openingSteps = blanks(1);
    b.passSteps = join({blanks(2), {clear()}});
    b.startLines = {line("Please press <enter> if you want to take this TEST"),
                    line(" Please press X if you want to EXIT this program")};
    // Sections differ here: section 1 passes SkipToNameEntry, section 5 Greeting.
    b.otherEntryRule = section.otherEntryRule;
    b.greetingSteps = {clear()};
    b.nameQuestion = " HELLO, What is your NAME";
    b.nameReply = "                Nice to meet you, ";
    b.continueLine = " Please press the <enter> key to continue";
    b.introSteps = join({
        lines({
            " WARDEXAM is a licensed vocational nurse evaluation testing program",
            " based on the purpose of self study which is still dedicated",
            " to enhance your knowledge as a license vocational nurse.",
            " Look for more training programs in the future created by HALCORA.",
            "                 PROUDLY MADE IN BRENWICK,CA.",
            "                         Thank You",
        }),
        {dateLine(), timeLine()},
        lines({
            "       Please start with CAPS LOCK ON",
            " To take this program test simply read the question and type",
            "           A,B,C,D,E  and   hit the  <ENTER>  key",
        }),
        lines({section.headingLines[0], section.headingLines[1], section.headingLines[2]}),
        lines({
            "  EACH OF THE FOLLOWING MULTIPLE CHOICE QUESTIONS SELECT THE ONE",
            "                  MOST APPROPRIATE ANSWER",
        }),
    });
    // Section is taken by value, so its questions can be moved out; read nothing from
    // section.questions after this.
    b.questions = askedInOrder(std::move(section.questions));
    b.gotText = "    GOT,";
    b.rightText = "CORRECT ANSWERS AND ,";
    b.wrongText = " WRONG ANSWERS";
    b.printerReminder = "    PLEASE MAKE SURE YOUR PRINTER IS ON";
    b.blanksBeforeVerdict = 0;
    b.failText = " SORRY you have FAILED this TEST,time for you to review ";
    b.passText = " CONGRATULATION YOU PASS THIS TEST,YOU SHOULD LOOK MORE FUTURE SERIES BY THE HALCORA";
    b.blanksAfterVerdict = 2;
    b.copyQuestionLines = {" Would you like a COPY of this TEST,  YES OR NO ?", "  Please type Y or N"};
    b.missedHeading = " YOU MISSED THE FOLLOWING  QUESTIONS";
    // The copy's score texts differ from the screen's in blanks and wording, so the two sets can't
    // be merged.
    b.copyGotText = "     GOT,";
    b.copyCorrectText = " CORRECT ANSWER AND ,";
    b.copyWrongText = "WRONG ANSWERS";
    b.screenBlanksBeforeMissedList = 0;
    b.screenBlanksAfterMissedList = 2;
    return b;
}

}  // namespace ward_series
