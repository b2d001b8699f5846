#include "bank.h"

#include "aide_series.h"
#include "bank_text.h"

namespace aidexam4 {

namespace {

using namespace quiz::bank;
using namespace aide_series;

// Prompts that several questions share.
constexpr Text chooseABCDPrompt =
    " PLEASE choose A,B,C,D -TYPE THE LETTER then HIT the <enter> key.";

constexpr quiz::QuestionItem questions[] = {
        // True: questions about a resident's condition go to the nurse, who has the information and the authority to share it.
        question(61, "T", {
            shown("                   TRUE OR FALSE?"),
            shown("61.A resident's son asks the aide whether his mother's illness is worse. The"),
            printed("61.A resident's son asks the aide if his mother's condition is worse now. The"),
            both("   aide refers him to the nurse, who can answer his question."),
            shown(trueOrFalsePrompt),
            keyLine(trueOrFalseKey),
            screenBlankInCopy(),
            screenBlankInCopy(),
        }),
        // False: a nurse aide takes no telephone orders; the aide asks the caller to hold and gets the nurse, who takes the order.
        question(62, "F", {
            shown("                TRUE OR FALSE?"),
            both("62.A nurse aide may take a doctor's order over the telephone when the nurse is"),
            both("   busy, as long as the aide writes the order down and passes it on."),
            shown(trueOrFalsePrompt),
            keyLine(trueOrFalseKey),
        }),
        // False: face down is prone; supine is lying flat on the back.
        question(63, "F", {
            shown("                   TRUE OR FALSE"),
            both("63. A resident lying face down on the abdomen is in the supine position."),
            both(""),
            shown(trueOrFalsePrompt),
            keyLine(trueOrFalseKey),
        }),
        // A: a conscious adult who cannot speak or cough has a blocked airway and needs back blows and abdominal thrusts now; water or a blind finger sweep can push the object deeper.
        question(64, "A", {
            shown(" Multiple choice question,choose answer A,B,C,D  TYPE THE LETTER"),
            both("64.An alert resident is choking and cannot speak or cough. The aide should:"),
            both("      A. Call for help and give back blows and abdominal thrusts"),
            both("      B. Give the resident sips of water to drink"),
            both("      C. Sweep a finger blindly through the mouth"),
            both("      D. Help the resident lie down and rest"),
            both(""),
            shown(" PLEASE choose A,B,C,D - TYPE THE LETTER then HIT the <enter> key."),
            printed(),
            keyLine(chooseAbcdSpacedKey),
        }),
        // C: pull the pin, aim at the base of the fire, squeeze the handle, sweep side to side; the extinguisher cannot be aimed or discharged before the pin is out.
        question(65, "C", {
            shown(" Multiple choice question,choose answer A,B,C  TYPE THE LETTER"),
            both("65.Which order of steps is right for using a portable fire extinguisher?"),
            both("       A. Aim, pull, sweep, squeeze"),
            both("       B. Squeeze, aim, pull, sweep"),
            both("       C. Pull, aim, squeeze, sweep"),
            both(""),
            shown(chooseAbcPrompt),
            keyLine(chooseAbcKey),
        }),
        // C: bent knees let the leg muscles lift and a load held close keeps the back straight; feet close together give a narrow, unsteady base, and twisting while lifting strains the back.
        question(66, "C", {
            shown(chooseAbcHeading),
            both("66 .Which shows good body mechanics when the aide lifts a box from the floor?"),
            both("      A. Keep the feet close together and the back straight"),
            both("      B. Bend the knees and twist as the box comes up"),
            shown("      C. Bend the knees and keep the box close to the body"),
            printed("      C. Bend at the knees and hold the box close to the body"),
            shown(chooseAbcPrompt),
            keyLine(chooseAbcKey),
        }),
        // D: well-fitting shoes with non-skid soles stay on and grip the floor; shoes a size too large and backless clogs slip off the foot and trip, and felt soles slide.
        question(67, "D", {
            shown(chooseAbcdHeading),
            both("67. Which footwear is safest for a resident who walks in the hallway?"),
            both("    A. Roomy shoes a size larger than the feet"),
            both("    B. Backless clogs with rubber soles"),
            both("    C. Closed-back slippers with felt soles"),
            both("    D. Well-fitting shoes with non-skid soles"),
            shown(chooseABCDPrompt),
            blankAfterAnswer(),
            keyLine(chooseAbcdSpacedKey),
            screenBlankInCopy(),
        }),
        // B: glasses go into their case in the bedside drawer, where they are neither scratched (lenses down) nor lost or broken (under a pillow).
        question(68, "B", {
            shown(chooseAbcHeading),
            both("68.Where are a resident's eyeglasses kept when the resident takes them off?"),
            both("       A. Lens side down on the overbed table"),
            both("       B. In their case in the bedside drawer"),
            both("       C. Wrapped in a tissue under the pillow"),
            both(""),
            shown(" PLEASE choose A,B,C -TYPE THE LETTER then HIT the <enter> key."),
            keyLine(chooseAbcSpacedDashKey),
        }),
        // D: moisture left between the toes softens the skin and invites fungus and breakdown; lotion goes on the feet but never between the toes.
        question(69, "D", {
            shown(chooseAbcdHeading),
            both("69.After washing and rinsing a resident's feet, what should the aide do next?"),
            both("       A. Rub lotion in between the toes"),
            both("       B. Leave the feet damp to soften the skin"),
            both("       C. Put on socks while the feet are still damp"),
            shown("       D. Dry the feet well, also between the toes"),
            printed("       D. Pat the feet dry, taking care between the toes"),
            shown(chooseAbcdPrompt),
            keyLine(chooseAbcdKey),
        }),
        // C: the same scale at the same time of day (and in like clothing) makes weights comparable; scales differ even when zeroed, weight changes through the day, and clothes add weight.
        question(70, "C", {
            shown(chooseAbcdHeading),
            both(" 70.A resident is weighed each week. To compare weights, the aide weighs him:"),
            both("     A. On any scale that was set at zero before use"),
            both("     B. At any time of day, in a gown and without shoes"),
            both("     C. On the same scale at the same time of day"),
            both("     D. In whatever clothes he happens to have on"),
            shown(chooseAbcdPrompt),
            keyLine(chooseAbcdKey),
        }),
        // C: the tubing is cleaned from the meatus outward, away from the body, so germs are carried away from the urethra, never toward it.
        question(71, "C", {
            shown(chooseAbcdHeading),
            both(" 71. In catheter care, in which direction does the aide clean the tubing?"),
            both(""),
            both(""),
            shown("             A. Toward the body, ending at the meatus"),
            printed("             A. From a few inches down the tube, up to the meatus"),
            both("             B. Back and forth along the first few inches"),
            both("             C. Away from the body, starting at the meatus"),
            both("             D. In small circles, moving up toward the meatus"),
            shown(chooseAbcdPrompt),
            keyLine(chooseAbcdKey),
        }),
        // C: naming where each food lies by the hours of a clock lets a blind resident eat without help; feeding takes away independence.
        question(72, "C", {
            shown(chooseAbcThenTypeHeading),
            both(" 72. How can the aide help a blind resident find the food on the meal tray?"),
            both("          A. Feed each bite to the resident without talking"),
            both("          B. Have the resident touch each food with the fingers"),
            both("          C. Tell where each food is by the numbers of a clock"),
            shown(chooseAbcCommaPrompt),
            blankAfterAnswer(),
            keyLine(chooseAbcCommaKey),
        }),
        // C: coughing while eating is a sign of a swallowing problem and aspiration; the meal stops and the nurse is told. Thin liquid adds to the risk.
        question(73, "C", {
            shown(chooseAbcThenTypeHeading),
            both(" 73. A resident coughs after almost every bite during a meal. The aide should:"),
            both("        A. Feed the resident faster so the meal ends sooner"),
            both("        B. Give extra sips of thin liquid after each bite"),
            both("        C. Stop the meal and report the coughing to the nurse"),
            shown(chooseAbcCommaPrompt),
            keyLine(chooseAbcCommaKey),
        }),
        // D: raised full-length rails keep a resident from getting out of bed at will, so they restrict movement and are a restraint; the other items restrict nothing.
        question(74, "D", {
            shown(" PLEASE SELECT A,B,C,D"),
            both(" 74.Which of these can be a restraint for a resident in bed?"),
            both("           A. A pillow under a weak arm for comfort"),
            both("           B. A call light clipped within reach"),
            both("           C. A clock and calendar on the wall"),
            both("           D. Both full-length side rails raised while in bed"),
            both(""),
            shown(chooseABCDPrompt),
            printed(),
            keyLine(chooseAbcdSpacedKey),
        }),
        // True: residents who cannot or do not say they hurt show pain by their faces, sounds and guarding; the aide reports these signs.
        question(75, "T", {
            shown("  PLEASE SELECT TRUE OR FALSE ?"),
            shown("    which includes the correct answer's."),
            both("75.Grimacing, moaning or guarding a body part can be signs of pain to report."),
            both(""),
            shown(),
            shown("   PLEASE TYPE T OR F  -HIT THE <ENTER KEY>"),
            shown(),
            keyLine("   PLEASE TYPE T OR F  -ANSWER="),
        }),
        // B: doing as much as possible for oneself keeps strength and dignity; the aide allows time and helps only where needed.
        question(76, "B", {
            shown(chooseAbcdWideHeading),
            both(" 76. A resident who had a stroke is slow to button a shirt. The aide should:"),
            both("            A. Button the shirt for the resident to save time"),
            both("            B. Allow extra time and help only where needed"),
            both("            C. Leave the resident in a hospital gown for the day"),
            both("            D. Ask the family to dress the resident at visits"),
            shown("  PLEASE choose A,B,C,D  - THEN HIT THE <ENTER> KEY"),
            keyLine("  PLEASE choose A,B,C,D  - ANSWER="),
        }),
        // C: a resident who cannot see needs to hear who is there before anything else; a silent touch or entry startles.
        question(77, "C", {
            shown(chooseAbcdWideHeading),
            both(" 77.When entering the room of a resident who is blind, the aide should first:"),
            both("            A. Touch the resident's arm before saying anything"),
            both("            B. Walk in quietly so the resident is not disturbed"),
            both("            C. Knock, then tell the resident the aide's name and title"),
            both("            D. Turn on all the lights, then begin the care"),
            shown("  PLEASE choose A,B,C,D - THEN HIT <ENTER > KEY"),
            blankAfterAnswer(),
            keyLine("  PLEASE choose A,B,C,D -ANSWER="),
            screenBlankInCopy(),
            screenBlankInCopy(),
        }),
        // False: water ruins a hearing aid; it is wiped with a soft dry cloth, turned off and its battery door opened when it is out of the ear.
        question(78, "F", {
            shown(trueOrFalseHeading),
            both(" 78.A resident's hearing aid is cleaned by rinsing it under warm running water."),
            both(""),
            shown(typeTOrFPrompt),
            keyLine(typeTOrFKey),
            screenBlankInCopy(),
            screenBlankInCopy(),
        }),
        // False: the first urine is discarded and the time noted; every later voiding is kept, up to and including the last one at the end of the 24 hours.
        question(79, "F", {
            shown(trueOrFalseHeading),
            both(" 79. At the start of a 24-hour urine collection, the first urine passed is kept"),
            both("      in the container as the first part of the specimen."),
            shown(typeTOrFPrompt),
            printed(),
            keyLine("   Please type T or F -ANSWER="),
        }),
        // False: sundowning is confusion and restlessness that grow late in the afternoon and evening, not in the morning.
        question(80, "F", {
            shown(trueOrFalseHeading),
            both(" 80. Sundowning in dementia is confusion and restlessness that is usually worst"),
            both("     in the early morning, right after the resident wakes."),
            shown(typeTOrFPrompt),
            keyLine(typeTOrFKey),
            screenBlankInCopy(),
            screenBlankInCopy(),
        }),
};

constexpr quiz::SectionBank theBank{
    .firstNumber = 61,
    .lastNumber = 80,
    .openingSteps = steps(blank(), colours(redOnCyan), clear(), blank()),
    .passSteps = steps(clear(), blank()),
    .startLines = {pressEnterToTake, pressXToExit},
    .otherEntryRule = quiz::OtherEntryRule::AskAgain,
    .greetingSteps = steps(dateLine(), timeLine()),
    .nameQuestion = nameQuestion,
    .nameReply = nameReply,
    .continueLine = "Press the ENTER key to continue",
    .introSteps = introduction,
    .questions = questions,
    .gotText = got,
    .rightText = correctAnswers,
    .wrongText = wrongAnswers,
    .printerReminder = printerReminder,
    .blanksBeforeVerdict = 4,
    .failText = failedForReview,
    .passText = "CONGRATULATION you have PASS this TEST,you should try the next TEST             SERIES.",
    .blanksAfterVerdict = 0,
    .copyQuestionLines = {"Would you like a COPY of this TEST Yes or No ?", typeYOrN},
    .missedHeading = missedHeading,
    .copyGotText = got,
    .copyCorrectText = correctAnswers,
    .copyWrongText = wrongAnswers,
    .screenBlanksBeforeMissedList = 2,
    .screenBlanksAfterMissedList = 1,
};

}  // namespace

const quiz::SectionBank& bank() { return theBank; }

}  // namespace aidexam4
