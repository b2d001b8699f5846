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

// True: the resident council is the residents' own group; staff, visitors and other guests attend its meetings only when the council invites them, so residents can speak freely about the home.
constexpr auto question61 = question(61, "T", {
    shown("                   TRUE OR FALSE?"),
    shown("61.Staff of the home may sit in on a meeting of the resident council only when"),
    printed("61.Staff of the home may sit in on a resident council's meeting only when"),
    both("   the council has asked them to come."),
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

// A: when her arms cannot reach around his belly, the thrusts go on the breastbone from behind, her arms under his; thrusts with the arms part way round (D) have no force, and laying him flat (B) or over a chair back (C) is not how a standing adult is helped.
constexpr auto question64 = question(64, "A", {
    shown(" Multiple choice question,choose answer A,B,C,D  TYPE THE LETTER"),
    both("64.A choking resident cannot speak and is too large to reach around. The aide:"),
    both("      A. Reaches under his arms and gives quick thrusts on his breastbone"),
    both("      B. Lays him flat on the floor and pushes up under his ribs with one hand"),
    both("      C. Bends him over a chair back and pushes down so the chair presses in"),
    both("      D. Gives quick thrusts above his navel, her arms as far round as they go"),
    both(""),
    shown(" PLEASE choose A,B,C,D - TYPE THE LETTER then HIT the <enter> key."),
    printed(),
    keyLine(chooseAToDBlankDashKey),
});

// C: the letter B marks an extinguisher for burning liquids (fuel, solvents, oil); the letter A is for paper, cloth and wood (B), the letter C for live electrical equipment (A).
constexpr auto question65 = question(65, "C", {
    shown(" Multiple choice question,choose answer A,B,C  TYPE THE LETTER"),
    both("65.A fire extinguisher marked with the letter B is meant for a fire in:"),
    both("       A. Wiring, a lamp, or a machine that is still plugged in"),
    both("       B. Bedding, paper, cloth, wood or a basket of trash"),
    both("       C. Fuel, paint thinner, oil or another liquid that burns"),
    both(""),
    shown(chooseAToCDashBlankPrompt),
    keyLine(chooseAToCDashKey),
});

// C: a resident who cannot bear any weight is moved with a mechanical lift and two staff, since no way of bending or bracing makes lifting a whole adult safe; a back belt (B) does not prevent back injury, and good posture (A) does not make a lift alone safe.
constexpr auto question66 = question(66, "C", {
    shown(answerAToCBlankDashHeading),
    both("66 .A resident who cannot bear weight is moved from bed to chair. The aide:"),
    both("      A. Bends her knees, holds him close, and lifts him to the chair alone"),
    both("      B. Puts on a back belt, bends her knees, and lifts him with a coworker"),
    shown("      C. Moves him with a coworker and a mechanical lift, keeping her knees bent"),
    printed("      C. Moves him with a coworker's help and a mechanical lift, knees bent"),
    shown(chooseAToCDashBlankPrompt),
    keyLine(chooseAToCDashKey),
});

// D: down a steep ramp the chair goes backward, the aide below it looking over her shoulder, so it cannot run away from her or pitch the resident forward; wheel locks are on or off and do not slow a rolling chair (B, C), and leaning back on the handles (A) does not hold it.
constexpr auto question67 = question(67, "D", {
    shown(answerAToDBlankDashHeading),
    both("67. The aide takes a resident in a wheelchair down a steep ramp. She:"),
    both("    A. Goes down forward, gripping the handles and leaning back to slow it"),
    both("    B. Goes down forward, slowly, with the wheel locks half set to hold it"),
    both("    C. Goes down backward, slowly, with the wheel locks half set to hold it"),
    both("    D. Goes down backward, slowly, looking over her shoulder at each step"),
    shown(chooseAToDBlankDashPrompt),
    blankAfterAnswer(),
    keyLine(chooseAToDBlankDashKey),
    screenBlankInCopy(),
});

// B: a cuff too small for the arm passes less of its pressure to the artery, so more is needed to close it and the reading comes out falsely high; overlapping edges (C) do not make a small cuff right.
constexpr auto question68 = question(68, "B", {
    shown(answerAToCBlankDashHeading),
    both("68.A blood pressure cuff that is too small for the arm gives a reading that is:"),
    both("       A. Too low, since a narrow cuff presses on less of the arm"),
    both("       B. Too high, since it takes more pressure to close the artery"),
    both("       C. Right, as long as the cuff's edges overlap when wrapped"),
    both(""),
    shown(" PLEASE choose A,B,C -TYPE THE LETTER then HIT the <enter> key."),
    keyLine(chooseAToCBlankDashKey),
});

// D: a pillow along the calves lifts the heels clear of the mattress, so they bear no weight; a foam ring (A) presses on the skin around the heel and cuts off its blood flow, a pillow under the knees (B) leaves the heels on the bed, and a towel rolled under the ankles (C) lifts them but presses the weight of the leg onto the Achilles tendon.
constexpr auto question69 = question(69, "D", {
    shown(answerAToDBlankDashHeading),
    both("69.To keep the heels of a resident in bed free of pressure injuries, the aide:"),
    both("       A. Sets a foam ring under each heel, so that the heel rests in its hole"),
    both("       B. Puts a pillow under the knees, so that the weight shifts off the heels"),
    both("       C. Props each ankle on a rolled towel, so that the heels rest clear of it"),
    shown("       D. Lays a pillow along the calves, so the heels rest clear of the bed"),
    printed("       D. Lays a pillow lengthwise under the calves, so the heels hang free"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// C: ice chips are recorded as half their volume, since crushed ice melts to about half as much water; the whole cup (D) counts the air between the chips, and ice is not left out as a solid (A).
constexpr auto question70 = question(70, "C", {
    shown(answerAToDBlankDashHeading),
    both(" 70.A resident eats a 240 mL cup of ice chips. The aide records an intake of:"),
    both("     A. 0 mL"),
    both("     B. 60 mL"),
    both("     C. 120 mL"),
    both("     D. 240 mL"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// C: influenza spreads mostly in large droplets from coughs and sneezes, so droplet precautions apply, a facemask on entering the room; a respirator (A) is for airborne germs such as tuberculosis, gown and gloves (B, D) for germs spread by touch.
constexpr auto question71 = question(71, "C", {
    shown(answerAToDBlankDashHeading),
    both(" 71. A resident has influenza. Besides standard precautions, staff use:"),
    both(""),
    both(""),
    shown("             A. Airborne precautions, with a fitted N95 respirator for all staff"),
    printed("             A. Airborne precautions, a fitted N95 respirator for all staff"),
    both("             B. Contact precautions, with a gown and gloves for all of her care"),
    both("             C. Droplet precautions, with a facemask put on to enter the room"),
    both("             D. Enhanced barrier precautions, with a gown for close care only"),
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

// C: a weak swallow leaves food held in the cheek on the weak side, to be breathed in later, so the mouth is checked after the meal; he stays upright for about 30 minutes, not ten (A), and water to wash food down (B) is thin and is what he aspirates most easily.
constexpr auto question73 = question(73, "C", {
    shown(chooseAToCThenTypeHeading),
    both(" 73. A resident with a swallowing problem finishes his lunch. The aide next:"),
    both("        A. Keeps him sitting up for ten minutes, then lays him flat"),
    both("        B. Gives him sips of plain water to wash down the last bites"),
    both("        C. Looks inside his cheeks for bits of food that he has kept there"),
    shown(chooseAToCCommaDashPrompt),
    keyLine(chooseAToCCommaDashKey),
});

// D: a restraint is taken off at least every 2 hours, for about 10 minutes, so that the resident can be toileted, moved, exercised and given a drink; 15 minutes (A) is how often he is checked while it is on, not how long it may stay on.
constexpr auto question74 = question(74, "D", {
    shown(" PLEASE SELECT A,B,C,D"),
    both(" 74.The longest that a resident's restraint may stay on before it is undone is:"),
    both("           A. 15 minutes"),
    both("           B. 30 minutes"),
    both("           C. 1 hour"),
    both("           D. 2 hours"),
    both(""),
    shown(chooseAToDBlankDashPrompt),
    printed(),
    keyLine(chooseAToDBlankDashKey),
});

// True: Alzheimer's disease goes on to destroy the parts of the brain that run the body, so in its last stage the resident can no longer swallow safely, and choking and aspiration pneumonia are common; it is not a loss of memory alone.
constexpr auto question75 = question(75, "T", {
    shown("  PLEASE SELECT TRUE OR FALSE ?"),
    shown("    which includes the correct answer's."),
    both("75.In late Alzheimer's disease, a resident loses the ability to swallow."),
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

// C: macular degeneration destroys the centre of the retina, so a blur hides whatever the resident looks straight at while her side vision stays; tunnel vision (A) is glaucoma's loss, a cloudy film (D) a cataract's, and blurred near sight (B) comes with age to most people.
constexpr auto question77 = question(77, "C", {
    shown(answerAToDWideHeading),
    both(" 77.Macular degeneration takes away which part of a resident's sight?"),
    both("            A. Her side vision, so that she sees as if through a narrow tube"),
    both("            B. Her near vision, so that print held close to her eyes blurs"),
    both("            C. Her central vision, so a blur hides what she looks straight at"),
    both("            D. Her vision as a whole, as if through a cloudy film on the eye"),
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

// False: dim light and the shadows it casts add to the fear and restlessness of a confused resident late in the day, so the room is kept well lit as the daylight fades.
constexpr auto question80 = question(80, "F", {
    shown(trueOrFalseBlankQuestionMark),
    both(" 80. For a resident with dementia who grows restless late in the day, the room"),
    both("     lights are kept low through the late afternoon and evening."),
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
