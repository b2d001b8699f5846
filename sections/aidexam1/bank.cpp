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
constexpr std::string_view fireA = "a. Pull the fire alarm in the hall, then come back for the resident";
constexpr std::string_view fireB = "b. Stand between the resident and the fire, and put out the flames with";
constexpr std::string_view fireB2 = "the extinguisher by the door";
constexpr std::string_view fireC = "c. Call out for help from the doorway, and keep the resident safe beside";
constexpr std::string_view fireC2 = "you until more staff come";
constexpr std::string_view fireD = "d. Take the resident out of the room, away from the fire, into the hall";
constexpr std::string_view fireD2 = "and past the fire doors";

// Questions 10 and 14: the copy prints the question line without its leading blank.
constexpr std::string_view brakesQuestion =
    "10.When helping a resident move from the bed into a wheelchair, the aide:";
constexpr std::string_view abuseQuestion = "14.An aide sees a coworker slap a resident. Choose what is true.";

// True: an aide takes no tips or gifts of money from a resident, however small and kindly meant; it can be exploitation and breaks the home's rules.
constexpr auto question1 = question(1, "T", {
    shown("                   TRUE OR FALSE?"),
    both(" 1. An aide may not accept a cash tip from a resident, even a small one offered"),
    both("    as thanks."),
    shown(trueOrFalsePrompt),
    keyLine(trueOrFalseSpacedDashKey),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// Giving medication is outside the nurse aide's scope (a certified medication aide is another role), even a pill the nurse poured and asks the aide to give.
constexpr auto question2 = question(2, "F", {
    shown("                TRUE OR FALSE?"),
    both(" 2. A nurse aide may give a resident a pill that the nurse has poured, if the"),
    both("    nurse asks the aide to do so."),
    shown(trueOrFalsePrompt),
    keyLine(trueOrFalseSpacedDashKey),
});

// The normal adult pulse at rest is 60 to 100 a minute; 112 is fast and is reported to the nurse.
constexpr auto question3 = question(3, "F", {
    shown("                   TRUE OR FALSE"),
    both(" 3. A resident's pulse, counted at rest, is 112 beats a minute. For an adult,"),
    both("    this is within the normal range."),
    shown(trueOrFalsePrompt),
    keyLine(trueOrFalseSpacedDashKey),
});

// With the resident beside the fire, rescue comes first (rescue, alarm, confine, extinguish): out of the room and beyond the fire doors; going for the alarm leaves him in danger, fighting the fire or keeping him beside her keeps him beside it.
constexpr auto question4 = question(4, "D", {
    shown(" Multiple choice question,choose answer A,B,C,D TYPE THE LETTER"),
    both(" 4.A wastebasket catches fire beside a resident's bed. What is first?"),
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
});

// Front to back keeps germs of the anal area away from the urethra; back to front carries them toward it.
constexpr auto question5 = question(5, "B", {
    shown(" Multiple choice question,choose answer A,B,C-TYPE THE LETTER"),
    both(" 5.In perineal care of a female resident, which way does the aide wipe?"),
    both("           a. From the back toward the front"),
    both("           b. From the front toward the back"),
    both("           c. From side to side across the area"),
    shown(),
    shown(chooseAToCDashBlankPrompt),
    keyLine(chooseAToCDashBlankKey),
});

// The affected (weak) arm goes into its sleeve first, while the unaffected, stronger arm can still bend to help; either sleeve (c) leaves it to chance.
constexpr auto question6 = question(6, "B", {
    shown(answerAToCBlankDashHeading),
    both(" 6.One arm of a resident is weak after a stroke. Which sleeve goes on first?"),
    both("            a. The sleeve of the unaffected arm"),
    both("            b. The sleeve of the affected arm"),
    both("            c. Either sleeve, whichever is nearer"),
    shown(chooseAToCDashBlankPrompt),
    keyLine(chooseAToCDashBlankKey),
});

// Alcohol rub works as it dries on the skin, so the hands are rubbed until dry; rinsing or drying with a towel takes it off before it works, and gloves on wet hands trap it.
constexpr auto question7 = question(7, "D", {
    shown(answerAToDBlankDashHeading),
    both(" 7. The aide has spread alcohol gel over all of the hands. What comes next?"),
    both("             a. Rinse the hands under running water to take off the sticky gel"),
    both("             b. Dry the hands on a clean paper towel so no gel is left on them"),
    both("             c. Put on gloves at once, while the gel is still wet, to seal it in"),
    both("             d. Keep rubbing the hands together until the gel on them has dried"),
    shown(chooseAToDDashPrompt),
    blankAfterAnswer(),
    keyLine(chooseAToDDashKey),
    screenBlankInCopy(),
});

// On the bed frame below the bladder stops backflow; a side rail lifts the bag above the bladder when raised, and the floor soils it.
constexpr auto question8 = question(8, "A", {
    shown(answerAToDBlankDashHeading),
    both(" 8. Where does the aide keep the drainage bag of a resident's urinary catheter?"),
    both("                 a. Hooked to the bed frame, lower than the bladder"),
    both("                 b. Hooked to the side rail, lower than the bladder"),
    both("                 c. Hooked to the side rail, level with the mattress"),
    both("                 d. Resting on the floor, lower than the bladder"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// High-Fowler's position, sitting well up in bed, lets the chest expand; supine (flat on the back) and side-lying keep the resident lying down, and Trendelenburg's head-down tilt pushes the organs up against the lungs.
constexpr auto question9 = question(9, "A", {
    shown(answerAToDBlankDashHeading),
    both(" 9. Which position eases breathing for a resident who is short of breath in bed?"),
    both("                  a. High-Fowler's position"),
    both("                  b. Supine position"),
    both("                  c. Side-lying position"),
    both("                  d. Trendelenburg position"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// The wheels are locked and the footrests swung out of the way before she stands, so the chair cannot roll and nothing is in the way of her feet; lowered footrests (b) are a thing to trip on as she pivots, the bed stays low so the feet reach the floor (a), and a hold around the neck injures the aide (c).
constexpr auto question10 = question(10, "D", {
    shown(answerAToDBlankDashHeading),
    shown(indented(1, brakesQuestion)),
    printed(brakesQuestion),
    both("                   a. Raises the bed to working height, to spare the aide's back"),
    both("                   b. Locks the wheels and lowers the footrests for her feet"),
    both("                   c. Has the resident hold the aide's neck, for a firm grip"),
    both("                   d. Locks the wheels and swings the footrests out of the way"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// Dementia: one small step named at a time can be followed; the whole plan repeated, a written list of it or reasons given all ask for memory, reading and reasoning the disease has taken.
constexpr auto question11 = question(11, "D", {
    shown(answerAToDBlankDashHeading),
    both(" 11. A resident with dementia is getting ready for the day with the aide's help."),
    both("     She can do much of the care herself. How should the aide give directions to"),
    both("     this resident?"),
    both("                    a. Repeat the whole plan slowly, in a calm and gentle voice"),
    both("                    b. Write the plan on a card that the resident can carry"),
    both("                    c. Explain the reason for each task so the resident agrees"),
    both("                    d. Name one small step, then the next once that step is done"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// Side-lying lets fluid run out of the mouth onto the towel instead of into the airway; flat or upright lets it reach the throat.
constexpr auto question12 = question(12, "C", {
    shown(chooseAToCThenTypeHeading),
    both(" 12. For mouth care, how does the aide position an unconscious resident?"),
    both("          a. Flat on the back, with a towel tucked under the chin"),
    both("          b. Sitting up on pillows, with a towel across the chest"),
    both("          c. Turned on one side, with a towel under the face"),
    shown(chooseAToCCommaDashPrompt),
    blankAfterAnswer(),
    keyLine(chooseAToCCommaDashKey),
});

// Sitting upright, at about 90 degrees, lets food go down the right way; half sitting at 30 degrees or side-lying invites choking.
constexpr auto question13 = question(13, "B", {
    shown(chooseAToCThenTypeHeading),
    both(" 13. How is a resident who eats in bed positioned for a meal?"),
    both("           a. Half sitting, with the head of the bed raised to about 30 degrees"),
    both("           b. Sitting upright at about 90 degrees, with pillows at the back"),
    both("           c. Lying on one side, the head raised on two pillows"),
    shown(chooseAToCCommaDashPrompt),
    keyLine(chooseAToCCommaDashKey),
});

// Abuse is reported whether or not the resident remembers it (A true) and to the nurse whatever the resident asks (B true); it goes first to the nurse, who informs the family, not to the family (C false).
constexpr auto question14 = question(14, "3", {
    shown(" Multiple choice question choose 1,2,3,then TYPE the letter"),
    shown(indented(1, abuseQuestion)),
    printed(abuseQuestion),
    both("           A. The aide reports it even if the resident soon forgets it happened"),
    both("           B. The aide reports it to the nurse even if the resident says not to"),
    both("           C. The aide reports it to the family first, who have a right to know"),
    both(selectLine),
    both("           1. A and C"),
    both("           2. B and C"),
    both("           3. A and B"),
    shown(" PLEASE choose 1,2,3,-TYPE THE LETTER then HIT the <enter> key."),
    keyLine(" PLEASE choose 1,2,3,-ANSWER="),
});

// Tight clothing at the neck is loosened (A); holding the limbs injures them (B) and anything between the teeth can break them or block the airway (C).
constexpr auto question15 = question(15, "2", {
    shown(" Multiple choice, the following statements may be answered by"),
    shown("    one or more lettered answers. type the number of the answer"),
    shown("    which includes the correct answer's."),
    both(" 15.A resident in bed starts to have a seizure. What should the aide do?"),
    shown("    Decide which statement or statements below are correct."),
    printed(" PLEASE choose 1,2 -TYPE THE LETTER then HIT the <enter> key."),
    both("   A. Loosen any clothing that is tight around the neck"),
    both("   B. Hold the arms and legs firmly against the bed"),
    both("      so that the jerking does not injure the resident"),
    both("   C. Slip a padded tongue blade between the teeth"),
    shown("      so that the resident cannot bite the tongue"),
    both(selectLine),
    both("           1. B and C"),
    both("           2. A only"),
    shown(),
    shown(" PLEASE choose 1 0R 2 -TYPE THE LETTER then HIT the <enter> key."),
    keyLine(" PLEASE choose 1,2 -ANSWER="),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// Foods liquid at room temperature count as fluid intake (gelatin B, ice cream D); mashed potatoes (A) and applesauce (C) are not liquid.
constexpr auto question16 = question(16, "3", {
    shown("Multiple choice question,choose answer  1,2,3,"),
    both(" 16. On the intake and output record, what on a tray counts as fluid intake?"),
    both("            A. A serving of mashed potatoes"),
    both("            B. A cup of gelatin dessert"),
    both("            C. A dish of applesauce"),
    both("            D. A scoop of ice cream"),
    shown("  PLEASE choose 1,2,3,"),
    keyLine("  PLEASE choose 1,2,3,-ANSWER="),
    both("            1. B and C"),
    both("            2. A only"),
    both("            3. B and D"),
});

// The lowest bed shortens a fall, and a call light at the resident's hand can be used without getting up; a raised bed with rails up (B, D) makes a fall over the rails longer, and a light on its wall hook (C, D) is out of reach.
constexpr auto question17 = question(17, "A", {
    shown(answerAToDWideHeading),
    both(" 17.When the aide leaves a resident's room, the bed and call light are left:"),
    both("            A. Bed at its lowest, and the call light by the resident's hand"),
    both("            B. Bed raised, rails up, and the call light by the resident's hand"),
    both("            C. Bed at its lowest, and the call light looped on its wall hook"),
    both("            D. Bed raised, rails up, and the call light looped on its wall hook"),
    shown("  PLEASE choose A,B,C,D"),
    blankAfterAnswer(),
    keyLine("  PLEASE choose A,B,C,D-ANSWER="),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// One fluid ounce is 30 mL, not 15 mL (15 mL is a tablespoon).
constexpr auto question18 = question(18, "F", {
    shown(trueOrFalseBlankQuestionMark),
    both(" 18.On the intake and output record, one fluid ounce is recorded as 15 mL."),
    shown(),
    shown(),
    shown(typeTOrFPrompt),
    keyLine(typeTOrFBlankDashKey),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// False: food, drink or smoke changes the mouth's temperature for longer than 5 minutes; the aide waits 15 minutes.
constexpr auto question19 = question(19, "F", {
    both(trueOrFalseBlankQuestionMark),
    both(" 19. A wait of 5 minutes after a hot drink is enough before an oral temperature."),
    shown(),
    shown(typeTOrFPrompt),
    keyLine(typeTOrFBlankDashKey),
    screenBlankInCopy(),
});

// Range-of-motion exercise stops at the point of pain and the pain is reported; holding the joint at that point stretches what hurts and can injure it.
constexpr auto question20 = question(20, "F", {
    shown(trueOrFalseBlankQuestionMark),
    both(" 20. A joint that hurts in range of motion is held there until the pain eases."),
    shown(typeTOrFPrompt),
    keyLine(typeTOrFBlankDashKey),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// The twenty questions in asking order.
constexpr quiz::QuestionItem questions[] = {
    question1,  question2,  question3,  question4,  question5,
    question6,  question7,  question8,  question9,  question10,
    question11, question12, question13, question14, question15,
    question16, question17, question18, question19, question20,
};

// The fixed screens of the program, in the order they come.
constexpr auto openingSteps = blanks<3>();
constexpr auto passSteps = steps(colours(redOnCyan), clear(), blank(), clear(), blank());
constexpr auto greetingSteps = steps(clear());
constexpr auto introSteps = steps(clear(),
                                  lines(" NURSE AIDE COMPETENCY EVALUATION PROGRAM SERIES ONE OF FIVE.",
                                        " Thank you for using aidexam2,"),
                                  blanks<3>(),
                                  lines("               PROUDLY MADE IN  BRENWICK,CALIFORNIA",
                                        "        For the purpose of self study and  dedicated to",
                                        "                 ENHANCEMENT OF KNOWLEDGE",
                                        "                         Thank you."),
                                  dateLine(), timeLine(), blank(),
                                  lines("                 START WITH CAPS LOCK ON.",
                                        "To take this program test simply read the question and type T or F",
                                        " OR A,B,C,D on the mutiple choice questions."),
                                  blank());
constexpr auto exitSteps = steps(colours(redOnCyan), clear());

constexpr quiz::SectionBank theBank{
    .firstNumber = 1,
    .lastNumber = 20,
    .openingSteps = openingSteps,
    .passSteps = passSteps,
    .startLines = {pressEnterToTake, "Please press X if you want to EXIT this program"},
    .otherEntryRule = quiz::OtherEntryRule::AskAgain,
    .greetingSteps = greetingSteps,
    .nameQuestion = " HELLO, What is your NAME",
    .nameReply = "NICE TO MEET YOU, ",
    .continueLine = " Press the <ENTER> key to continue",
    .introSteps = introSteps,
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
    .exitSteps = exitSteps,
};

}  // namespace

const quiz::SectionBank& bank() { return theBank; }

}  // namespace aidexam1
