#include "bank.h"

#include "aide_series.h"
#include "bank_text.h"

namespace aidexam5 {

namespace {

using namespace quiz::bank;
using namespace aide_series;

constexpr quiz::QuestionItem questions[] = {
    // False: under standard precautions all blood is treated as infectious whether or not an infection is known, so it is touched only with gloves.
    question(81, "F", {
        shown("                   TRUE OR FALSE?"),
        both("81.The blood of a resident who has no known infection may be touched with"),
        shown("    bare hands."),
        printed("    ungloved hands."),
        shown(trueOrFalsePrompt),
        keyLine(trueOrFalseBlankDashKey),
        screenBlankInCopy(),
        screenBlankInCopy(),
    }),
    // True: hearing is the last sense lost as death nears, which is why the dying resident is still spoken to and told what is being done.
    question(82, "T", {
        shown("                TRUE OR FALSE?"),
        both("82. As a resident is dying, the last of the senses to be lost is the sense of"),
        both("    hearing."),
        shown(trueOrFalsePrompt),
        keyLine(trueOrFalseBlankDashKey),
    }),
    // True: NPO means nothing by mouth, water included, until the order is lifted.
    question(83, "T", {
        shown("                   TRUE OR FALSE"),
        both("83. A resident who is NPO is given no food or drink by mouth, and that includes"),
        both("    water."),
        shown(trueOrFalsePrompt),
        keyLine(trueOrFalseBlankDashKey),
    }),
    // C: MRSA spreads by touch, from the wound and the things around it, so contact precautions (gown and gloves) are used; it is not carried in droplets or air.
    question(84, "C", {
        shown(answerAToDBlankDashHeading),
        both("84. An MRSA wound drains more than a dressing can hold. Which precautions apply?"),
        both("  A. Airborne precautions"),
        both("  B. Droplet precautions"),
        both("  C. Contact precautions"),
        both("  D. Protective isolation"),
        both(""),
        shown(" PLEASE choose A,B,C,D  - TYPE THE LETTER then HIT the <enter> key."),
        keyLine(" PLEASE choose A,B,C,D  -ANSWER="),
    }),
    // D: the resident makes the choice; choosing for the resident, however kindly, or by the unit's routine or the family's word, takes that right away.
    question(85, "D", {
        shown(" Multiple choice question,choose answer A,B,C,D-  TYPE THE LETTER"),
        shown("85.Which action of the aide respects a resident's right to make choices?"),
        printed("85.Which action by the aide honors a resident's right to make choices?"),
        shown("    A. Picking out a matching outfit to save the resident effort"),
        printed("    A. Choosing a matching outfit to spare the resident the effort"),
        both("    B. Bathing the resident at the time set for the whole unit"),
        shown("    C. Serving the breakfast the family says the resident likes"),
        printed("    C. Bringing the breakfast that the family says the resident likes"),
        both("    D. Asking the resident what he or she wants to wear today"),
        shown(" PLEASE choose A,B,C,D- TYPE THE LETTER then HIT the <enter> key."),
        keyLine(chooseAToDDashKey),
    }),
    // C: the aide follows the care plan as written and reports changes; dropping or adding a walk changes the plan, which is the nurse's call before the fact, not news after it.
    question(86, "C", {
        shown(answerAToCBlankDashHeading),
        shown("86.The care plan says to walk a resident twice a day. What does the aide do?"),
        printed("86.A resident's care plan calls for a walk twice a day. What does the aide do?"),
        both("      A. Skip the second walk when he seems tired, then tell the nurse"),
        both("      B. Add a third walk on days he feels well, to build strength"),
        both("      C. Walk him as scheduled and report any change to the nurse"),
        shown(chooseAToCDashBlankPrompt),
        keyLine(chooseAToCDashKey),
    }),
    // D: chest pain with shortness of breath can be a heart attack; the aide stays and summons the nurse with the call light. Resting or vital signs first lose time; going off leaves him alone.
    question(87, "D", {
        shown(answerAToDBlankDashHeading),
        shown("87.A resident says he has chest pain and is short of breath. The aide should:"),
        printed("87.A resident reports chest pain and trouble breathing. The aide should:"),
        both("    A. Have him rest in bed and check on him in 15 minutes"),
        both("    B. Take his vital signs first, then tell the nurse"),
        both("    C. Hurry at once to the nurses' station to get the nurse"),
        both("    D. Stay with him and use the call light to get the nurse"),
        shown(" PLEASE choose A,B,C,D -TYPE THE LETTER then HIT the <enter> key."),
        blankAfterAnswer(),
        keyLine(chooseAToDBlankDashKey),
        screenBlankInCopy(),
    }),
    // A: with the chair on the stronger side the resident stands and turns on the stronger leg, which carries the weight; room to turn matters less than the leg that pivots.
    question(88, "A", {
        shown(" Multiple choice question,choose answer A,B,C  -TYPE THE LETTER"),
        shown("88.In a stand-pivot transfer, the wheelchair is placed beside the bed on the:"),
        printed("88. In a stand-pivot transfer, the wheelchair is placed beside the bed on the:"),
        both("   A. Resident's stronger side"),
        shown("   B. Resident's weaker side"),
        printed("   B. Side of the resident's weaker leg"),
        both("   C. Side with the most room to turn"),
        both(""),
        shown(" PLEASE choose A,B,C -TYPE THE LETTER then HIT the <enter> key."),
        keyLine(chooseAToCBlankDashKey),
    }),
    // D: urine left on the skin or the sheet breaks the skin down, so the skin is cleaned and dried and the wet linen changed at once; a pad over a wet sheet or powder leaves the wetness, and cutting fluids dehydrates.
    question(89, "D", {
        shown(answerAToDBlankDashHeading),
        both("89.A resident has been incontinent of urine. What should the aide do?"),
        both("    A. Dust the skin with powder to soak up the wetness"),
        both("    B. Wipe the skin and lay a dry pad over the wet sheet"),
        both("    C. Offer fewer drinks so the resident stays dry"),
        both("    D. Clean and dry the skin and change linen at once"),
        shown(chooseAToDDashPrompt),
        keyLine(chooseAToDDashKey),
    }),
    // B: too little fluid makes the urine dark and scant and the mouth dry; swollen ankles and a sudden weight gain point to too much fluid, and a dehydrated pulse is fast and weak, not slow and strong.
    question(90, "B", {
        shown(answerAToDBlankDashHeading),
        shown(" 90.Which finding may be a sign that a resident is dehydrated?"),
        printed(" 90.Which finding can point to dehydration in a resident?"),
        both("     A. Swelling of the feet and ankles"),
        both("     B. Dark urine and a dry mouth"),
        both("     C. A slow, strong pulse"),
        both("     D. A sudden gain in weight"),
        shown(" PLEASE choose A,B,C,D -THEN HIT THE <ENTER> KEY"),
        keyLine(chooseAToDDashKey),
    }),
    // A: moving each joint through its range keeps it from stiffening; joints held still or bent, or toes pressed down by tight sheets, stiffen in that position.
    question(91, "A", {
        shown(answerAToDBlankDashHeading),
        both(" 91.A resident who stays in bed most of the day is at risk of contractures."),
        both("     Which measure helps prevent them?"),
        both(""),
        both("   A. Doing range-of-motion exercises as planned"),
        both("   B. Keeping the knees bent on pillows all day"),
        both("   C. Keeping the joints still so that they can rest"),
        both("   D. Tucking the top sheet tightly over the toes"),
        shown(chooseAToDDashPrompt),
        keyLine(chooseAToDDashKey),
    }),
    // B: short yes-or-no questions and pictures let a resident with aphasia answer without having to find many words; finishing the sentences takes the chance to speak away, and aphasia is no hearing loss.
    question(92, "B", {
        shown(chooseAToCThenTypeHeading),
        both(" 92. A resident with aphasia has trouble finding words. The aide should:"),
        both("    A. Finish the resident's sentences to save effort"),
        both("    B. Ask yes-or-no questions and use a picture board"),
        both("    C. Speak more loudly so the words are understood"),
        shown(chooseAToCCommaDashPrompt),
        blankAfterAnswer(),
        keyLine(chooseAToCCommaDashKey),
    }),
    // True: the germs of active tuberculosis float in the air and pass around a surgical mask, so staff wear a fitted respirator such as an N95.
    question(93, "T", {
        shown(" TRUE OR FALSE ?"),
        both(" 93.Staff who care for a resident with active"),
        both("    tuberculosis put on a fitted respirator, such as"),
        both("    an N95, rather than a surgical mask, before"),
        both("    going into the room."),
        shown(" TRUE OR FALSE"),
        keyLine(" TRUE OR FALSE-ANSWER="),
    }),
    // True: how long a seizure lasts guides the nurse's care, so the aide notes when it begins and when it ends.
    question(94, "T", {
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
    }),
    // B: a wandering resident is kept safe by going along and redirecting him to an activity; a resident with dementia cannot follow reasons, and a firm explanation only upsets him.
    question(95, "B", {
        shown("           PLEASE CHOOSE A OR B"),
        shown(),
        both(" 95.A resident with dementia who wanders keeps trying to leave by the exit"),
        both("    door. What should the aide do?"),
        both("   A. Explain firmly why he has to stay inside the building"),
        both("   B. Walk along with him and steer him toward an activity"),
        shown(),
        shown("   PLEASE SELECT A OR B -HIT THE <ENTER KEY>"),
        shown(),
        keyLine("   PLEASE SELECT A OR B - ANSWER="),
        screenBlankInCopy(),
        screenBlankInCopy(),
    }),
    // True: a pillow under the calves lets the heels hang free, so they bear no pressure.
    question(96, "T", {
        shown(),
        both(" 96. TRUE OR FALSE ?"),
        both("    A pillow placed under the calves keeps a resident's heels off the mattress."),
        both(""),
        shown(),
        shown("  PLEASE TYPE T OR F     - THEN HIT THE <ENTER> KEY"),
        shown(),
        shown(),
        keyLine(typeTOrFBlankDashKey),
    }),
    // C: the body is bathed gently and kept covered, as in life; the cause of death stays private, valuables go through the nurse, and a pillow under the head keeps blood from pooling in the face.
    question(97, "C", {
        shown(answerAToDWideHeading),
        shown(" 97.Which action shows respect for the resident during post-mortem care?"),
        printed("97.Which action treats the resident with dignity during post-mortem care?"),
        both("     A. Telling the roommate the cause of death to ease worry"),
        both("     B. Handing the rings to a visitor to keep for the family"),
        both("     C. Bathing the body gently and keeping it draped for privacy"),
        both("     D. Laying the body flat without a pillow so it lies straight"),
        shown("  PLEASE choose A,B,C,D - THEN HIT <ENTER > KEY"),
        blankAfterAnswer(),
        keyLine("  PLEASE choose A,B,C,D - ANSWER="),
        screenBlankInCopy(),
        screenBlankInCopy(),
    }),
    // True: hospice care relieves pain and other symptoms when cure is no longer the goal.
    question(98, "T", {
        shown("            TRUE OR FALSE ?"),
        both(" 98.TRUE OR FALSE ?"),
        shown("    Hospice care aims to keep a dying resident comfortable rather than to cure."),
        printed("    Hospice care aims at comfort for a dying resident rather than at a cure."),
        shown(typeTOrFPrompt),
        keyLine(typeTOrFBlankDashKey),
        screenBlankInCopy(),
        screenBlankInCopy(),
    }),
    // False: a fall cannot be stopped; the aide eases the resident to the floor, protecting the head, rather than straining to hold the resident up.
    question(99, "F", {
        shown(trueOrFalseBlankQuestionMark),
        both(" 99. When a resident starts to fall, the aide should try to hold him upright."),
        both(""),
        both(typeTOrFPrompt),
        keyLine("   Please type T or F -ANSWER="),
    }),
    // True: urine spoils a stool specimen, so the resident voids first, into the toilet or a urinal.
    question(100, "T", {
        shown(trueOrFalseBlankQuestionMark),
        both("100. For a stool specimen, the aide asks the resident to pass urine first so"),
        both("     that no urine mixes with the stool."),
        shown(typeTOrFPrompt),
        keyLine(typeTOrFBlankDashKey),
        screenBlankInCopy(),
        screenBlankInCopy(),
    }),
};

constexpr quiz::SectionBank theBank{
    .firstNumber = 81,
    .lastNumber = 100,
    .openingSteps = steps(blank(), colours(redOnCyan), clear(), blank()),
    .passSteps = steps(clear(), blank()),
    .startLines = {pressEnterToTake, " Please press  X  if you want to EXIT this PROGRAM"},
    .otherEntryRule = quiz::OtherEntryRule::AskAgain,
    .greetingSteps = steps(blanks(2), dateLine(), timeLine()),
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
