#include "bank.h"

#include "aide_series.h"
#include "bank_text.h"

namespace aidexam3 {

namespace {

using namespace quiz::bank;
using namespace aide_series;

// Texts that several questions share.
constexpr std::string_view chooseAToCDashPrompt =
    " PLEASE choose A,B,C-TYPE THE LETTER then HIT the <enter> key.";

// True: oil-based products such as petroleum jelly burn readily in oxygen-rich air, so dry lips get a water-based balm instead.
constexpr auto question41 = question(41, "T", {
    shown("                   TRUE OR FALSE?"),
    both("41.Dry lips of a resident on oxygen get a water-based balm, not petroleum jelly."),
    both(""),
    shown(trueOrFalsePrompt),
    keyLine(trueOrFalseBlankDashKey),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// True: the first glove, pulled off inside out, is balled in the still-gloved hand, and the second is peeled off over it from the inside, so the soiled outsides touch only each other.
constexpr auto question42 = question(42, "T", {
    shown("                TRUE OR FALSE?"),
    both("42.When taking off gloves, the aide holds the first glove, once off, in the"),
    both("   hand that is still gloved."),
    shown(trueOrFalsePrompt),
    keyLine(trueOrFalseBlankDashKey),
});

// True: neglect is failing to give the care a resident needs, so leaving a resident unturned for a shift when the plan calls for turning every two hours is a form of neglect.
constexpr auto question43 = question(43, "T", {
    shown("                   TRUE OR FALSE"),
    both("43. Leaving a resident on a two-hour turning plan unturned for a whole shift"),
    both("    is a form of neglect."),
    shown(trueOrFalsePrompt),
    keyLine(trueOrFalseBlankDashKey),
});

// A: in the standard sequence gloves, the most soiled item, come off first, then eye protection, gown and mask, with hand hygiene at the end.
constexpr auto question44 = question(44, "A", {
    shown(" Multiple choice question,choose answer A,B,C,D  TYPE THE LETTER"),
    both("44.In the standard order for taking off protective equipment, what goes first?"),
    both("      A. Gloves"),
    both("      B. Goggles or face shield"),
    both("      C. Gown"),
    both("      D. Mask or respirator"),
    shown(),
    shown(" PLEASE choose A,B,C,D - TYPE THE LETTER then HIT the <enter> key."),
    keyLine(chooseAToDBlankDashKey),
    printed(),
});

// B: supported with the upper arm at heart level gives the true reading; an arm below the heart (A) reads falsely high and one raised above it (C) falsely low.
constexpr auto question45 = question(45, "B", {
    shown(" Multiple choice question,choose answer A,B,C  TYPE THE LETTER"),
    both("45.Where should the resident's arm be while the aide measures blood pressure?"),
    both("       A. Resting on a pillow in the lap, a little below the level of the heart"),
    both("       B. Resting on a table, palm up, the upper arm at the level of the heart"),
    both("       C. Raised on two pillows, palm up, a little above the level of the heart"),
    both(""),
    shown(chooseAToCDashBlankPrompt),
    keyLine(chooseAToCDashKey),
});

// C: the radial artery runs along the thumb side of the inner wrist; the middle of the wrist holds tendons and the little-finger side the smaller ulnar artery.
constexpr auto question46 = question(46, "C", {
    shown(answerAToCBlankDashHeading),
    both("46 The aide feels for a resident's radial pulse at which spot?"),
    both("      A. The inner wrist, in line with the middle finger"),
    both("      B. The inner wrist, in line with the little finger"),
    both("      C. The inner wrist, in line with the thumb"),
    shown(chooseAToCDashBlankPrompt),
    keyLine(chooseAToCDashKey),
});

// D: the armpit is outside the body and reads lowest; the rectal site reads highest.
constexpr auto question47 = question(47, "D", {
    shown(" Multiple choice question,choose answer A,B,C,D-TYPE THE LETTER"),
    both("47. Which temperature site usually gives the lowest reading?"),
    both("    A. Rectal"),
    both("    B. Oral (under the tongue)"),
    both("    C. Tympanic (ear)"),
    both("    D. Axillary (underarm)"),
    shown(" PLEASE choose A,B,C,D -TYPE THE LETTER then HIT the <enter> key."),
    blankAfterAnswer(),
    keyLine(chooseAToDBlankDashKey),
    screenBlankInCopy(),
});

// C: the fracture pan is low and flat at one end, so it slides under a resident who cannot raise the hips; a regular bedpan needs the hips lifted, a commode getting up.
constexpr auto question48 = question(48, "C", {
    shown(answerAToCBlankDashHeading),
    both("48.To toilet a resident on bed rest who cannot raise the hips, the aide brings:"),
    both("       A. A regular bedpan"),
    both("       B. A bedside commode with its pan"),
    both("       C. A fracture pan"),
    both(""),
    shown(" PLEASE choose A,B,C -TYPE THE LETTER then HIT the <enter> key."),
    keyLine(chooseAToCBlankDashKey),
});

// C: clean first, then catch the midstream once the first urine has flushed germs away into the toilet; urine poured from a bedpan is not a clean catch, and cleaning after is too late.
constexpr auto question49 = question(49, "C", {
    shown(answerAToCBlankDashHeading),
    both("49.How does the aide help a resident collect a clean-catch urine specimen?"),
    both("     A. Catch the first urine in a clean bedpan, pour some in the cup, then wash"),
    both("     B. Clean the area, catch all urine in a bedpan, then pour some in the cup"),
    both("     C. Clean the area, let the first urine go into the toilet, then catch some"),
    both("        in the cup"),
    shown(chooseAToCDashPrompt),
    keyLine(chooseAToCDashKey),
});

// B: Sims' position is on the left side with the upper knee bent toward the chest; on the back with the head raised is Fowler's.
constexpr auto question50 = question(50, "B", {
    shown(answerAToCBlankDashHeading),
    both(" 50.A resident is placed in the Sims' position before an enema. How is the"),
    both("     resident lying?"),
    both("     A. On the back, with the head of the bed raised to about 45 degrees"),
    both("     B. On the left side, with the upper knee drawn up toward the chest"),
    both("     C. Face down on the abdomen, with the head turned toward one side"),
    shown(chooseAToCDashPrompt),
    keyLine(chooseAToCBlankDashKey),
});

// C: a standard walker goes first, lifted and set down a short step ahead, then the resident steps into it; stepping before or while it moves gives no support.
constexpr auto question51 = question(51, "C", {
    shown(answerAToDBlankDashHeading),
    both(" 51. A resident walks with a standard walker. What does the resident do first?"),
    both(""),
    both(""),
    both("             A. Lean on the walker, then step with the weaker leg"),
    both("             B. Lean on the walker, then step with the stronger leg"),
    both("             C. Lift the walker and set it down a short step ahead"),
    both("             D. Push the walker ahead while taking the first step"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// C: a drooping face and slurred speech are stroke signs, and treatment depends on the time they began, so the call light goes on at once and the time is written down; lying her down first (A) or vital signs first (B) lose time before the nurse comes.
constexpr auto question52 = question(52, "C", {
    shown(" Multiple choice question choose A,B,C-Then TYPE the letter"),
    both(" 52. A resident's face suddenly droops and speech is slurred. The aide should:"),
    both("          A. Help her lie down to rest, note the time, then use the call light"),
    both("          B. Take the pulse and blood pressure at once, then use the call light"),
    both("          C. Use the call light at once, and write down the time that the signs"),
    both("             began"),
    both("   PLEASE CHOOSE A,B,C- TYPE THE LETTER then Hit the <enter> key"),
    keyLine(" PLEASE CHOOSE A,B,C-ANSWER="),
});

// C: a resident who can help only a little is slid up on a friction-reducing sheet by two or more staff with the bed flat; with the head raised (A, B) the move is uphill and shears the skin.
constexpr auto question53 = question(53, "C", {
    shown(chooseAToCThenTypeHeading),
    both(" 53. How is a resident who can help only a little moved up in bed safely?"),
    both("           A. A friction-reducing sheet, two or more staff, head of bed raised"),
    both("           B. A plain draw sheet, two or more staff, head of bed raised"),
    both("           C. A friction-reducing sheet, two or more staff, head of bed flat"),
    shown(chooseAToCCommaDashPrompt),
    keyLine(chooseAToCDashKey),
});

// A: meeting the need behind the getting up (toileting, activity, company) is the restraint alternative; a lap tray the resident cannot remove is a restraint however safe it looks (B), and reminders do not stay with a confused resident (C).
constexpr auto question54 = question(54, "A", {
    shown(" Multiple choice question choose A,B,C,- Then TYPE the LETTER"),
    both(" 54.A confused resident keeps trying to get up alone. What should the aide try?"),
    both("           A. Offer toileting, a walk and company on a regular schedule"),
    both("           B. Put a lap tray on the chair so the resident stays seated and safe"),
    both("           C. Remind the resident often to call for help before getting up"),
    shown(),
    shown(chooseAToCDashPrompt),
    keyLine("   PLEASE SELECT A,B,C - ANSWER="),
    printed(),
    printed(),
    printed(),
    printed(),
});

// B: the aide can set this right at once with a tray that follows the diet; offering the pork (A) disrespects her faith, scraping it off (C) leaves food it touched, and only telling the nurse (D) leaves the wrong tray.
constexpr auto question55 = question(55, "B", {
    shown("  Multiple choice question choose  A,B,C,D"),
    shown(),
    both(" 55.A resident whose faith forbids pork is served pork. What should the aide do?"),
    both("   A. Ask her whether she would like to eat the pork just this once"),
    both("   B. Return the tray and get her one from the kitchen that fits her diet"),
    both("   C. Scrape the pork off the plate and serve her the rest of the meal"),
    both("   D. Leave the tray with her and tell the nurse about the mistake right away"),
    shown("   PLEASE SELECT A,B,C,D -HIT THE <ENTER KEY>"),
    shown(),
    keyLine("   PLEASE SELECT A,B,C,D-ANSWER="),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// C: withdrawal and poor appetite can be depression, a change in condition the nurse must hear of now, as the aide saw it; a week of records first (A) delays it, and meals brought to her room (B) or homesickness (D) report the aide's guess at the cause in place of the change.
constexpr auto question56 = question(56, "C", {
    shown(answerAToDWideHeading),
    both(" 56. A once-social resident now keeps to her room and eats little. The aide:"),
    both("            A. Records her meals for a week, then tells the nurse if still low"),
    both("            B. Brings her meals to her room, and tells the nurse she prefers it"),
    both("            C. Tells the nurse that both her mood and her appetite have changed"),
    both("            D. Tells the nurse she is homesick and needs a visit from her family"),
    shown("  PLEASE choose A,B,C,D  - THEN HIT THE <ENTER> KEY"),
    shown(),
    shown(),
    shown(),
    keyLine("  PLEASE choose A,B,C,D  - ANSWER="),
});

// C: fiber (bran, beans, fruit) adds bulk and fluids keep it soft, so both together prevent constipation; fiber with too little fluid hardens the stool, and cheese, white rice and bananas give too little bulk.
constexpr auto question57 = question(57, "C", {
    shown(answerAToDWideHeading),
    both(" 57.Which diet plan helps prevent constipation in a resident?"),
    both("   A. Bran cereal, beans and fruit, with drinks kept to mealtimes"),
    both("   B. Cheese, white rice and bananas, with plenty of fluids each day"),
    both("   C. Bran cereal, beans and fruit, with plenty of fluids each day"),
    both("   D. Cheese, white rice and bananas, with drinks kept to mealtimes"),
    shown("  PLEASE choose A,B,C,D - THEN HIT <ENTER > KEY"),
    blankAfterAnswer(),
    keyLine("  PLEASE choose A,B,C,D - ANSWER="),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// False: redness that does not fade is a first sign of a pressure injury; it is reported, and rubbing it damages the tissue further.
constexpr auto question58 = question(58, "F", {
    shown(trueOrFalseBlankQuestionMark),
    both(" 58.Reddened skin over a hip that does not fade should be massaged by the aide."),
    both(""),
    shown(typeTOrFPrompt),
    keyLine("  PLEASE CHOOSE TYPE T OR F-ANSWER="),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// False: soiled linen is rolled up, soiled side in, and bagged where it is used; rinsing it in the resident's sink splashes germs over the sink where hands are washed.
constexpr auto question59 = question(59, "F", {
    both(trueOrFalseBlankQuestionMark),
    both(" 59. Linen soiled with stool is first rinsed out in the resident's hand sink."),
    both(""),
    shown(typeTOrFPrompt),
    keyLine("  PLEASE CHOOSE  T OR F-ANSWER="),
});

// False: denial is the first stage (denial, anger, bargaining, depression, acceptance); bargaining is the third.
constexpr auto question60 = question(60, "F", {
    shown(trueOrFalseBlankQuestionMark),
    both(" 60. In the five stages of grief, the first stage a dying person goes through is"),
    both("     usually bargaining."),
    shown(typeTOrFPrompt),
    keyLine(typeTOrFDashKey),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// The twenty questions in asking order.
constexpr quiz::QuestionItem questions[] = {
    question41, question42, question43, question44, question45,
    question46, question47, question48, question49, question50,
    question51, question52, question53, question54, question55,
    question56, question57, question58, question59, question60,
};

// The fixed screens of the program, in the order they come.
constexpr auto openingSteps = blanks<3>();
constexpr auto passSteps = steps(clear(), blank());
constexpr auto greetingSteps = steps(blanks<3>(), dateLine(), timeLine());

constexpr quiz::SectionBank theBank{
    .firstNumber = 41,
    .lastNumber = 60,
    .openingSteps = openingSteps,
    .passSteps = passSteps,
    .startLines = {" PLEASE PRESS <ENTER> IF YOU WANT TO TAKE THIS TEST", " PLEASE PRESS  X  IF YOU WANT TO EXIT THIS PROGRAM"},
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
    .failText = failedTimeForReview,
    .passText = passedTryNext,
    .blanksAfterVerdict = 0,
    .copyQuestionLines = {copyQuestion, typeYOrN},
    .missedHeading = missedHeading,
    .copyGotText = got,
    .copyCorrectText = correctAnswersAnd,
    .copyWrongText = wrongAnswers,
    .screenBlanksBeforeMissedList = 0,
    .screenBlanksAfterMissedList = 0,
};

}  // namespace

const quiz::SectionBank& bank() { return theBank; }

}  // namespace aidexam3
