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

// True: oxygen is not a fuel and does not burn; it makes cloth, hair and oils catch fire more easily and burn hotter, which is why flames and sparks are kept away from it.
constexpr auto question41 = question(41, "T", {
    shown("                   TRUE OR FALSE?"),
    both("41.The oxygen a resident breathes from a tank or concentrator is not flammable."),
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

// True: elastic (anti-embolism) stockings go on before the resident gets up, while she is lying down and the leg veins are not yet swollen with blood that pools once she stands.
constexpr auto question43 = question(43, "T", {
    shown("                   TRUE OR FALSE"),
    both("43. A resident's elastic stockings are put on in the morning, before she gets"),
    both("    out of bed."),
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

// B: the ear canals run forward, so earpieces tilted forward sit in line with them and carry the sounds; tilted back (A) or straight in (C) they press on the canal walls and muffle them.
constexpr auto question45 = question(45, "B", {
    shown(" Multiple choice question,choose answer A,B,C  TYPE THE LETTER"),
    both("45.When the aide puts on a stethoscope to take a blood pressure, the earpieces:"),
    both("       A. Tilt backward, toward the back of the head, along the ear canals"),
    both("       B. Tilt forward, toward the front of the face, along the ear canals"),
    both("       C. Point straight in, square to the sides of the head, along the canals"),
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

// C: in an adult the ear is pulled up and back to straighten the canal so the probe faces the eardrum; down and back (B) is for a child under three, and straight down (A) leaves the canal bent.
constexpr auto question49 = question(49, "C", {
    shown(answerAToCBlankDashHeading),
    both("49.To take an adult resident's temperature with an ear thermometer, the aide:"),
    both("     A. Pulls the earlobe straight down, then holds the covered probe in the ear"),
    both("     B. Pulls the earlobe down and back, then holds the covered probe in the ear"),
    both("     C. Pulls the top of the outer ear up and back, then holds the covered probe"),
    both("        in the ear"),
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

// C: the resident holds the aide's arm just above the elbow and walks half a step behind her, so he feels each turn, stop and step through her arm before he reaches it; steered by the elbow from behind (A) or led hand in hand (B) he meets each change with no warning.
constexpr auto question52 = question(52, "C", {
    shown(" Multiple choice question choose A,B,C-Then TYPE the letter"),
    both(" 52. The aide walks a resident who is blind to the dining room. The two of them:"),
    both("          A. Walk with her half a step behind him, a hand on his elbow to steer"),
    both("          B. Walk side by side, his hand in hers, as she tells him of each turn"),
    both("          C. Walk with his hand on her arm just above the elbow, half a step"),
    both("             behind her"),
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

// B: the foreskin is drawn forward over the tip once the area is clean and dry, since left drawn back (A, D) it can tighten and swell behind the tip and cut off its blood flow; powder (C) cakes in the folds.
constexpr auto question55 = question(55, "B", {
    shown("  Multiple choice question choose  A,B,C,D"),
    shown(),
    both(" 55.After cleaning under the foreskin of an uncircumcised resident, the aide:"),
    both("   A. Leaves the foreskin drawn back so the skin under it stays dry and clean"),
    both("   B. Draws the foreskin forward again, so that it covers the tip of the penis"),
    both("   C. Dusts a little powder under the foreskin, then draws it forward again"),
    both("   D. Leaves the foreskin drawn back until the nurse checks the skin under it"),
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

// C: days without stool, then small amounts of watery stool, is the mark of a fecal impaction, liquid stool seeping past a hard mass; it is not the constipation ending (A), a virus (B) or extra fluids (D).
constexpr auto question57 = question(57, "C", {
    shown(answerAToDWideHeading),
    both(" 57.After 5 days with no stool, a resident passes a little watery stool. Why?"),
    both("   A. The end of the constipation, as the bowel empties what it held back"),
    both("   B. A stomach virus, of the kind that can spread to the other residents"),
    both("   C. A hard mass of stool stuck in the rectum, with liquid seeping past it"),
    both("   D. Too much fluid, from the extra drinks given to ease the constipation"),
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

// False: linen taken into a resident's room counts as used once there, even if unused, and goes to the laundry; back on the cart it would carry that room's germs to the next resident.
constexpr auto question59 = question(59, "F", {
    both(trueOrFalseBlankQuestionMark),
    both(" 59. Clean linen taken into a room but not used goes back on the linen cart."),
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
