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

constexpr quiz::QuestionItem questions[] = {
    // True: the nurse has the information and the authority to discuss a resident's condition; an aide who answers oversteps, however well she knows the resident.
    question(61, "T", {
        shown("                   TRUE OR FALSE?"),
        shown("61.A resident's son asks the aide if his mother's illness is getting worse."),
        printed("61.A resident's son asks the aide whether his mother's condition is worsening."),
        both("   The aide should refer his question to the nurse."),
        shown(trueOrFalsePrompt),
        keyLine(trueOrFalseBlankDashKey),
        screenBlankInCopy(),
        screenBlankInCopy(),
    }),
    // False: a nurse aide takes no telephone orders; the aide asks the caller to hold and gets the nurse, who takes the order.
    question(62, "F", {
        shown("                TRUE OR FALSE?"),
        both("62.A nurse aide may take a doctor's order over the telephone when the nurse is"),
        both("   busy, as long as the aide writes the order down and passes it on."),
        shown(trueOrFalsePrompt),
        keyLine(trueOrFalseBlankDashKey),
    }),
    // False: face down is prone; supine is lying flat on the back.
    question(63, "F", {
        shown("                   TRUE OR FALSE"),
        both("63. A resident lying face down on the abdomen is in the supine position."),
        both(""),
        shown(trueOrFalsePrompt),
        keyLine(trueOrFalseBlankDashKey),
    }),
    // A: no speech and no cough mean a fully blocked airway, so the aide calls out for help and alternates back blows with abdominal thrusts at once; urging a cough helps only while one is possible, leaving loses minutes, a blind sweep pushes the object deeper.
    question(64, "A", {
        shown(" Multiple choice question,choose answer A,B,C,D  TYPE THE LETTER"),
        both("64.An alert resident is choking and cannot speak or cough. The aide should:"),
        both("      A. Call for help and give back blows and abdominal thrusts"),
        both("      B. Urge the resident to cough hard until the object comes out"),
        both("      C. Go quickly to the nurses' station and bring the nurse back"),
        both("      D. Sweep a finger through the mouth to pull the object out"),
        both(""),
        shown(" PLEASE choose A,B,C,D - TYPE THE LETTER then HIT the <enter> key."),
        printed(),
        keyLine(chooseAToDBlankDashKey),
    }),
    // C: pull the pin, aim at the base of the fire, squeeze the handle, sweep side to side; nothing comes out before the pin is pulled, and the nozzle is aimed before the handle is squeezed.
    question(65, "C", {
        shown(" Multiple choice question,choose answer A,B,C  TYPE THE LETTER"),
        both("65.Which order of steps is right for using a portable fire extinguisher?"),
        both("       A. Pull, squeeze, aim, sweep"),
        both("       B. Aim, pull, squeeze, sweep"),
        both("       C. Pull, aim, squeeze, sweep"),
        both(""),
        shown(chooseAToCDashBlankPrompt),
        keyLine(chooseAToCDashKey),
    }),
    // C: bent knees let the leg muscles lift and a load held close keeps the back straight; feet close together give a narrow, unsteady base, and twisting while lifting strains the back.
    question(66, "C", {
        shown(answerAToCBlankDashHeading),
        both("66 .Which shows good body mechanics when the aide lifts a box from the floor?"),
        both("      A. Keep the feet close together and the back straight"),
        both("      B. Bend the knees and twist as the box comes up"),
        shown("      C. Bend the knees and keep the box close to the body"),
        printed("      C. Bend at the knees and hold the box close to the body"),
        shown(chooseAToCDashBlankPrompt),
        keyLine(chooseAToCDashKey),
    }),
    // D: well-fitting shoes with non-skid soles stay on and grip the floor; shoes a size too large and backless clogs slip off the foot and trip, and felt soles slide.
    question(67, "D", {
        shown(answerAToDBlankDashHeading),
        both("67. Which footwear is safest for a resident who walks in the hallway?"),
        both("    A. Roomy shoes a size larger than the feet"),
        both("    B. Backless clogs with rubber soles"),
        both("    C. Closed-back slippers with felt soles"),
        both("    D. Well-fitting shoes with non-skid soles"),
        shown(chooseAToDBlankDashPrompt),
        blankAfterAnswer(),
        keyLine(chooseAToDBlankDashKey),
        screenBlankInCopy(),
    }),
    // B: glasses go into their case in the bedside drawer, where they are neither scratched (lenses down) nor lost or broken (under a pillow).
    question(68, "B", {
        shown(answerAToCBlankDashHeading),
        both("68.Where are a resident's eyeglasses kept when the resident takes them off?"),
        both("       A. Lens side down on the overbed table"),
        both("       B. In their case in the bedside drawer"),
        both("       C. Wrapped in a tissue under the pillow"),
        both(""),
        shown(" PLEASE choose A,B,C -TYPE THE LETTER then HIT the <enter> key."),
        keyLine(chooseAToCBlankDashKey),
    }),
    // D: drying comes next, between the toes too, since moisture there softens the skin and invites fungus; lotion never goes between the toes, longer soaks soften and crack the skin, and socks wait until the feet are dry.
    question(69, "D", {
        shown(answerAToDBlankDashHeading),
        both("69.After washing and rinsing a resident's feet, what should the aide do next?"),
        both("       A. Rub lotion well into the skin between the toes"),
        both("       B. Soak the feet once more to soften the thick skin"),
        both("       C. Put on clean socks and shoes right away"),
        shown("       D. Dry the feet well, also between the toes"),
        printed("       D. Pat the feet dry, taking care between the toes"),
        shown(chooseAToDDashPrompt),
        keyLine(chooseAToDDashKey),
    }),
    // C: the same scale at the same time of day (and in like clothing) makes weights comparable; scales differ even when zeroed, weight changes through the day, and shoes add weight.
    question(70, "C", {
        shown(answerAToDBlankDashHeading),
        both(" 70.A resident is weighed each week. To compare weights, the aide weighs him:"),
        both("     A. On any scale that was set at zero before use"),
        both("     B. At any time of day, in a gown and without shoes"),
        both("     C. On the same scale at the same time of day"),
        both("     D. With his shoes on so that he does not slip"),
        shown(chooseAToDDashPrompt),
        keyLine(chooseAToDDashKey),
    }),
    // C: the tubing is cleaned from the meatus outward, away from the body, so germs are carried away from the urethra, never toward it.
    question(71, "C", {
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
    }),
    // C: naming where each food lies by the hours of a clock lets a blind resident feed himself; feeding him takes away independence, and cutting the food helps but still leaves him searching the tray.
    question(72, "C", {
        shown(chooseAToCThenTypeHeading),
        both(" 72. How can the aide help a blind resident find the food on the meal tray?"),
        both("          A. Feed the resident so that no food is spilled"),
        both("          B. Cut up all the food and say the tray is ready"),
        both("          C. Tell where each food is by the numbers of a clock"),
        shown(chooseAToCCommaDashPrompt),
        blankAfterAnswer(),
        keyLine(chooseAToCCommaDashKey),
    }),
    // C: coughing at nearly every bite signals a swallowing problem and aspiration, so feeding stops now and the nurse is told; finishing the meal first risks more aspiration, and thin water adds to it.
    question(73, "C", {
        shown(chooseAToCThenTypeHeading),
        both(" 73. A resident coughs after almost every bite during a meal. The aide should:"),
        both("        A. Finish the meal, then tell the nurse about the coughing"),
        both("        B. Give sips of water after each bite to help it go down"),
        both("        C. Stop feeding and tell the nurse about the coughing"),
        shown(chooseAToCCommaDashPrompt),
        keyLine(chooseAToCCommaDashKey),
    }),
    // D: full-length rails raised on both sides keep the resident from getting out of bed at will, so they are a restraint; a trapeze helps him move, a pillow supports, and a low bed stops no one from rising.
    question(74, "D", {
        shown(" PLEASE SELECT A,B,C,D"),
        both(" 74.Which of these is a restraint for a resident who wants to get out of bed?"),
        both("           A. A trapeze bar the resident uses to move up in bed"),
        both("           B. A pillow that props up a weak arm for comfort"),
        both("           C. The bed kept in its lowest position at night"),
        both("           D. Full-length side rails raised on both sides"),
        both(""),
        shown(chooseAToDBlankDashPrompt),
        printed(),
        keyLine(chooseAToDBlankDashKey),
    }),
    // True: residents who cannot or do not say they hurt show pain by their faces, sounds and guarding.
    question(75, "T", {
        shown("  PLEASE SELECT TRUE OR FALSE ?"),
        shown("    which includes the correct answer's."),
        both("75.Grimacing, moaning and guarding a body part are nonverbal signs of pain."),
        both(""),
        shown(),
        shown("   PLEASE TYPE T OR F  -HIT THE <ENTER KEY>"),
        shown(),
        keyLine("   PLEASE TYPE T OR F  -ANSWER="),
    }),
    // B: doing as much as possible for oneself keeps strength and dignity, so the aide allows time and helps only where needed; buttoning for him or a gown takes the task away, hurrying him frustrates.
    question(76, "B", {
        shown(answerAToDWideHeading),
        both(" 76. A resident who had a stroke is slow to button a shirt. The aide should:"),
        both("            A. Button the shirt for the resident to save time"),
        both("            B. Allow extra time and help only where needed"),
        both("            C. Remind the resident to hurry so breakfast stays warm"),
        both("            D. Use a gown instead until the hand is stronger"),
        shown("  PLEASE choose A,B,C,D  - THEN HIT THE <ENTER> KEY"),
        keyLine("  PLEASE choose A,B,C,D  - ANSWER="),
    }),
    // C: a resident who cannot see needs to hear who is there before anything else; a silent touch or entry startles, and blindness calls for no louder voice.
    question(77, "C", {
        shown(answerAToDWideHeading),
        both(" 77.When entering the room of a resident who is blind, the aide should first:"),
        both("            A. Touch the resident's arm before saying anything"),
        both("            B. Walk in quietly so the resident is not disturbed"),
        both("            C. Knock and say who is entering, by name and title"),
        both("            D. Raise the voice so the resident can hear well"),
        shown("  PLEASE choose A,B,C,D - THEN HIT <ENTER > KEY"),
        blankAfterAnswer(),
        keyLine("  PLEASE choose A,B,C,D -ANSWER="),
        screenBlankInCopy(),
        screenBlankInCopy(),
    }),
    // False: water ruins a hearing aid; it is wiped with a soft dry cloth, turned off and its battery door opened when it is out of the ear.
    question(78, "F", {
        shown(trueOrFalseBlankQuestionMark),
        both(" 78.A resident's hearing aid is cleaned by rinsing it under warm running water."),
        both(""),
        shown(typeTOrFPrompt),
        keyLine(typeTOrFDashKey),
        screenBlankInCopy(),
        screenBlankInCopy(),
    }),
    // False: the first urine is discarded and the time noted; every later voiding is kept, up to and including the last one at the end of the 24 hours.
    question(79, "F", {
        shown(trueOrFalseBlankQuestionMark),
        both(" 79. At the start of a 24-hour urine collection, the first urine passed is kept"),
        both("      in the container as the first part of the specimen."),
        shown(typeTOrFPrompt),
        printed(),
        keyLine("   Please type T or F -ANSWER="),
    }),
    // False: sundowning is confusion and restlessness that grow late in the afternoon and evening, not in the morning.
    question(80, "F", {
        shown(trueOrFalseBlankQuestionMark),
        both(" 80. Sundowning in dementia is confusion and restlessness that is usually worst"),
        both("     in the early morning, right after the resident wakes."),
        shown(typeTOrFPrompt),
        keyLine(typeTOrFDashKey),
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
