#include "bank.h"

#include "aide_series.h"
#include "bank_text.h"

namespace aidexam5 {

namespace {

using namespace quiz::bank;
using namespace aide_series;

// False: under standard precautions all blood is treated as infectious whether or not an infection is known, so it is touched only with gloves, however whole the skin of the hands.
constexpr auto question81 = question(81, "F", {
    shown("                   TRUE OR FALSE?"),
    both("81.Blood from a resident who has no known infection may be wiped up with bare"),
    shown("    hands that have no cuts."),
    printed("    hands without any cuts on them."),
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

// D: an alert resident chooses her own clothes, however long it takes, so the aide gives her time; her daughter (A), last week's favorite (B) or the aide's own pick for the weather (C) decides for her.
constexpr auto question85 = question(85, "D", {
    shown(" Multiple choice question,choose answer A,B,C,D-  TYPE THE LETTER"),
    shown("85.An alert resident is slow to decide what to put on. What should the aide do?"),
    printed("85.An alert resident is slow to decide what to wear each day. The aide should:"),
    shown("    A. Ask her daughter to pick her outfits for the week at the next visit"),
    printed("    A. Have her daughter choose her outfits for the week at the next visit"),
    both("    B. Lay out the outfit she said she liked best, to save her the effort"),
    shown("    C. Pick a warm outfit for her, since the day room is often cool"),
    printed("    C. Choose a warm outfit for her, as the day room is often cool"),
    both("    D. Give her the time she needs, and let her pick what she wants"),
    shown(" PLEASE choose A,B,C,D- TYPE THE LETTER then HIT the <enter> key."),
    keyLine(chooseAToDDashKey),
});

// C: the aide gives the two walks the plan sets and tells the nurse what she has seen, and the nurse decides; a third walk (A) or longer walks (B) change the plan, even if the nurse hears of it after.
constexpr auto question86 = question(86, "C", {
    shown(answerAToCBlankDashHeading),
    shown("86.Care plan: two walks a day. The resident seems able to do more. The aide:"),
    printed("86.A care plan lists two walks a day. The resident seems fit for more. The aide:"),
    both("      A. Adds a third walk to today's two, then tells the nurse how he did"),
    both("      B. Sticks to the care plan's two walks, but makes each of them longer"),
    both("      C. Takes him on the two walks, and tells the nurse what she has seen"),
    shown(chooseAToCDashBlankPrompt),
    keyLine(chooseAToCDashKey),
});

// D: chest pain with shortness of breath can be a heart attack; the aide summons the nurse with the call light at once and stays. A pulse first (A, B) loses time; going for the nurse (B, C) leaves him alone.
constexpr auto question87 = question(87, "D", {
    shown(answerAToDBlankDashHeading),
    shown("87.A resident says he has chest pain and is short of breath. The aide should:"),
    printed("87.A resident reports chest pain and trouble breathing. The aide should:"),
    both("    A. Count his pulse first, then use the call light and stay with him"),
    both("    B. Count his pulse first, then go to the station for the nurse"),
    both("    C. Go and bring the nurse at once, then stay with him"),
    both("    D. Use the call light at once, then stay with him"),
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

// D: urine left on the skin or the sheet breaks the skin down, so the skin is cleaned and dried and the wet linen changed; powder (A, C) leaves the urine on the skin, a pad over the wet spot (B, C) leaves the wet sheet.
constexpr auto question89 = question(89, "D", {
    shown(answerAToDBlankDashHeading),
    both("89.A resident has been incontinent of urine. What should the aide do?"),
    both("    A. Dust the skin with powder and change the wet linen"),
    both("    B. Clean and dry the skin and lay a pad over the wet spot"),
    both("    C. Dust the skin with powder and lay a pad over the wet spot"),
    both("    D. Clean and dry the skin and change the wet linen"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// B: too little fluid makes the urine dark and the blood pressure drop on standing, so the resident feels dizzy; puffy ankles and a sudden weight gain point to too much fluid, so each pair that holds one of them (A, C, D) is wrong.
constexpr auto question90 = question(90, "B", {
    shown(answerAToDBlankDashHeading),
    shown(" 90.Which two findings are both signs that a resident is dehydrated?"),
    printed(" 90.Which two findings together point to dehydration in a resident?"),
    both("     A. Dizziness on standing and puffy ankles"),
    both("     B. Dark urine and dizziness on standing"),
    both("     C. Dark urine and a sudden gain in weight"),
    both("     D. Puffy ankles and a sudden gain in weight"),
    shown(" PLEASE choose A,B,C,D -THEN HIT THE <ENTER> KEY"),
    keyLine(chooseAToDDashKey),
});

// A: moving each joint through its range keeps it from stiffening; massage does not move the joints, and knees propped bent or toes pressed down by a tight sheet stiffen in that position.
constexpr auto question91 = question(91, "A", {
    shown(answerAToDBlankDashHeading),
    both(" 91.A resident who stays in bed most of the day is at risk of contractures."),
    both("     Which measure helps prevent them?"),
    both(""),
    both("   A. Moving each joint through its full range each day"),
    both("   B. Massaging the arms and legs with lotion each day"),
    both("   C. Propping the knees up on pillows for most of the day"),
    both("   D. Tucking the top sheet tightly over the toes each night"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// B: yes-or-no questions let a resident with aphasia answer without having to find words; finishing her sentences takes the chance to speak away, and aphasia is no hearing loss.
constexpr auto question92 = question(92, "B", {
    shown(chooseAToCThenTypeHeading),
    both(" 92. A resident with aphasia has trouble finding words. The aide should:"),
    both("    A. Finish her sentences for her so that she is spared the effort"),
    both("    B. Ask yes-or-no questions so that she can answer with a nod"),
    both("    C. Speak more loudly so that she can follow the words"),
    shown(chooseAToCCommaDashPrompt),
    blankAfterAnswer(),
    keyLine(chooseAToCCommaDashKey),
});

// True: the germs of active tuberculosis float in the air and pass around a surgical mask, so staff wear a fitted respirator such as an N95.
constexpr auto question93 = question(93, "T", {
    shown(" TRUE OR FALSE ?"),
    both(" 93.Staff caring for a"),
    both("    resident who has active"),
    both("    tuberculosis wear an N95"),
    both("    respirator in the room."),
    shown(" TRUE OR FALSE"),
    keyLine(" TRUE OR FALSE-ANSWER="),
});

// True: how long a seizure lasts guides the nurse's care, so the aide notes when it begins and when it ends.
constexpr auto question94 = question(94, "T", {
    shown("               TRUE OR FALSE ?"),
    both(" 94.When a resident has a seizure, the aide notes the time it begins and the"),
    both("    time it ends."),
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

// True: a pillow under the calves lets the heels hang free, so they bear no pressure.
constexpr auto question96 = question(96, "T", {
    shown(),
    both(" 96. TRUE OR FALSE ?"),
    both("    A pillow placed under the calves keeps a resident's heels off the mattress."),
    both(""),
    shown(),
    shown("  PLEASE TYPE T OR F     - THEN HIT THE <ENTER> KEY"),
    shown(),
    shown(),
    keyLine(typeTOrFBlankDashKey),
});

// C: the body is washed and covered to the shoulders with the face showing while the family views it; a pillow under the head keeps blood from pooling in the face (A), valuables are listed and go through the nurse (B), and the cause of death stays private (D).
constexpr auto question97 = question(97, "C", {
    shown(answerAToDWideHeading),
    shown(" 97.A resident has died, and her family is on the way. Which action is right?"),
    printed("97.A resident has died and her family is coming. Which step is correct?"),
    both("     A. Removing her pillow so that her body lies flat for the family"),
    both("     B. Putting her rings in her drawer for the family to collect"),
    both("     C. Washing her and covering her to the shoulders for the family"),
    both("     D. Telling her upset roommate the cause of death to ease her mind"),
    shown("  PLEASE choose A,B,C,D - THEN HIT <ENTER > KEY"),
    blankAfterAnswer(),
    keyLine("  PLEASE choose A,B,C,D - ANSWER="),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// True: comfort care stops treatment aimed at cure, not care: a dying resident is still turned and given mouth care, which ease pressure and a dry mouth.
constexpr auto question98 = question(98, "T", {
    shown("            TRUE OR FALSE ?"),
    both(" 98.TRUE OR FALSE ?"),
    shown("    In hospice care, a dying resident is still turned and given mouth care."),
    printed("    In hospice care, the aide still turns a dying resident and gives mouth care."),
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
