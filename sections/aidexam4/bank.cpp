#include "bank.h"

#include "aide_series.h"
#include "bank_text.h"

namespace aidexam4 {

namespace {

using namespace quiz::bank;
using namespace aide_series;

// Prompts that several questions share.
constexpr std::string_view chooseAToDBlankDashPrompt =
    " PLEASE choose A,B,C,D -TYPE THE LETTER then HIT the <enter> key.";

// True: the long-term care ombudsman, set up by law in every state and independent of the home, looks into residents' complaints about their care.
constexpr auto question61 = question(61, "T", {
    shown("                   TRUE OR FALSE?"),
    shown("61.The person from outside the home who looks into residents' complaints about"),
    printed("61.Someone from outside the home who looks into residents' complaints about"),
    both("   their care is called the long-term care ombudsman."),
    shown(trueOrFalsePrompt),
    keyLine(trueOrFalseBlankDashKey),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// False: the lower edge of the cuff lies about an inch above the bend of the elbow, which leaves room for the stethoscope over the artery.
constexpr auto question62 = question(62, "F", {
    shown("                TRUE OR FALSE?"),
    both("62.When taking a blood pressure, the aide wraps the cuff so that its lower edge"),
    both("   lies on the crease at the bend of the elbow."),
    shown(trueOrFalsePrompt),
    keyLine(trueOrFalseBlankDashKey),
});

// False: face down is prone; supine is lying flat on the back.
constexpr auto question63 = question(63, "F", {
    shown("                   TRUE OR FALSE"),
    both("63. A resident lying face down on the abdomen is in the supine position."),
    both(""),
    shown(trueOrFalsePrompt),
    keyLine(trueOrFalseBlankDashKey),
});

// A: a choking resident who can speak and breathe still moves air, and his own cough clears best, so the aide urges it on; thrusts and back slaps are for a blocked airway, and water can be breathed in.
constexpr auto question64 = question(64, "A", {
    shown(" Multiple choice question,choose answer A,B,C,D  TYPE THE LETTER"),
    both("64.A resident choking on food can still speak and breathe. The aide should:"),
    both("      A. Keep him sitting up and urge him to go on coughing"),
    both("      B. Stand behind him and give quick thrusts under his ribs"),
    both("      C. Bend him forward and slap his back each time he coughs"),
    both("      D. Sit beside him and offer sips of water between coughs"),
    both(""),
    shown(" PLEASE choose A,B,C,D - TYPE THE LETTER then HIT the <enter> key."),
    printed(),
    keyLine(chooseAToDBlankDashKey),
});

// C: the extinguisher is aimed at the base of the fire, where the fuel burns; spray at the tops or the middle of the flames passes through them and leaves the fuel burning.
constexpr auto question65 = question(65, "C", {
    shown(" Multiple choice question,choose answer A,B,C  TYPE THE LETTER"),
    both("65.When using a portable fire extinguisher, where does the aide aim the nozzle?"),
    both("       A. At the tops of the flames"),
    both("       B. At the middle of the flames"),
    both("       C. At the base of the flames"),
    both(""),
    shown(chooseAToCDashBlankPrompt),
    keyLine(chooseAToCDashKey),
});

// C: bent knees let the leg muscles lift, a load held close spares the back, and turning with the feet avoids a twist; bending at the waist (A, B) loads the back, twisting (B) strains it more.
constexpr auto question66 = question(66, "C", {
    shown(answerAToCBlankDashHeading),
    both("66 .The aide lifts a box off the floor to set it on a shelf at her side. She:"),
    both("      A. Bends at the waist, holds it close, then turns by moving her feet"),
    both("      B. Bends at the waist, holds it close, then twists her upper body"),
    shown("      C. Bends her knees, holds it close, then turns by moving her feet"),
    printed("      C. Bends at the knees, keeps it close, then turns with her feet"),
    shown(chooseAToCDashBlankPrompt),
    keyLine(chooseAToCDashKey),
});

// D: shoes that fit and close over the heel stay on the foot; a size too large (A, C) or backless (B, C), even non-skid footwear slips on the foot and trips the resident.
constexpr auto question67 = question(67, "D", {
    shown(answerAToDBlankDashHeading),
    both("67. Which footwear should a resident wear to walk in the hallway?"),
    both("    A. Non-skid shoes a size larger, to leave room for swelling"),
    both("    B. Well-fitting non-skid clogs that slip on with no backs"),
    both("    C. Non-skid clogs a size larger, that slip on with no backs"),
    both("    D. Well-fitting non-skid shoes that close over the heels"),
    shown(chooseAToDBlankDashPrompt),
    blankAfterAnswer(),
    keyLine(chooseAToDBlankDashKey),
    screenBlankInCopy(),
});

// B: glasses are kept in their case in the bedside drawer; left out on the table they are knocked off and broken, loose in the drawer they are scratched.
constexpr auto question68 = question(68, "B", {
    shown(answerAToCBlankDashHeading),
    both("68.At bedtime a resident takes off her eyeglasses. Where does the aide put them?"),
    both("       A. Folded, lenses up, on the overbed table"),
    both("       B. In their case, in the drawer of the bedside stand"),
    both("       C. Folded and loose in the drawer of the bedside stand"),
    both(""),
    shown(" PLEASE choose A,B,C -TYPE THE LETTER then HIT the <enter> key."),
    keyLine(chooseAToCBlankDashKey),
});

// D: drying comes next, between the toes too, since moisture there softens the skin and invites fungus; lotion waits until the feet are dry (C is right, but too soon) and never goes between the toes.
constexpr auto question69 = question(69, "D", {
    shown(answerAToDBlankDashHeading),
    both("69.After washing and rinsing a resident's feet, what should the aide do next?"),
    both("       A. Rub lotion over the whole foot, between the toes too"),
    both("       B. Pat the whole foot dry, but leave the toes to air-dry"),
    both("       C. Rub lotion over the whole foot, but not between the toes"),
    shown("       D. Pat the whole foot dry, and between the toes too"),
    printed("       D. Gently dry the whole foot, and between the toes too"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// C: a daily weight is taken at the same time and on the same scale, before breakfast, after voiding, in the gown alone; a meal (A, D), a full bladder and a robe and slippers (A, B) add weight that is not his.
constexpr auto question70 = question(70, "C", {
    shown(answerAToDBlankDashHeading),
    both(" 70.A resident is weighed every morning on the same scale. The aide weighs him:"),
    both("     A. After breakfast, in his gown, robe and slippers"),
    both("     B. Before breakfast, in his gown, robe and slippers"),
    both("     C. Before breakfast, once he has voided, in his gown"),
    both("     D. After breakfast, once he has voided, in his gown"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// C: the tubing is cleaned from the meatus outward, away from the body, so germs are carried away from the urethra, never toward it.
constexpr auto question71 = question(71, "C", {
    shown(answerAToDBlankDashHeading),
    both(" 71. In catheter care, in which direction does the aide clean the tubing?"),
    both(""),
    both(""),
    shown("             A. Toward the body, ending at the meatus"),
    printed("             A. From a few inches down the tube, up to the meatus"),
    both("             B. Back and forth along the first few inches"),
    both("             C. Away from the body, starting at the meatus"),
    both("             D. In small circles, moving up toward the meatus"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// C: the hours of a clock tell a blind resident exactly where each food lies, so he feeds himself; names from left to right leave him searching, and feeding him (B) takes away what he can do himself.
constexpr auto question72 = question(72, "C", {
    shown(chooseAToCThenTypeHeading),
    both(" 72. A resident who is blind is served his meal tray. The aide should:"),
    both("          A. Tell him the name of each food, going from left to right"),
    both("          B. Feed him, telling him the name of each food before each bite"),
    both("          C. Tell him where each food is, using the hours of a clock face"),
    shown(chooseAToCCommaDashPrompt),
    blankAfterAnswer(),
    keyLine(chooseAToCCommaDashKey),
});

// C: coughing at nearly every bite signals a swallowing problem and aspiration, so the meal stops until the nurse has checked his swallowing; telling the nurse while going on with smaller bites (A) or going on with sips of thin water (B) risks more aspiration.
constexpr auto question73 = question(73, "C", {
    shown(chooseAToCThenTypeHeading),
    both(" 73. A resident coughs after almost every bite during a meal. The aide should:"),
    both("        A. Tell the nurse right away and go on with smaller bites"),
    both("        B. Go on feeding him, with sips of water between bites"),
    both("        C. Stop the meal and have the nurse check his swallowing"),
    shown(chooseAToCCommaDashPrompt),
    keyLine(chooseAToCCommaDashKey),
});

// D: full-length rails raised all night keep a resident who wants to get up in bed, and he cannot lower them, so they are a restraint; a belt he opens himself (A) restrains no one, a half rail he grips (B) and a low bed with mats (C) help him.
constexpr auto question74 = question(74, "D", {
    shown(" PLEASE SELECT A,B,C,D"),
    both(" 74.Which of these is a restraint for a resident who wants to get up?"),
    both("           A. A lap belt he unbuckles himself, worn in his wheelchair all day"),
    both("           B. A half-length rail at the head of the bed, which he grips to turn"),
    both("           C. A bed set at its lowest height, with mats on both sides of it"),
    both("           D. A full-length rail on each side, kept raised the whole night"),
    both(""),
    shown(chooseAToDBlankDashPrompt),
    printed(),
    keyLine(chooseAToDBlankDashKey),
});

// True: a resident with dementia who cannot say he hurts often shows pain by new behavior, such as hitting out, yelling or pacing, so the aide reports it as possible pain instead of putting it down to the dementia.
constexpr auto question75 = question(75, "T", {
    shown("  PLEASE SELECT TRUE OR FALSE ?"),
    shown("    which includes the correct answer's."),
    both("75.New hitting out or yelling in a resident with dementia can be a sign of pain."),
    both(""),
    shown(),
    shown("   PLEASE TYPE T OR F  -HIT THE <ENTER KEY>"),
    shown(),
    keyLine("   PLEASE TYPE T OR F  -ANSWER="),
});

// B: doing as much as possible for himself keeps a resident's skills and dignity, so the aide gives him time and helps only with what he cannot do; taking over the whole shirt when he is upset (A), after a minute (C) or before he tries (D) takes the task away.
constexpr auto question76 = question(76, "B", {
    shown(answerAToDWideHeading),
    both(" 76. After a stroke, a resident struggles to button his shirt. The aide should:"),
    both("            A. Give him time, and do the whole shirt for him if he gets upset"),
    both("            B. Give him time, and help with any button he cannot manage"),
    both("            C. Let him try for a minute, then button the rest for him"),
    both("            D. Do the hard top buttons, then give him time for the rest"),
    shown("  PLEASE choose A,B,C,D  - THEN HIT THE <ENTER> KEY"),
    keyLine("  PLEASE choose A,B,C,D  - ANSWER="),
});

// C: a resident who cannot see needs a knock and to hear who is there before anyone comes near; a touch before a word (A, D) startles, and a greeting without a name (B, D) leaves him guessing who came in.
constexpr auto question77 = question(77, "C", {
    shown(answerAToDWideHeading),
    both(" 77.When going into the room of a resident who is blind, the aide should:"),
    both("            A. Walk up, lightly touch an arm, then say who she is"),
    both("            B. Knock, walk up to the bedside, then say good morning"),
    both("            C. Knock, say who she is, then walk up to the bedside"),
    both("            D. Walk up, lightly touch an arm, then say good morning"),
    shown("  PLEASE choose A,B,C,D - THEN HIT <ENTER > KEY"),
    blankAfterAnswer(),
    keyLine("  PLEASE choose A,B,C,D -ANSWER="),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// False: water ruins a hearing aid; it is wiped with a soft dry cloth, turned off and its battery door opened when it is out of the ear.
constexpr auto question78 = question(78, "F", {
    shown(trueOrFalseBlankQuestionMark),
    both(" 78.A resident's hearing aid is cleaned by rinsing it under warm running water."),
    both(""),
    shown(typeTOrFPrompt),
    keyLine(typeTOrFDashKey),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// False: the first urine is discarded and the time noted; every later voiding is kept, up to and including the last one at the end of the 24 hours.
constexpr auto question79 = question(79, "F", {
    shown(trueOrFalseBlankQuestionMark),
    both(" 79. At the start of a 24-hour urine collection, the first urine passed is kept"),
    both("      in the container as the first part of the specimen."),
    shown(typeTOrFPrompt),
    printed(),
    keyLine("   Please type T or F -ANSWER="),
});

// False: in dementia, confusion and restlessness most often grow in the late afternoon and evening (sundowning), not in the early morning.
constexpr auto question80 = question(80, "F", {
    shown(trueOrFalseBlankQuestionMark),
    both(" 80. In dementia, confusion and restlessness most often grow worst in the early"),
    both("     morning, soon after the resident wakes."),
    shown(typeTOrFPrompt),
    keyLine(typeTOrFDashKey),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// The twenty questions in asking order.
constexpr quiz::QuestionItem questions[] = {
    question61, question62, question63, question64, question65,
    question66, question67, question68, question69, question70,
    question71, question72, question73, question74, question75,
    question76, question77, question78, question79, question80,
};

// The fixed screens of the program, in the order they come.
constexpr auto openingSteps = steps(blank(), colours(redOnCyan), clear(), blank());
constexpr auto passSteps = steps(clear(), blank());
constexpr auto greetingSteps = steps(dateLine(), timeLine());

constexpr quiz::SectionBank theBank{
    .firstNumber = 61,
    .lastNumber = 80,
    .openingSteps = openingSteps,
    .passSteps = passSteps,
    .startLines = {pressEnterToTake, pressXToExit},
    .otherEntryRule = quiz::OtherEntryRule::AskAgain,
    .greetingSteps = greetingSteps,
    .nameQuestion = nameQuestion,
    .nameReply = nameReply,
    .continueLine = "Press the ENTER key to continue",
    .introSteps = introductionOfThreeToFive,
    .questions = questions,
    .gotText = got,
    .rightText = correctAnswersAnd,
    .wrongText = wrongAnswers,
    .printerReminder = printerReminder,
    .blanksBeforeVerdict = 4,
    .failText = failedTimeForReviewCapitals,
    .passText = "CONGRATULATION you have PASS this TEST,you should try the next TEST             SERIES.",
    .blanksAfterVerdict = 0,
    .copyQuestionLines = {"Would you like a COPY of this TEST Yes or No ?", typeYOrN},
    .missedHeading = missedHeading,
    .copyGotText = got,
    .copyCorrectText = correctAnswersAnd,
    .copyWrongText = wrongAnswers,
    .screenBlanksBeforeMissedList = 2,
    .screenBlanksAfterMissedList = 1,
};

}  // namespace

const quiz::SectionBank& bank() { return theBank; }

}  // namespace aidexam4
