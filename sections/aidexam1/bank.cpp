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
constexpr std::string_view fireA = "a. Lead the residents who can walk out of the nearest exit to the lawn";
constexpr std::string_view fireB = "b. Take the extinguisher from the wall and go to the wing of the fire";
constexpr std::string_view fireB2 = "to help the staff there";
constexpr std::string_view fireC = "c. Open the windows in the residents' rooms, so that the smoke can get";
constexpr std::string_view fireC2 = "out of the building";
constexpr std::string_view fireD = "d. Shut the door of each resident's room along her hall";
constexpr std::string_view fireD2 = "and move carts and chairs out of the way";

// Questions 10 and 14: the copy prints the question line without its leading blank.
constexpr std::string_view transferQuestion =
    "10.To help a resident with one weak leg stand up from the bed, the aide:";
constexpr std::string_view dyingQuestion = "14.A resident is near death. Choose what is true of the signs the aide may see.";

// True: a nurse aide who has given no paid nursing or nursing-related services for 24 months in a row must complete a new training and competency evaluation program, or a new competency evaluation, before working as an aide again.
constexpr auto question1 = question(1, "T", {
    shown("                   TRUE OR FALSE?"),
    both(" 1. A nurse aide who has done no paid nursing work for 24 months in a row must"),
    both("    complete a new training program or competency test to work as one again."),
    shown(trueOrFalsePrompt),
    keyLine(trueOrFalseSpacedDashKey),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// Giving medication is outside the nurse aide's scope, even a pill the nurse poured and asks the aide to give; only a certified medication aide, a separate role, may give some medications where the state allows it.
constexpr auto question2 = question(2, "F", {
    shown("                TRUE OR FALSE?"),
    both(" 2. A nurse aide who is not a certified medication aide may give a resident a"),
    both("    pill that the nurse has poured, if the nurse asks the aide to do so."),
    shown(trueOrFalsePrompt),
    keyLine(trueOrFalseSpacedDashKey),
});

// False: the first clear beat heard as the cuff deflates is the systolic pressure; the diastolic pressure is read where the beats fade away.
constexpr auto question3 = question(3, "F", {
    shown("                   TRUE OR FALSE"),
    both(" 3. When the aide takes a blood pressure, the first clear beat she hears as the"),
    both("    cuff deflates is recorded as the diastolic pressure."),
    shown(trueOrFalsePrompt),
    keyLine(trueOrFalseSpacedDashKey),
});

// A home is built to shelter residents in place: on an alarm for a fire elsewhere, doors are shut to hold back smoke and halls cleared for staff; residents are not led outside unless staff are told to move them, open windows feed the fire, and the aide stays with her own residents.
constexpr auto question4 = question(4, "D", {
    shown(" Multiple choice question,choose answer A,B,C,D TYPE THE LETTER"),
    both(" 4.The aide hears the alarm for a fire in another wing. What does she do?"),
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

// Lotion goes on the tops and soles of the feet but not between the toes, where it keeps the skin moist and soft and lets fungus grow; the cracks it guards against come on the heels and soles.
constexpr auto question5 = question(5, "B", {
    shown(" Multiple choice question,choose answer A,B,C-TYPE THE LETTER"),
    both(" 5.After a resident's feet are washed and dried, where does lotion go?"),
    both("           a. All over each foot, between the toes too, so no skin cracks"),
    both("           b. Over the tops and soles of the feet, but not between the toes"),
    both("           c. Only between the toes, where the skin is thinnest and driest"),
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

// Hands not visibly soiled, with no spore-forming germ such as C. difficile about, are best cleaned with alcohol rub, which kills more germs on them than a wash and spares the skin; soap and water is for soiled hands (and spores), gel over a fresh wash only dries the skin, and a wet wipe is not hand hygiene.
constexpr auto question7 = question(7, "D", {
    shown(answerAToDBlankDashHeading),
    both(" 7. Between residents with no diarrhea, clean-looking hands are best cleaned by:"),
    both("             a. A wash with soap and water, as gel is for rooms with no sink"),
    both("             b. A wipe of the palms and fingers with a damp bedside towelette"),
    both("             c. A wash with soap and water, then alcohol gel rubbed in on top"),
    both("             d. Alcohol gel rubbed over all surfaces of the hands until dry"),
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

// In a stand-pivot transfer the aide faces the resident, grips the gait belt at her sides and braces the weak knee with her own, so it cannot buckle as she stands and turns; from behind or beside, even with a hand on the knee, the aide cannot stop it giving way, and the weak side is where the aide walks with her, not where she stands to transfer her.
constexpr auto question10 = question(10, "D", {
    shown(answerAToDBlankDashHeading),
    shown(indented(1, transferQuestion)),
    printed(transferQuestion),
    both("                   a. Stands behind her, hands on the gait belt at her hips"),
    both("                   b. Stands at her strong side, hands on the belt at her back"),
    both("                   c. Stands at her weak side, a hand on the belt and her knee"),
    both("                   d. Faces her, hands on the gait belt, knee to her weak knee"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// With the head of the bed above about 30 degrees the body slides down the mattress, and the pull on the skin over the tailbone (shear) and the weight on it cause pressure injuries; higher is for meals and care, not for resting.
constexpr auto question11 = question(11, "D", {
    shown(answerAToDBlankDashHeading),
    both(" 11. A resident who is at risk of pressure injuries rests in bed between meals."),
    both("     She is not eating, and no care is being given. How far does the aide raise"),
    both("     the head of her bed?"),
    both("                    a. To about 90 degrees, so that she sits fully upright"),
    both("                    b. To about 60 degrees, so that she can see the whole room"),
    both("                    c. To about 45 degrees, halfway between lying and sitting"),
    both("                    d. To about 30 degrees, so that she lies back at a slant"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// The lid of a sterile cup is set inside up on a clean surface, so its inside touches nothing; face down, even on a paper towel (a), the inside touches what is not sterile, and a lap (b) is no clean surface.
constexpr auto question12 = question(12, "C", {
    shown(chooseAToCThenTypeHeading),
    both(" 12. Where does the aide set the lid of a sterile cup for a sputum specimen?"),
    both("          a. Inside facing down on a paper towel, so that no dust falls in"),
    both("          b. Inside facing up in the resident's lap, so she can close the cup"),
    both("          c. Inside facing up on the overbed table, so its inside stays clean"),
    shown(chooseAToCCommaDashPrompt),
    blankAfterAnswer(),
    keyLine(chooseAToCCommaDashKey),
});

// B: enhanced barrier precautions are for a resident with an indwelling device such as a feeding tube, or a chronic wound, infected or not; a skin tear under a small bandage (a) is too short-lived to count, and a peripheral IV line in the hand (c) is not an indwelling device for these precautions.
constexpr auto question13 = question(13, "B", {
    shown(chooseAToCThenTypeHeading),
    both(" 13. With no infection known, which resident needs enhanced barrier precautions?"),
    both("           a. The one with a skin tear on his shin, under a small bandage"),
    both("           b. The one with a feeding tube placed through his belly wall"),
    both("           c. The one with an IV line in a vein on the back of his hand"),
    shown(chooseAToCCommaDashPrompt),
    keyLine(chooseAToCCommaDashKey),
});

// Near death breathing often stops for seconds and starts again (A), and many grow restless and pick at the bedclothes (B); blotchy (mottled) skin starts at the feet, knees and hands and moves up toward the trunk, not from the chest out (C).
constexpr auto question14 = question(14, "3", {
    shown(" Multiple choice question choose 1,2,3,then TYPE the letter"),
    shown(indented(1, dyingQuestion)),
    printed(dyingQuestion),
    both("           A. Her breathing stops for some seconds at a time, then starts again"),
    both("           B. She grows restless, and picks at her sheets and at her gown"),
    both("           C. Blotchy skin shows first on her chest, then spreads to her feet"),
    both(selectLine),
    both("           1. A and C"),
    both("           2. B and C"),
    both("           3. A and B"),
    shown(" PLEASE choose 1,2,3,-TYPE THE LETTER then HIT the <enter> key."),
    keyLine(" PLEASE choose 1,2,3,-ANSWER="),
});

// Catheter care wipes the tube from where it leaves the body outward (A); the tube is secured with some slack, as a taut tube pulls on the urethra at every move (B), and the bag is emptied before it is full, as a full bag lets urine back up (C).
constexpr auto question15 = question(15, "2", {
    shown(" Multiple choice, the following statements may be answered by"),
    shown("    one or more lettered answers. type the number of the answer"),
    shown("    which includes the correct answer's."),
    both(" 15.The aide gives catheter care to a resident. What should the aide do?"),
    shown("    Decide which statement or statements below are correct."),
    printed(" PLEASE choose 1,2 -TYPE THE LETTER then HIT the <enter> key."),
    both("   A. Wipe the tube from where it leaves the body outward"),
    both("   B. Tape the tube snugly to the thigh, pulled straight,"),
    both("      so that a tug on it cannot move the catheter"),
    both("   C. Empty the drainage bag once it has filled up"),
    shown("      so that the closed system is opened less often"),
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

// The occupational therapist plans how a resident relearns daily self-care such as eating with adapted utensils; the physical therapist works on strength and walking, the speech-language pathologist on swallowing and speech, the dietitian on what is eaten.
constexpr auto question17 = question(17, "A", {
    shown(answerAToDWideHeading),
    both(" 17.A stroke weakened a resident's hand. Who plans her use of a built-up spoon?"),
    both("            A. The occupational therapist"),
    both("            B. The physical therapist"),
    both("            C. The speech-language pathologist"),
    both("            D. The registered dietitian"),
    shown("  PLEASE choose A,B,C,D"),
    blankAfterAnswer(),
    keyLine("  PLEASE choose A,B,C,D-ANSWER="),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// False: daily catheter care is clean care, given in clean examination gloves; sterile gloves are for putting a catheter in, which the aide does not do.
constexpr auto question18 = question(18, "F", {
    shown(trueOrFalseBlankQuestionMark),
    both(" 18.The aide puts on sterile gloves to give a resident daily catheter care."),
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

// False: the aide gives range-of-motion exercises as part of daily care, as the care plan sets them; the therapist plans and teaches them but does not give every session.
constexpr auto question20 = question(20, "F", {
    shown(trueOrFalseBlankQuestionMark),
    both(" 20. Range-of-motion exercises are given by a physical therapist, not the aide."),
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
