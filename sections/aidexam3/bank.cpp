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

// True: oxygen is not a fuel, so the gas does not burn; it makes cloth, hair and oils catch fire sooner and burn hotter, which is why flames and sparks are kept from it.
constexpr auto question41 = question(41, "T", {
    shown("                   TRUE OR FALSE?"),
    both("41.The oxygen a resident gets from a tank or concentrator does not itself burn."),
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

// C: the brachial artery runs in the elbow crease just inside the biceps tendon, on the little-finger side; the thumb side (B) is where the radial pulse lies at the wrist, not here.
constexpr auto question46 = question(46, "C", {
    shown(answerAToCBlankDashHeading),
    both("46 Before a blood pressure, the aide feels for the brachial pulse at which spot?"),
    both("      A. The elbow crease, right on the firm tendon that runs down its middle"),
    both("      B. The elbow crease, just off the middle tendon, toward the thumb's side"),
    both("      C. The elbow crease, off the middle tendon, toward the little finger"),
    shown(chooseAToCDashBlankPrompt),
    keyLine(chooseAToCDashKey),
});

// D: the probe goes far back under the tongue, to the right or left of the cord beneath it, where the heat pocket lies; at the front (A) or on the cord (B) it reads low.
constexpr auto question47 = question(47, "D", {
    shown(" Multiple choice question,choose answer A,B,C,D-TYPE THE LETTER"),
    both("47. For an oral temperature, where under the tongue does the aide put the probe?"),
    both("    A. Near the tip, just behind the lower front teeth"),
    both("    B. At the middle, resting on the cord under the tongue"),
    both("    C. Deep at the middle, as far back as it goes with ease"),
    both("    D. Toward the back, just right or left of the cord"),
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

// C: in an adult the ear is pulled up and back to straighten the canal so the probe faces the eardrum; down and back (B) is for a child under three, and down toward the jaw (A) leaves the canal bent.
constexpr auto question49 = question(49, "C", {
    shown(answerAToCBlankDashHeading),
    both("49.The ear thermometer's probe has a new cover. For an adult resident, the aide:"),
    both("     A. Pulls the ear down toward the jaw, then seats the probe in the canal"),
    both("     B. Pulls the ear down and back, then seats the probe snugly in the canal"),
    both("     C. Pulls the ear up and back, then seats the probe"),
    both("        in the canal"),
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

// C: she backs up until the seat touches her legs and reaches back for the armrests, since a walker leaned on while sitting (A) tips or slides away.
constexpr auto question51 = question(51, "C", {
    shown(answerAToDBlankDashHeading),
    both(" 51. A resident with a standard walker is sitting down in an armchair. She:"),
    both(""),
    both(""),
    both("             A. Backs up to the chair, then sits holding both walker grips"),
    both("             B. Stands at the chair's side, a hand on its arm, and turns"),
    both("             C. Backs up to the chair, then reaches back for both its arms"),
    both("             D. Sets the walker aside in front of the chair, then sits"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// C: the cuff is let down steadily at about 2 to 3 mm Hg a second, so that the first and last sounds are heard at their true pressures; much slower (A) congests the arm and reads the diastolic falsely high, and stopping at 10 mm Hg marks (B) can miss the first sound by up to 10.
constexpr auto question52 = question(52, "C", {
    shown(" Multiple choice question choose A,B,C-Then TYPE the letter"),
    both(" 52. When taking a blood pressure, how does the aide let the cuff deflate?"),
    both("          A. As slowly as the valve allows, about 1 mm Hg every few seconds"),
    both("          B. In steps, stopping at each 10 mm Hg mark to listen for a beat"),
    both("          C. Steadily, about 2 to 3 mm Hg"),
    both("             a second"),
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

// A: an adult's urine output under 30 mL an hour can mean the kidneys are not getting enough blood or fluid, and is reported at once; 60 or 100 mL an hour is within the usual range.
constexpr auto question54 = question(54, "A", {
    shown(" Multiple choice question choose A,B,C,- Then TYPE the LETTER"),
    both(" 54.A resident's hourly urine output is reported at once when it falls under:"),
    both("           A. 30 mL"),
    both("           B. 60 mL"),
    both("           C. 100 mL"),
    shown(),
    shown(chooseAToCDashPrompt),
    keyLine("   PLEASE SELECT A,B,C - ANSWER="),
    printed(),
    printed(),
    printed(),
    printed(),
});

// B: a foreskin left drawn back can tighten like a band behind the tip, which swells and loses its blood flow (paraphimosis); dry skin (A) or germs (C) are not the danger.
constexpr auto question55 = question(55, "B", {
    shown("  Multiple choice question choose  A,B,C,D"),
    shown(),
    both(" 55.The foreskin is drawn forward after cleaning since, left drawn back, it can:"),
    both("   A. Dry out the skin it normally covers, which cracks and lets germs in"),
    both("   B. Tighten like a band behind the tip, which swells and loses blood flow"),
    both("   C. Leave the tip bare to germs from the bedding, which cause an infection"),
    both("   D. Rub against the bedding and clothing, which makes the tip sore and raw"),
    shown("   PLEASE SELECT A,B,C,D -HIT THE <ENTER KEY>"),
    shown(),
    keyLine("   PLEASE SELECT A,B,C,D-ANSWER="),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// C: waking well before dawn and lying awake is a mark of depression in older people; a nap after lunch (A), waking to pass urine (B) and light sleep (D) come with normal aging.
constexpr auto question56 = question(56, "C", {
    shown(answerAToDWideHeading),
    both(" 56. Which sleep change in an older resident is a common sign of depression?"),
    both("            A. Dozing off in her chair for an hour after lunch most afternoons"),
    both("            B. Waking two or three times a night to pass urine, then sleeping on"),
    both("            C. Waking well before dawn each day, then lying awake till breakfast"),
    both("            D. Sleeping lightly, so that footsteps in the hall wake her at night"),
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

// False: the five stages (denial, anger, bargaining, depression, acceptance) come in no set order; a dying person may skip one, return to one or never reach acceptance.
constexpr auto question60 = question(60, "F", {
    shown(trueOrFalseBlankQuestionMark),
    both(" 60. Most dying people pass through the five stages of grief in the same order,"),
    both("     from denial to acceptance."),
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
