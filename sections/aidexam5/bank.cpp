#include "bank.h"

#include "aide_series.h"
#include "bank_text.h"

namespace aidexam5 {

namespace {

using namespace quiz::bank;
using namespace aide_series;

// False: standard precautions call for gloves where hands may touch blood, body fluids, broken skin or mucous membranes; lotion rubbed into dry but whole skin is put on with clean bare hands.
constexpr auto question81 = question(81, "F", {
    shown("                   TRUE OR FALSE?"),
    both("81.Under standard precautions, the aide puts on gloves to rub lotion into the"),
    shown("    dry but unbroken skin of a resident's arms and legs."),
    printed("    dry but unbroken skin on a resident's arms and legs."),
    shown(trueOrFalsePrompt),
    keyLine(trueOrFalseBlankDashKey),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// True: a do-not-resuscitate order means no CPR once the heart or breathing has stopped; a resident who is choking still has a pulse and is breathing poorly, so the airway is cleared as for anyone.
constexpr auto question82 = question(82, "T", {
    shown("                TRUE OR FALSE?"),
    both("82. A resident with a do-not-resuscitate order and no other limit on care who"),
    both("    starts to choke on food and cannot speak is given abdominal thrusts."),
    shown(trueOrFalsePrompt),
    keyLine(trueOrFalseBlankDashKey),
});

// True: NPO means nothing by mouth, water included, so the water pitcher and cup leave the bedside until the order is lifted.
constexpr auto question83 = question(83, "T", {
    shown("                   TRUE OR FALSE"),
    both("83. For a resident who is NPO, the aide removes the water pitcher and cup from"),
    both("    the bedside."),
    shown(trueOrFalsePrompt),
    keyLine(trueOrFalseBlankDashKey),
});

// C: MRSA spreads by touch, and drainage that a dressing cannot contain calls for contact precautions; enhanced barrier precautions are for a resident whose wound is covered, and MRSA is not spread by droplets.
constexpr auto question84 = question(84, "C", {
    shown(answerAToDBlankDashHeading),
    both("84. An MRSA wound drains more than a dressing can hold. Which precautions apply?"),
    both("  A. Droplet precautions"),
    both("  B. Standard precautions only"),
    both("  C. Contact precautions"),
    both("  D. Enhanced barrier precautions"),
    both(""),
    shown(" PLEASE choose A,B,C,D  - TYPE THE LETTER then HIT the <enter> key."),
    keyLine(" PLEASE choose A,B,C,D  -ANSWER="),
});

// D: the apex of the heart, where the apical pulse is heard, lies in the fifth space between the ribs below the middle of the left collarbone; beside the breastbone (A, B) are heart-sound sites, and the front of the armpit (C) is too far out for a normal heart.
constexpr auto question85 = question(85, "D", {
    shown(" Multiple choice question,choose answer A,B,C,D-  TYPE THE LETTER"),
    shown("85.Where on the chest does the aide place the stethoscope for an apical pulse?"),
    printed("85.To count an apical pulse, where does the aide place the stethoscope?"),
    shown("    A. Beside the left edge of the breastbone, in the second rib space"),
    printed("    A. Along the left edge of the breastbone, in the second rib space"),
    both("    B. Beside the left edge of the breastbone, in the fifth rib space"),
    shown("    C. Straight below the front of the left armpit, in the fifth rib space"),
    printed("    C. In line with the front of the left armpit, in the fifth rib space"),
    both("    D. Below the middle of the left collarbone, in the fifth rib space"),
    shown(" PLEASE choose A,B,C,D- TYPE THE LETTER then HIT the <enter> key."),
    keyLine(chooseAToDDashKey),
});

// C: a nurse aide takes no orders from a doctor, so the nurse comes to the phone and takes it herself; writing it down and reading it back (A) or repeating it to the nurse (B) is still the aide taking the order.
constexpr auto question86 = question(86, "C", {
    shown(answerAToCBlankDashHeading),
    shown("86.A doctor on the phone starts to give the aide a new order. The aide:"),
    printed("86.A doctor phones and starts to give the aide a new order. The aide:"),
    both("      A. Writes the order down, reads it back to him, and gives it to the nurse"),
    both("      B. Asks him to hold, and repeats the order aloud to the nurse as he speaks"),
    both("      C. Asks him to hold, and brings the nurse to the phone to take the order"),
    shown(chooseAToCDashBlankPrompt),
    keyLine(chooseAToCDashKey),
});

// D: a resident turned onto the side is tilted about 30 degrees, which keeps the weight off both the hip bone and the tailbone; at 50 degrees or more (A, B, C) the weight comes down on the bony point of the hip.
constexpr auto question87 = question(87, "D", {
    shown(answerAToDBlankDashHeading),
    shown("87.A resident at risk of pressure injuries is turned onto her side. The aide:"),
    printed("87.An aide turns a resident at risk of pressure injuries onto her side. She:"),
    both("    A. Tilts her about 90 degrees from flat, with pillows at her back and knees"),
    both("    B. Tilts her about 70 degrees from flat, with pillows at her back and knees"),
    both("    C. Tilts her about 50 degrees from flat, with pillows at her back and knees"),
    both("    D. Tilts her about 30 degrees from flat, with pillows at her back and knees"),
    shown(" PLEASE choose A,B,C,D -TYPE THE LETTER then HIT the <enter> key."),
    blankAfterAnswer(),
    keyLine(chooseAToDBlankDashKey),
    screenBlankInCopy(),
});

// A: with the chair on the stronger side the resident stands and turns on the stronger leg, which carries the weight; the weaker side is the side the aide walks on, and locked brakes do not make either side right.
constexpr auto question88 = question(88, "A", {
    shown(" Multiple choice question,choose answer A,B,C  -TYPE THE LETTER"),
    shown("88.For a stand-pivot transfer from bed, where does the aide put the wheelchair?"),
    printed("88. For a stand-pivot transfer from bed, where does the aide put the wheelchair?"),
    both("   A. On the side of the resident's stronger leg"),
    shown("   B. On the side of the resident's weaker leg, to guard it"),
    printed("   B. On the resident's weaker side, to guard the weak leg"),
    both("   C. On either side, as long as both brakes are locked"),
    both(""),
    shown(" PLEASE choose A,B,C -TYPE THE LETTER then HIT the <enter> key."),
    keyLine(chooseAToCBlankDashKey),
});

// D: too little fluid makes the urine strong, and strong urine irritates the bladder and brings on urgency and infection, so she wets no less; the darker urine of B is that same strong urine and does harm, and fewer drinks (A) or drinks only at meals (C) do not keep her drier.
constexpr auto question89 = question(89, "D", {
    shown(answerAToDBlankDashHeading),
    both("89.A resident who is often incontinent wants to drink less. Which is true?"),
    both("    A. Fewer drinks mean that her bladder fills slowly, so she wets less"),
    both("    B. Fewer drinks make her urine darker, which does her bladder no harm"),
    both("    C. Drinks taken only with meals give her bladder a rest in between"),
    both("    D. Fewer drinks make her urine stronger, which irritates the bladder"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// B: in an older resident too little fluid often shows first as new confusion and a fast pulse, as the blood volume falls; the blood pressure drops rather than rises and the temperature tends to rise, so each pair that holds a rise in pressure or a low temperature (A, C, D) is wrong.
constexpr auto question90 = question(90, "B", {
    shown(answerAToDBlankDashHeading),
    shown(" 90.Which two findings are both signs that an older resident is dehydrated?"),
    printed(" 90.Which two findings together point to dehydration in an older resident?"),
    both("     A. New confusion and a rise in blood pressure"),
    both("     B. New confusion and a pulse faster than usual"),
    both("     C. A pulse faster than usual and a low body temperature"),
    both("     D. A rise in blood pressure and a low body temperature"),
    shown(" PLEASE choose A,B,C,D -THEN HIT THE <ENTER> KEY"),
    keyLine(chooseAToDDashKey),
});

// A: a trochanter roll lies along the outer side of the thigh from hip to knee, so the hip cannot roll outward; a roll under the small of the back (B) or the neck (D) supports the spine, and a pillow between the knees (C) belongs to side-lying.
constexpr auto question91 = question(91, "A", {
    shown(answerAToDBlankDashHeading),
    both(" 91.A resident lies on her back. The nurse asks the aide for a trochanter roll,"),
    both("     which the aide places:"),
    both(""),
    both("   A. Along the outer side of each thigh, from her hip down to her knee"),
    both("   B. Across the small of her back, just above her hips, to fill the hollow"),
    both("   C. Lengthwise between her knees, so that her legs do not press together"),
    both("   D. Crosswise under the back of her neck, so that her head stays in line"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// B: yes-or-no questions let a resident with aphasia answer without having to find words; finishing her sentences (A) takes the chance to speak away, and open questions (C) ask for the very words she cannot find, which frustrates her.
constexpr auto question92 = question(92, "B", {
    shown(chooseAToCThenTypeHeading),
    both(" 92. A resident with aphasia has trouble finding words. The aide should:"),
    both("    A. Finish her sentences for her so that she is spared the effort"),
    both("    B. Ask yes-or-no questions so that she can answer with a nod"),
    both("    C. Ask open questions so that she gets practice in finding words"),
    shown(chooseAToCCommaDashPrompt),
    blankAfterAnswer(),
    keyLine(chooseAToCCommaDashKey),
});

// True: a resident with active tuberculosis who must leave the room wears a surgical mask, which catches the germs he breathes out; the N95 respirator is for staff, and it is not fitted to or worn by the resident.
constexpr auto question93 = question(93, "T", {
    shown(" TRUE OR FALSE ?"),
    both(" 93.A resident with active"),
    both("    tuberculosis who must leave"),
    both("    the room wears a surgical"),
    both("    mask, not an N95 respirator."),
    shown(" TRUE OR FALSE"),
    keyLine(" TRUE OR FALSE-ANSWER="),
});

// True: a clear liquid diet is of liquids that leave little residue, and plain coffee or tea without milk or cream is one of them, however dark; milk and juices with pulp are not.
constexpr auto question94 = question(94, "T", {
    shown("               TRUE OR FALSE ?"),
    both(" 94.Black coffee is one of the drinks that a resident on a clear liquid diet"),
    both("    is allowed to have."),
    shown(),
    shown(),
    shown(),
    shown(" PLEASE TYPE T OR F -TYPE THE LETTER then HIT the <enter> key."),
    keyLine(typeTOrFDashKey),
    printed(),
    printed(),
    printed(),
});

// B: a wandering resident is kept safe by going along and redirecting him to an activity; a resident with dementia cannot hold on to reasons, however gently explained, and soon tries again.
constexpr auto question95 = question(95, "B", {
    shown("           PLEASE CHOOSE A OR B"),
    shown(),
    both(" 95.A resident with dementia who wanders keeps trying to leave by the exit"),
    both("    door. What should the aide do?"),
    both("   A. Explain gently that it is not safe for him to go out alone"),
    both("   B. Walk along with him and steer him toward an activity"),
    shown(),
    shown("   PLEASE SELECT A OR B -HIT THE <ENTER KEY>"),
    shown(),
    keyLine("   PLEASE SELECT A OR B - ANSWER="),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// True: a healthy stoma is the bowel's own lining, moist and pink to red like the inside of the mouth; one that turns pale, dusky purple, black or dry is reported to the nurse.
constexpr auto question96 = question(96, "T", {
    shown(),
    both(" 96. TRUE OR FALSE ?"),
    both("    The stoma of a resident's colostomy is healthy when it looks moist and red."),
    both(""),
    shown(),
    shown("  PLEASE TYPE T OR F     - THEN HIT THE <ENTER> KEY"),
    shown(),
    shown(),
    keyLine(typeTOrFBlankDashKey),
});

// C: the body lies on its back with the head and shoulders raised on a pillow, which keeps blood from settling in the face and darkening it before the family sees her; flat with no pillow (A) lets it settle, a pillow under the knees (B) does nothing for the face, and the body is not set on its side (D).
constexpr auto question97 = question(97, "C", {
    shown(answerAToDWideHeading),
    shown(" 97.A resident has died, and her family is on the way. How is her body placed?"),
    printed("97.A resident has died and her family is coming. How is her body placed?"),
    both("     A. Lying flat on her back, with her pillow taken out from under her head"),
    both("     B. On her back, with her pillow moved down to rest under her knees"),
    both("     C. On her back, her head and shoulders raised on her pillow, arms at sides"),
    both("     D. Turned onto her side with her knees bent, as if she were asleep"),
    shown("  PLEASE choose A,B,C,D - THEN HIT <ENTER > KEY"),
    blankAfterAnswer(),
    keyLine("  PLEASE choose A,B,C,D - ANSWER="),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// True: hospice takes a resident whose doctor judges that, if the illness runs its usual course, he has six months or less to live; it is not kept for the last days, and it goes on past six months if he lives longer.
constexpr auto question98 = question(98, "T", {
    shown("            TRUE OR FALSE ?"),
    both(" 98.TRUE OR FALSE ?"),
    shown("    Hospice is for a resident whose doctor expects six months or less of life."),
    printed("    Hospice takes a resident whose doctor expects six months or less of life."),
    shown(typeTOrFPrompt),
    keyLine(typeTOrFBlankDashKey),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// False: a fall cannot be stopped; the aide eases the resident to the floor, protecting the head, rather than straining to hold the resident up.
constexpr auto question99 = question(99, "F", {
    shown(trueOrFalseBlankQuestionMark),
    both(" 99. When a resident starts to fall, the aide should try to hold him upright."),
    both(""),
    both(typeTOrFPrompt),
    keyLine("   Please type T or F -ANSWER="),
});

// True: a routine urine specimen is clean, not sterile, so the resident may void into a clean bedpan, urinal or specimen pan and the aide pours it into the cup.
constexpr auto question100 = question(100, "T", {
    shown(trueOrFalseBlankQuestionMark),
    both("100. For a routine urine specimen, the resident may void into a clean bedpan;"),
    both("     the aide then pours the urine into the specimen cup."),
    shown(typeTOrFPrompt),
    keyLine(typeTOrFBlankDashKey),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// The twenty questions in asking order.
constexpr quiz::QuestionItem questions[] = {
    question81,  question82,  question83,  question84,  question85,
    question86,  question87,  question88,  question89,  question90,
    question91,  question92,  question93,  question94,  question95,
    question96,  question97,  question98,  question99,  question100,
};

// The fixed screens of the program, in the order they come.
constexpr auto openingSteps = steps(blank(), colours(redOnCyan), clear(), blank());
constexpr auto passSteps = steps(clear(), blank());
constexpr auto greetingSteps = steps(blanks<2>(), dateLine(), timeLine());

constexpr quiz::SectionBank theBank{
    .firstNumber = 81,
    .lastNumber = 100,
    .openingSteps = openingSteps,
    .passSteps = passSteps,
    .startLines = {pressEnterToTake, " Please press  X  if you want to EXIT this PROGRAM"},
    .otherEntryRule = quiz::OtherEntryRule::AskAgain,
    .greetingSteps = greetingSteps,
    .nameQuestion = nameQuestion,
    .nameReply = nameReply,
    .continueLine = continueLine,
    .introSteps = introductionOfThreeToFive,
    .questions = questions,
    .gotText = got,
    .rightText = correctAnswersAnd,
    .wrongText = wrongAnswers,
    .printerReminder = printerReminder,
    .blanksBeforeVerdict = 4,
    .failText = failedTimeForReviewCapitals,
    .passText = "   CONGRATULATION you have PASS this TEST,THANK YOU for your time",
    .blanksAfterVerdict = 0,
    .copyQuestionLines = {"WOULD YOU LIKE A COPY OF THIS TEST yes or no?", "PLEASE TYPE  Y  OR  N"},
    .missedHeading = missedHeading,
    .copyGotText = got,
    .copyCorrectText = correctAnswersAnd,
    .copyWrongText = wrongAnswers,
    .screenBlanksBeforeMissedList = 0,
    .screenBlanksAfterMissedList = 1,
};

}  // namespace

const quiz::SectionBank& bank() { return theBank; }

}  // namespace aidexam5
