#include "bank.h"

#include "aide_series.h"
#include "bank_text.h"

namespace aidexam1 {

namespace {

using namespace quiz::bank;
using namespace aide_series;

// The line between the statements and the combinations, on the screen and in the copy.
constexpr std::string_view selectLine = "   PLEASE SELECT .";

// Question 4: its options stand one column further left in the copy.
constexpr std::string_view fireA = "a. Go out to the hallway and pull the nearest fire alarm, then return";
constexpr std::string_view fireB = "b. Get the fire extinguisher from the hallway";
constexpr std::string_view fireB2 = "and spray it at the base of the flames";
constexpr std::string_view fireC = "c. Close the door of the room";
constexpr std::string_view fireC2 = "to keep the smoke away from other residents";
constexpr std::string_view fireD = "d. Move the resident out of the room";
constexpr std::string_view fireD2 = "to a safe place down the hall";

// Questions 10 and 14: the copy prints the question line without its leading blank.
constexpr std::string_view brakesQuestion =
    "10.Before helping a resident move from the bed into a wheelchair, the aide:";
constexpr std::string_view abuseQuestion = "14.An aide sees a coworker slap a resident. What should the aide do?";

constexpr quiz::QuestionItem questions[] = {
    // Privacy is a resident right: door closed and curtain pulled before care that exposes the body.
    question(1, "T", {
        shown("                   TRUE OR FALSE?"),
        both(" 1. Before helping a resident onto a bedpan, the aide closes the door and pulls"),
        both("    the privacy curtain around the bed."),
        shown(trueOrFalsePrompt),
        keyLine(trueOrFalseSpacedDashKey),
        screenBlankInCopy(),
        screenBlankInCopy(),
    }),
    // Giving medication is outside the nurse aide's scope, even a pill the nurse poured and asks the aide to give.
    question(2, "F", {
        shown("                TRUE OR FALSE?"),
        both(" 2. The aide may give a resident a pill that the nurse has poured, if the nurse"),
        both("    asks the aide to do so."),
        shown(trueOrFalsePrompt),
        keyLine(trueOrFalseSpacedDashKey),
    }),
    // The normal adult pulse at rest is 60 to 100 a minute; 112 is fast and is reported to the nurse.
    question(3, "F", {
        shown("                   TRUE OR FALSE"),
        both(" 3. A resident's pulse, counted at rest, is 112 beats a minute. For an adult,"),
        both("    this is within the normal range."),
        shown(trueOrFalsePrompt),
        keyLine(trueOrFalseSpacedDashKey),
    }),
    // Rescue comes first (rescue, alarm, confine, extinguish); the alarm, the door and the extinguisher follow in that order.
    question(4, "D", {
        shown(" Multiple choice question,choose answer A,B,C,D TYPE THE LETTER"),
        both(" 4.A fire starts beside a resident's bed. What should the aide do first?"),
        shown(indented(6, fireA)),
        printed(indented(5, fireA)),
        shown(indented(6, fireB)),
        shown(indented(9, fireB2)),
        printed(indented(5, fireB)),
        printed(indented(8, fireB2)),
        shown(indented(6, fireC)),
        shown(indented(9, fireC2)),
        printed(indented(5, fireC)),
        printed(indented(8, fireC2)),
        shown(indented(6, fireD)),
        shown(indented(9, fireD2)),
        printed(indented(5, fireD)),
        shown(),
        shown(" PLEASE choose A,B,C,D - TYPE THE LETTER then HIT the <enter> key."),
        keyLine("PLEASE CHOOSE A,B,C,D -ANSWER="),
    }),
    // Front to back keeps germs of the anal area away from the urethra; back to front carries them toward it.
    question(5, "B", {
        shown(" Multiple choice question,choose answer A,B,C-TYPE THE LETTER"),
        both(" 5.In perineal care of a female resident, which way does the aide wipe?"),
        both("           a. From the back toward the front"),
        both("           b. From the front toward the back"),
        both("           c. From side to side across the area"),
        shown(),
        shown(chooseAToCDashBlankPrompt),
        keyLine(chooseAToCDashBlankKey),
    }),
    // The affected (weak) arm goes into its sleeve first, while the stronger arm can still bend to help.
    question(6, "B", {
        shown(answerAToCBlankDashHeading),
        both(" 6.One arm of a resident is weak after a stroke. Which sleeve goes on first?"),
        both("            a. The sleeve of the stronger arm"),
        both("            b. The sleeve of the affected arm"),
        both("            c. Either sleeve, whichever is nearer"),
        shown(chooseAToCDashBlankPrompt),
        keyLine(chooseAToCDashBlankKey),
    }),
    // Hands are rubbed with soap for at least 20 seconds; less leaves germs behind, and 2 minutes is a surgical scrub, not the minimum.
    question(7, "D", {
        shown(answerAToDBlankDashHeading),
        both(" 7. By CDC teaching, hands washed with soap are rubbed together for at least:"),
        both("             a. 2 minutes"),
        both("             b. 10 seconds"),
        both("             c. 15 seconds"),
        both("             d. 20 seconds"),
        shown(chooseAToDDashPrompt),
        blankAfterAnswer(),
        keyLine(chooseAToDDashKey),
        screenBlankInCopy(),
    }),
    // On the bed frame below the bladder stops backflow; the floor soils the bag, and a side rail lifts it when raised.
    question(8, "A", {
        shown(answerAToDBlankDashHeading),
        both(" 8. Where does the aide keep the drainage bag of a resident's urinary catheter?"),
        both("                 a. Hung on the bed frame, below the bladder"),
        both("                 b. On the floor under the bed, out of the way"),
        both("                 c. On the mattress beside the resident's hip"),
        both("                 d. Hung on the side rail, below the bladder"),
        shown(chooseAToDDashPrompt),
        keyLine(chooseAToDDashKey),
    }),
    // Fowler's is 45 to 60 degrees; semi-Fowler's is 30 to 45, high Fowler's 60 to 90, low Fowler's 15 to 30.
    question(9, "A", {
        shown(answerAToDBlankDashHeading),
        both(" 9. The head of the bed is raised 45 to 60 degrees. What is this position?"),
        both("                  a. Fowler's position"),
        both("                  b. Semi-Fowler's position"),
        both("                  c. High Fowler's position"),
        both("                  d. Low Fowler's position"),
        shown(chooseAToDDashPrompt),
        keyLine(chooseAToDDashKey),
    }),
    // Both brakes locked keep the chair still; one brake lets it swing, a high bed keeps the feet off the floor, footrests trip.
    question(10, "D", {
        shown(answerAToDBlankDashHeading),
        shown(indented(1, brakesQuestion)),
        printed(brakesQuestion),
        both("                   a. Locks the chair's brake on the side next to the bed"),
        both("                   b. Raises the bed to the aide's working height"),
        both("                   c. Leaves the footrests down for the resident's feet"),
        both("                   d. Locks the brakes on both sides of the chair"),
        shown(chooseAToDDashPrompt),
        keyLine(chooseAToDDashKey),
    }),
    // Dementia: one small step named at a time can be followed; the whole request repeated, reasons given or a reminder of what was said all ask for memory and reasoning the disease has taken.
    question(11, "D", {
        shown(answerAToDBlankDashHeading),
        both(" 11. A resident with dementia stands in the hallway looking lost after the aide"),
        both("     says it is time to wash, dress and go to breakfast. How should the aide"),
        both("     give directions to this resident?"),
        both("                    a. Repeat the whole request slowly and in a calm voice"),
        both("                    b. Explain the reason for each task so the resident agrees"),
        both("                    c. Remind the resident that the plan was just explained"),
        both("                    d. Name one small step, then the next once it is done"),
        shown(chooseAToDDashPrompt),
        keyLine(chooseAToDDashKey),
    }),
    // Side-lying lets fluid run out of the mouth onto the towel instead of into the airway; flat or upright lets it reach the throat.
    question(12, "C", {
        shown(chooseAToCThenTypeHeading),
        both(" 12. For mouth care, how does the aide position an unconscious resident?"),
        both("          a. Flat on the back, so the whole mouth is easy to see"),
        both("          b. Raised to sitting, as for a resident who is awake"),
        both("          c. On one side, with a towel under the face and chin"),
        shown(chooseAToCCommaDashPrompt),
        blankAfterAnswer(),
        keyLine(chooseAToCCommaDashKey),
    }),
    // Sitting upright lets food go down the right way; a head raised only 30 degrees or side-lying invites choking.
    question(13, "B", {
        shown(chooseAToCThenTypeHeading),
        both(" 13. How is a resident who eats in bed positioned for a meal?"),
        both("           a. With the head of the bed raised about 30 degrees"),
        both("           b. Sitting upright, the back straight and supported"),
        both("           c. Lying on one side, with the head raised on pillows"),
        shown(chooseAToCCommaDashPrompt),
        keyLine(chooseAToCCommaDashKey),
    }),
    // Protect the resident and tell the nurse at once (A, C); hearing the coworker out first (B) delays it.
    question(14, "3", {
        shown(" Multiple choice question choose 1,2,3,then TYPE the letter"),
        shown(indented(1, abuseQuestion)),
        printed(abuseQuestion),
        both("           A. Make sure the resident is safe from further harm"),
        both("           B. Hear the coworker's side before telling the nurse"),
        both("           C. Tell the nurse at once what was seen"),
        both(selectLine),
        both("           1. A and B"),
        both("           2. B and C"),
        both("           3. A and C"),
        shown(" PLEASE choose 1,2,3,-TYPE THE LETTER then HIT the <enter> key."),
        keyLine(" PLEASE choose 1,2,3,-ANSWER="),
    }),
    // Stay and call the nurse, let the limbs move, clear hard objects (A, C); nothing by mouth until fully awake (B).
    question(15, "2", {
        shown(" Multiple choice, the following statements may be answered by"),
        shown("    one or more lettered answers. type the number of the answer"),
        shown("    which includes the correct answer's."),
        both(" 15.A resident in bed starts to have a seizure. What should the aide do?"),
        shown("    Decide which of the statements below are correct."),
        printed(" PLEASE choose 1,2 -TYPE THE LETTER then HIT the <enter> key."),
        both("   A. Stay with the resident and call for the nurse"),
        both("   B. Offer sips of water as soon as the jerking stops"),
        both("      to soothe the resident's dry mouth and throat"),
        both("   C. Let the arms and legs move freely, without holding them"),
        shown("      and keep hard objects away from the resident"),
        both(selectLine),
        both("           1. A and B"),
        both("           2. A and C"),
        shown(),
        // "0R" with the digit zero, kept as the students have always seen it.
        shown(" PLEASE choose 1 0R 2 -TYPE THE LETTER then HIT the <enter> key."),
        keyLine(" PLEASE choose 1,2 -ANSWER="),
        screenBlankInCopy(),
        screenBlankInCopy(),
    }),
    // Foods liquid at room temperature count as fluid intake (A, B, D); mashed potatoes (C) do not.
    question(16, "3", {
        shown("Multiple choice question,choose answer  1,2,3,"),
        both(" 16. Which of these are counted as fluid intake on the intake and output record?"),
        both("            A. A bowl of chicken broth"),
        both("            B. A cup of gelatin dessert"),
        both("            C. A serving of mashed potatoes"),
        both("            D. A dish of ice cream"),
        shown("  PLEASE choose 1,2,3,"),
        keyLine("  PLEASE choose 1,2,3,-ANSWER="),
        both("            1. A and C"),
        both("            2. B, C and D"),
        both("            3. A, B and D"),
    }),
    // Lowest bed against falls, call light within reach against unanswered needs; B, C, D fail one or both.
    question(17, "A", {
        shown(answerAToDWideHeading),
        both(" 17.Before leaving a resident's room, the aide should:"),
        both("            A. Put the bed all the way down and the call light within reach"),
        both("            B. Put the bed at working height and the call light within reach"),
        both("            C. Put the bed all the way down and the call light on the dresser"),
        both("            D. Put the bed at working height and the call light on the dresser"),
        shown("  PLEASE choose A,B,C,D"),
        blankAfterAnswer(),
        keyLine("  PLEASE choose A,B,C,D-ANSWER="),
        screenBlankInCopy(),
        screenBlankInCopy(),
    }),
    // One fluid ounce is 30 mL, not 15 mL (15 mL is a tablespoon).
    question(18, "F", {
        shown(trueOrFalseBlankQuestionMark),
        both(" 18.On the intake and output record, one fluid ounce is recorded as 15 mL."),
        shown(),
        shown(),
        shown(typeTOrFPrompt),
        keyLine(typeTOrFBlankDashKey),
        screenBlankInCopy(),
        screenBlankInCopy(),
    }),
    // Food, drink or smoke changes the mouth's temperature; the aide waits 15 minutes.
    question(19, "F", {
        both(trueOrFalseBlankQuestionMark),
        both(" 19. The aide may take an oral temperature right after a resident drinks coffee."),
        shown(),
        shown(typeTOrFPrompt),
        keyLine(typeTOrFBlankDashKey),
        screenBlankInCopy(),
    }),
    // Range-of-motion exercise stops at the point of pain and the pain is reported; moving past it injures the joint.
    question(20, "F", {
        shown(trueOrFalseBlankQuestionMark),
        both(" 20. Range-of-motion exercise moves each joint a little past the point of pain."),
        shown(typeTOrFPrompt),
        keyLine(typeTOrFBlankDashKey),
        screenBlankInCopy(),
        screenBlankInCopy(),
    }),
};

constexpr quiz::SectionBank theBank{
    .firstNumber = 1,
    .lastNumber = 20,
    .openingSteps = blanks(3),
    .passSteps = steps(colours(redOnCyan), clear(), blank(), clear(), blank()),
    .startLines = {pressEnterToTake, "Please press X if you want to EXIT this program"},
    .otherEntryRule = quiz::OtherEntryRule::AskAgain,
    .greetingSteps = steps(clear()),
    .nameQuestion = " HELLO, What is your NAME",
    .nameReply = "NICE TO MEET YOU, ",
    .continueLine = " Press the <ENTER> key to continue",
    // "aidexam2" and "mutiple" are kept as the students have always seen them.
    .introSteps = steps(clear(),
                        lines(" NURSE AIDE COMPETENCY EVALUATION PROGRAM SERIES ONE OF FIVE.",
                              " Thank you for using aidexam2,"),
                        blanks(3),
                        lines("               PROUDLY MADE IN  BRENWICK,CALIFORNIA",
                              "        For the purpose of self study and  dedicated to",
                              "                 ENHANCEMENT OF KNOWLEDGE",
                              "                         Thank you."),
                        dateLine(), timeLine(), blank(),
                        lines("                 START WITH CAPS LOCK ON.",
                              "To take this program test simply read the question and type T or F",
                              " OR A,B,C,D on the mutiple choice questions."),
                        blank()),
    .questions = questions,
    .gotText = got,
    .rightText = correctAnswersAnd,
    .wrongText = wrongAnswers,
    .printerReminder = printerReminder,
    .blanksBeforeVerdict = 4,
    .failText = failedTimeForReview,
    .passText = passedTryNext,
    .blanksAfterVerdict = 0,
    .copyQuestionLines = {" Would you like a COPY of this TEST, Yes or No ?", " Please type Y or N"},
    .missedHeading = " YOU MISSED THE FOLLOWING QUESTIONS.",
    .copyGotText = got,
    .copyCorrectText = correctAnswersAnd,
    .copyWrongText = wrongAnswers,
    .screenBlanksBeforeMissedList = 0,
    .screenBlanksAfterMissedList = 1,
    .exitSteps = steps(colours(redOnCyan), clear()),
};

}  // namespace

const quiz::SectionBank& bank() { return theBank; }

}  // namespace aidexam1
