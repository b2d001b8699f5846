#include "bank.h"

#include "aide_series.h"
#include "bank_text.h"

namespace aidexam5 {

namespace {

using namespace quiz::bank;
using namespace aide_series;

// False: hepatitis B virus stays able to infect in dried blood for up to a week, which is why dried blood too is treated as infectious and cleaned up with gloves.
constexpr auto question81 = question(81, "F", {
    shown("                   TRUE OR FALSE?"),
    both("81.Hepatitis B virus in blood that has dried on a bed rail stops being able to"),
    shown("    infect anyone within a few hours."),
    printed("    infect a person within a few hours."),
    shown(trueOrFalsePrompt),
    keyLine(trueOrFalseBlankDashKey),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// True: hearing is the last sense lost as death nears, which is why the dying resident is still spoken to and told what is being done.
constexpr auto question82 = question(82, "T", {
    shown("                TRUE OR FALSE?"),
    both("82. As a resident is dying, the last of the senses to be lost is the sense of"),
    both("    hearing."),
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

// D: an alert resident chooses her own clothes, however long it takes, so the aide gives her time; an offer withdrawn when she is unsure (A), last week's favorite (B) or her daughter's pick (C) decides for her.
constexpr auto question85 = question(85, "D", {
    shown(" Multiple choice question,choose answer A,B,C,D-  TYPE THE LETTER"),
    shown("85.An alert resident is slow to decide what to put on. What should the aide do?"),
    printed("85.An alert resident is slow to decide what to wear each day. The aide should:"),
    shown("    A. Ask her what she wants to wear, and choose for her if she stays unsure"),
    printed("    A. Ask what she would like to wear, and pick for her if she is still unsure"),
    both("    B. Lay out the outfit she said she liked best, to save her the effort"),
    shown("    C. Ask her daughter by phone to choose her outfit, since she knows her taste"),
    printed("    C. Phone her daughter to pick her outfit, as the daughter knows her taste"),
    both("    D. Give her the time she needs, and let her pick whatever she wants to wear"),
    shown(" PLEASE choose A,B,C,D- TYPE THE LETTER then HIT the <enter> key."),
    keyLine(chooseAToDDashKey),
});

// C: the aide gives the two walks the plan sets and tells the nurse what she has seen, and the nurse decides; a third walk (A, B) changes the plan even if the nurse hears of it after, and the aide does not write changes into the care plan (B).
constexpr auto question86 = question(86, "C", {
    shown(answerAToCBlankDashHeading),
    shown("86.Care plan: two walks a day. The resident seems able to do more. The aide:"),
    printed("86.A care plan lists two walks a day. The resident seems fit for more. The aide:"),
    both("      A. Adds a third walk to today's two, then tells the nurse how he did"),
    both("      B. Adds a third walk, and writes in the care plan what she has seen"),
    both("      C. Takes him on the two walks, and tells the nurse what she has seen"),
    shown(chooseAToCDashBlankPrompt),
    keyLine(chooseAToCDashKey),
});

// D: chest pain with shortness of breath can be a heart attack; the aide keeps him at rest, summons the nurse with the call light and stays. A walk to bed (A, B) strains the heart, a pulse first (B) loses time, and going for the nurse (C) leaves him alone.
constexpr auto question87 = question(87, "D", {
    shown(answerAToDBlankDashHeading),
    shown("87.A resident says he has chest pain and is short of breath. The aide should:"),
    printed("87.A resident reports chest pain and trouble breathing. The aide should:"),
    both("    A. Walk him to his bed, use the call light, and stay with him there"),
    both("    B. Walk him to his bed, count his pulse, then use the call light"),
    both("    C. Keep him at rest where he is, and go to bring the nurse to him"),
    both("    D. Keep him at rest where he is, use the call light, and stay with him"),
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

// D: urine left on the skin or the sheet breaks the skin down, so the skin is gently cleaned and dried and the wet linen changed; scrubbing with hot, soapy water (A, C) dries and tears fragile skin, and a pad over the wet spot (B, C) leaves the wet sheet.
constexpr auto question89 = question(89, "D", {
    shown(answerAToDBlankDashHeading),
    both("89.A resident has been incontinent of urine. What should the aide do?"),
    both("    A. Scrub the skin with hot, soapy water and change the wet linen"),
    both("    B. Clean and dry the skin and lay a pad over the wet spot"),
    both("    C. Scrub the skin with hot, soapy water and lay a pad over the wet spot"),
    both("    D. Clean and dry the skin, and change the wet sheet and gown"),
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

// A: moving each joint through its range, as far as is comfortable and never forced, keeps it from stiffening; massage (B) does not move the joints, squeezing a ball (C) moves only the hands, and toes pressed down by a snug sheet (D) stiffen in that position.
constexpr auto question91 = question(91, "A", {
    shown(answerAToDBlankDashHeading),
    both(" 91.A resident who stays in bed most of the day is at risk of contractures."),
    both("     Which measure helps prevent them?"),
    both(""),
    both("   A. Moving each joint as far as is comfortable, without forcing, each day"),
    both("   B. Massaging the arms and legs with lotion, gently, without pressing, daily"),
    both("   C. Squeezing a soft rubber ball in each hand for a few minutes twice a day"),
    both("   D. Tucking the top sheet snugly over the toes each night, to keep them warm"),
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

// True: a seizure that lasts 5 minutes or more is an emergency whatever the resident's history, frequent seizures too, which is why the aide times every seizure from its start.
constexpr auto question94 = question(94, "T", {
    shown("               TRUE OR FALSE ?"),
    both(" 94.A seizure that lasts 5 minutes or more is an emergency for a resident with"),
    both("    epilepsy who has seizures every week."),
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

// True: a pressure-relieving mattress spreads the load but does not move the resident, so residents on it are turned on a schedule as well.
constexpr auto question96 = question(96, "T", {
    shown(),
    both(" 96. TRUE OR FALSE ?"),
    both("    Residents on pressure-relieving mattresses are turned on a schedule."),
    both(""),
    shown(),
    shown("  PLEASE TYPE T OR F     - THEN HIT THE <ENTER> KEY"),
    shown(),
    shown(),
    keyLine(typeTOrFBlankDashKey),
});

// C: the body is washed and covered to the shoulders with the face showing while the family views it; a pillow under the head keeps blood from pooling in the face (A), valuables are listed and go through the nurse (B), and the face is not covered for the viewing (D).
constexpr auto question97 = question(97, "C", {
    shown(answerAToDWideHeading),
    shown(" 97.A resident has died, and her family is on the way. Which action is right?"),
    printed("97.A resident has died and her family is coming. Which step is correct?"),
    both("     A. Removing her pillow so that she lies flat and at rest for the family"),
    both("     B. Putting her rings in her drawer for the family to collect"),
    both("     C. Washing her and covering her to the shoulders for the family"),
    both("     D. Covering her whole body, face too, to spare the family the sight"),
    shown("  PLEASE choose A,B,C,D - THEN HIT <ENTER > KEY"),
    blankAfterAnswer(),
    keyLine("  PLEASE choose A,B,C,D - ANSWER="),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// True: a dying resident often breathes through the mouth and takes little fluid, so the mouth dries and cracks fast; mouth care is given far more often than the usual morning and evening care.
constexpr auto question98 = question(98, "T", {
    shown("            TRUE OR FALSE ?"),
    both(" 98.TRUE OR FALSE ?"),
    shown("    A dying resident needs mouth care more often than most residents do."),
    printed("    The aide gives a dying resident mouth care more often than most residents."),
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

// True: urine spoils a stool specimen, so the resident voids first, into the toilet or a urinal.
constexpr auto question100 = question(100, "T", {
    shown(trueOrFalseBlankQuestionMark),
    both("100. Before collecting a stool specimen, the aide has the resident empty the"),
    both("     bladder."),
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
