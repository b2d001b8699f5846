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

// A: a choking resident who can speak and breathe still moves air, and his own cough clears best, so the aide stays and urges it on; thrusts are for a blocked airway, leaving him (C) leaves no one to act if the block becomes complete, and water can be breathed in.
constexpr auto question64 = question(64, "A", {
    shown(" Multiple choice question,choose answer A,B,C,D  TYPE THE LETTER"),
    both("64.A resident choking on food can still speak and breathe. The aide should:"),
    both("      A. Keep him sitting up and urge him to go on coughing"),
    both("      B. Stand behind him and give quick thrusts under his ribs"),
    both("      C. Let him go on coughing while she hurries out to bring back the nurse"),
    both("      D. Sit beside him and offer sips of water between coughs"),
    both(""),
    shown(" PLEASE choose A,B,C,D - TYPE THE LETTER then HIT the <enter> key."),
    printed(),
    keyLine(chooseAToDBlankDashKey),
});

// C: the extinguisher is aimed at the base of the fire, where the fuel burns; spray at the hottest tops or the middle of the flames passes through them and leaves the fuel burning.
constexpr auto question65 = question(65, "C", {
    shown(" Multiple choice question,choose answer A,B,C  TYPE THE LETTER"),
    both("65.When using a portable fire extinguisher, where does the aide aim the nozzle?"),
    both("       A. At the tops of the flames, where they burn hottest"),
    both("       B. At the middle of the flames, to reach the most fire"),
    both("       C. At the base of the flames, where the fuel is burning"),
    both(""),
    shown(chooseAToCDashBlankPrompt),
    keyLine(chooseAToCDashKey),
});

// C: bent knees let the leg muscles lift, a load held close spares the back, and turning with the feet avoids a twist; a load held away from the body (A, B) loads the back even with bent knees, and twisting (A) strains it more.
constexpr auto question66 = question(66, "C", {
    shown(answerAToCBlankDashHeading),
    both("66 .The aide lifts a box off the floor to set it on a shelf at her side. She:"),
    both("      A. Bends her knees, holds it away from her, then twists to the shelf"),
    both("      B. Bends her knees, holds it away from her, then turns by moving her feet"),
    shown("      C. Bends her knees, holds it close, then turns by moving her feet"),
    printed("      C. Bends at the knees, keeps it close, then turns with her feet"),
    shown(chooseAToCDashBlankPrompt),
    keyLine(chooseAToCDashKey),
});

// D: shoes that fit and fasten over the heel stay on the foot; slippers open at the heel (A, B) or anything a size too large (B, C), even non-skid, slip on the foot and trip the resident.
constexpr auto question67 = question(67, "D", {
    shown(answerAToDBlankDashHeading),
    both("67. Which footwear should a resident wear to walk in the hallway?"),
    both("    A. Well-fitting non-skid slippers that slip on easily, open at the heel"),
    both("    B. Roomy non-skid slippers a size larger, open at the heel"),
    both("    C. Roomy non-skid shoes a size larger that fasten securely over the heels"),
    both("    D. Well-fitting non-skid shoes that fasten securely over the heels"),
    shown(chooseAToDBlankDashPrompt),
    blankAfterAnswer(),
    keyLine(chooseAToDBlankDashKey),
    screenBlankInCopy(),
});

// B: lenses are rinsed in lukewarm water and dried with a soft cloth; a paper towel (A, C) has wood fibres that scratch them, and hot water (A) can ruin the lens coatings and warp the frame.
constexpr auto question68 = question(68, "B", {
    shown(answerAToCBlankDashHeading),
    both("68.A resident asks the aide to clean her eyeglasses. How does the aide do it?"),
    both("       A. Rinse them in hot water to cut the grease, then dry with a paper towel"),
    both("       B. Rinse the lenses in lukewarm water, then dry them with a soft cloth"),
    both("       C. Rinse the lenses in lukewarm water, then dry them with a paper towel"),
    both(""),
    shown(" PLEASE choose A,B,C -TYPE THE LETTER then HIT the <enter> key."),
    keyLine(chooseAToCBlankDashKey),
});

// D: the foot is patted dry next, between the toes too, since moisture there softens the skin and invites fungus; toes left to air-dry (B, C) stay damp, and brisk rubbing (A, C) tears thin, fragile skin.
constexpr auto question69 = question(69, "D", {
    shown(answerAToDBlankDashHeading),
    both("69.After washing and rinsing a resident's feet, what should the aide do next?"),
    both("       A. Rub the whole foot briskly with a towel, and between the toes too"),
    both("       B. Pat the whole foot dry, but leave the toes to air-dry"),
    both("       C. Rub the whole foot briskly with a towel, but let the toes air-dry"),
    shown("       D. Pat the whole foot dry with a towel, and between the toes too"),
    printed("       D. Gently dry the whole foot, and between the toes too"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// C: a daily weight is taken at the same time and on the same scale, before breakfast, after voiding, in the gown alone; a meal (A, D), a full bladder (B, D) and a robe and slippers (B, D) add weight that is not his.
constexpr auto question70 = question(70, "C", {
    shown(answerAToDBlankDashHeading),
    both(" 70.A resident is weighed every morning on the same scale. The aide weighs him:"),
    both("     A. After breakfast, once he has voided, in his gown"),
    both("     B. Before breakfast, before he has voided, in his gown, robe and slippers"),
    both("     C. Before breakfast, once he has voided, in his gown"),
    both("     D. After breakfast, before he has voided, in his gown, robe and slippers"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// C: the tubing is cleaned from the meatus outward, away from the body, so germs are carried away from the urethra, never toward it (B) or back and forth (D); starting further down (A) leaves the part nearest the meatus uncleaned.
constexpr auto question71 = question(71, "C", {
    shown(answerAToDBlankDashHeading),
    both(" 71. In catheter care, how does the aide clean the tubing?"),
    both(""),
    both(""),
    shown("             A. Away from the body, starting four inches down the tubing"),
    printed("             A. From four inches down the tube, away from the body"),
    both("             B. Toward the body, from four inches down up to the meatus"),
    both("             C. Away from the body, starting at the meatus and working down"),
    both("             D. Back and forth along the first few inches of the tubing"),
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

// True: a resident with dementia who cannot say he hurts often shows pain by behavior, such as hitting out during care, so he is checked for pain instead of the behavior being put down to the dementia.
constexpr auto question75 = question(75, "T", {
    shown("  PLEASE SELECT TRUE OR FALSE ?"),
    shown("    which includes the correct answer's."),
    both("75.A resident with dementia who hits out during care is checked for pain."),
    both(""),
    shown(),
    shown("   PLEASE TYPE T OR F  -HIT THE <ENTER KEY>"),
    shown(),
    keyLine("   PLEASE TYPE T OR F  -ANSWER="),
});

// B: doing as much as possible for himself keeps a resident's skills and dignity, so the aide gives him time and helps only with what he cannot do; leaving him to struggle alone (A) ignores what he cannot do, and doing the buttons for him (C) or some before he tries (D) takes the task away.
constexpr auto question76 = question(76, "B", {
    shown(answerAToDWideHeading),
    both(" 76. After a stroke, a resident struggles to button his shirt. The aide should:"),
    both("            A. Give him time, and let him finish alone, so he keeps his skills"),
    both("            B. Give him time, and help with any button he cannot manage"),
    both("            C. Button the shirt for him, then let him put on his shoes alone"),
    both("            D. Do the hard top buttons, then give him time for the rest"),
    shown("  PLEASE choose A,B,C,D  - THEN HIT THE <ENTER> KEY"),
    keyLine("  PLEASE choose A,B,C,D  - ANSWER="),
});

// C: a resident who cannot see needs a knock and to hear who is there before anyone comes near; walking up before the name (B) or touching first (D) startles, and no knock (A, D) gives him no warning that someone is at his door.
constexpr auto question77 = question(77, "C", {
    shown(answerAToDWideHeading),
    both(" 77.When going into the room of a resident who is blind, the aide should:"),
    both("            A. Say who she is from the doorway, then walk up to the bedside"),
    both("            B. Knock, walk up to the bedside, then say who she is"),
    both("            C. Knock, say who she is, then walk up to the bedside"),
    both("            D. Walk up to the bedside, lightly touch an arm, then say who she is"),
    shown("  PLEASE choose A,B,C,D - THEN HIT <ENTER > KEY"),
    blankAfterAnswer(),
    keyLine("  PLEASE choose A,B,C,D -ANSWER="),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// False: the battery door is opened at night (or the battery taken out), which turns the aid off and lets moisture dry; shut, it keeps draining the battery.
constexpr auto question78 = question(78, "F", {
    shown(trueOrFalseBlankQuestionMark),
    both(" 78.The battery door of a hearing aid is kept shut at night to save the battery."),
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
