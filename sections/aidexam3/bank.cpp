#include "bank.h"

#include "aide_series.h"
#include "bank_text.h"

namespace aidexam3 {

namespace {

using namespace quiz::bank;
using namespace aide_series;

// Texts that several questions share.
constexpr Text chooseABCPromptClose =
    " PLEASE choose A,B,C-TYPE THE LETTER then HIT the <enter> key.";

constexpr quiz::QuestionItem questions[] = {
        // True: oxygen feeds fire, so any spark or flame near it can start a fire that spreads fast.
        question(41, "T", {
            shown("                   TRUE OR FALSE?"),
            both("41.Smoking and open flames are kept away from a resident who is using oxygen."),
            both(""),
            shown(trueOrFalsePrompt),
            keyLine(trueOrFalseKey),
            screenBlankInCopy(),
            screenBlankInCopy(),
        }),
        // True: the aide reports to the nurse who supervises the care; the nurse assesses and decides whether to call the doctor.
        question(42, "T", {
            shown("                TRUE OR FALSE?"),
            both("42.A nurse aide who notices a change in a resident's condition reports it first"),
            both("   to the nurse, who then decides whether the doctor must be called."),
            shown(trueOrFalsePrompt),
            keyLine(trueOrFalseKey),
        }),
        // True: failing to provide needed care is neglect, and it is reported like any other mistreatment.
        question(43, "T", {
            shown("                   TRUE OR FALSE"),
            both("43. Failing to give a resident needed care, such as food, fluids or turning, is"),
            both("    called neglect, and the aide reports it to the nurse at once."),
            shown(trueOrFalsePrompt),
            keyLine(trueOrFalseKey),
        }),
        // A: gloves are the most contaminated item and come off first; the gown, eye protection and mask follow, with hand hygiene at the end.
        question(44, "A", {
            shown(" Multiple choice question,choose answer A,B,C,D  TYPE THE LETTER"),
            both("44.When protective equipment is taken off, which item is removed first?"),
            both("      A. Gloves"),
            both("      B. Goggles or face shield"),
            both("      C. Gown"),
            both("      D. Mask or respirator"),
            shown(),
            shown(" PLEASE choose A,B,C,D - TYPE THE LETTER then HIT the <enter> key."),
            keyLine(chooseAbcdSpacedKey),
            printed(),
        }),
        // B: an arm above the heart reads falsely low and an arm hanging below it reads falsely high; supported at heart level gives the true reading.
        question(45, "B", {
            shown(" Multiple choice question,choose answer A,B,C  TYPE THE LETTER"),
            both("45.Where should the resident's arm be while the aide measures blood pressure?"),
            both("       A. Raised above the level of the heart"),
            both("       B. Supported at the level of the heart"),
            both("       C. Hanging down below the level of the heart"),
            both(""),
            shown(chooseAbcPrompt),
            keyLine(chooseAbcKey),
        }),
        // C: the radial artery runs along the thumb side of the wrist; the inner elbow is the brachial pulse.
        question(46, "C", {
            shown(chooseAbcHeading),
            both("46 The aide feels for a resident's radial pulse at which spot?"),
            both("      A. The inner side of the elbow"),
            both("      B. The little-finger side of the wrist"),
            both("      C. The thumb side of the wrist"),
            shown(chooseAbcPrompt),
            keyLine(chooseAbcKey),
        }),
        // D: the armpit is outside the body and reads lowest; the rectal site reads highest.
        question(47, "D", {
            shown(" Multiple choice question,choose answer A,B,C,D-TYPE THE LETTER"),
            both("47. Which temperature site usually gives the lowest reading?"),
            both("    A. Rectal"),
            both("    B. Oral"),
            both("    C. Tympanic (ear)"),
            both("    D. Axillary (underarm)"),
            shown(" PLEASE choose A,B,C,D -TYPE THE LETTER then HIT the <enter> key."),
            blankAfterAnswer(),
            keyLine(chooseAbcdSpacedKey),
            screenBlankInCopy(),
        }),
        // C: the fracture pan is flat at one end and slides under a resident who cannot lift the hips; a commode needs the resident out of bed.
        question(48, "C", {
            shown(chooseAbcHeading),
            both("48.Which item is used for toileting in bed when a resident cannot lift the hips?"),
            both("       A. A regular bedpan"),
            both("       B. A bedside commode"),
            both("       C. A fracture pan"),
            both(""),
            shown(" PLEASE choose A,B,C -TYPE THE LETTER then HIT the <enter> key."),
            keyLine(chooseAbcSpacedDashKey),
        }),
        // C: clean first, then catch the midstream once the first urine has flushed germs away; the first urine or urine poured from a bedpan is not a clean catch.
        question(49, "C", {
            shown(chooseAbcHeading),
            both("49.How does the aide help a resident collect a clean-catch urine specimen?"),
            both("     A. Clean the area, then catch the first urine of the stream in the cup"),
            both("     B. Clean the area, have the resident void in a bedpan, then fill the cup"),
            both("     C. Clean the area, let some urine pass, then catch"),
            both("        the middle part of the stream"),
            shown(chooseABCPromptClose),
            keyLine(chooseAbcKey),
        }),
        // B: Sims' position is on the left side with the upper knee bent toward the chest; on the back with the head raised is Fowler's.
        question(50, "B", {
            shown(chooseAbcHeading),
            both(" 50.A resident is placed in the Sims' position before an enema. How is the"),
            both("     resident lying?"),
            both("     A. On the back, with the head of the bed raised to 45 degrees"),
            both("     B. On the left side, with the upper knee drawn up toward the chest"),
            both("     C. Face down on the abdomen, with the head turned to one side"),
            shown(chooseABCPromptClose),
            keyLine(chooseAbcSpacedDashKey),
        }),
        // C: the walker goes ahead first so it can carry weight, then the resident steps into it, weaker leg first.
        question(51, "C", {
            shown(chooseAbcdHeading),
            both(" 51. A resident walks with a standard walker. What does the resident do first?"),
            both(""),
            both(""),
            both("             A. Step forward with the weaker leg"),
            both("             B. Step forward with the stronger leg"),
            both("             C. Move the walker a short step ahead"),
            both("             D. Slide both feet forward together"),
            shown(chooseAbcdPrompt),
            keyLine(chooseAbcdKey),
        }),
        // C: a drooping face and slurred speech are stroke signs; the nurse must know at once and when they began. Waiting to see if they pass or worsen loses time.
        question(52, "C", {
            shown(" Multiple choice question choose A,B,C-Then TYPE the letter"),
            both(" 52. A resident's face suddenly droops and speech is slurred. The aide should:"),
            both("          A. Let the resident rest, as such signs often pass in minutes"),
            both("          B. Ask the resident to smile and speak, and report if they worsen"),
            both("          C. Report it to the nurse at once and note the time the"),
            both("             signs began"),
            both("   PLEASE CHOOSE A,B,C- TYPE THE LETTER then Hit the <enter> key"),
            keyLine(" PLEASE CHOOSE A,B,C-ANSWER="),
        }),
        // C: pressure over bony parts cuts off blood flow within hours; a resident who cannot move is turned at least every two hours.
        question(53, "C", {
            shown(chooseAbcThenTypeHeading),
            both(" 53. How often should a resident who cannot move in bed be repositioned?"),
            both("           A. At least every eight hours"),
            both("           B. At least every four hours"),
            both("           C. At least every two hours"),
            shown(chooseAbcCommaPrompt),
            keyLine(chooseAbcKey),
        }),
        // A: meeting the need behind the getting up (toileting, activity, company) is a restraint alternative; an alarm alone only warns, and a lap tray that keeps him seated is a restraint.
        question(54, "A", {
            shown(" Multiple choice question choose A,B,C,- Then TYPE the LETTER"),
            both(" 54.A confused resident keeps trying to get up alone. What should the aide try?"),
            both("           A. Offer toileting, a walk and frequent visits"),
            both("           B. Rely on a bed alarm alone to alert the staff"),
            both("           C. Keep the resident seated behind a lap tray"),
            shown(),
            shown(chooseABCPromptClose),
            keyLine("   PLEASE SELECT A,B,C - ANSWER="),
            printed(),
            printed(),
            printed(),
            printed(),
        }),
        // B: a religious diet is respected with a tray that follows it; scraping the pork off leaves food that has touched it.
        question(55, "B", {
            shown("  Multiple choice question choose  A,B,C,D"),
            shown(),
            both(" 55.A resident whose faith forbids pork is served pork. What should the aide do?"),
            both("   A. Explain that the dietitian planned the meal"),
            both("   B. Return the tray and get one that fits the diet"),
            both("   C. Scrape the pork off the plate and serve the rest"),
            both("   D. Encourage the resident to taste a small amount"),
            shown("   PLEASE SELECT A,B,C,D -HIT THE <ENTER KEY>"),
            shown(),
            keyLine("   PLEASE SELECT A,B,C,D-ANSWER="),
            screenBlankInCopy(),
            screenBlankInCopy(),
        }),
        // C: withdrawal from people and activities once enjoyed is a sign of depression; the other choices are ordinary, healthy behaviour.
        question(56, "C", {
            shown(chooseAbcdWideHeading),
            both(" 56. Which change in a resident is a possible sign of depression to report?"),
            both("            A. Asking for a second helping at dinner"),
            both("            B. Joining the weekly bingo game"),
            both("            C. Losing interest in visitors and hobbies"),
            both("            D. Talking with the roommate about family"),
            shown("  PLEASE choose A,B,C,D  - THEN HIT THE <ENTER> KEY"),
            shown(),
            shown(),
            shown(),
            keyLine("  PLEASE choose A,B,C,D  - ANSWER="),
        }),
        // C: fluids soften the stool and fiber adds bulk; the bowel comes to depend on a daily laxative, and holding the urge or milk and cheese make constipation worse.
        question(57, "C", {
            shown(chooseAbcdWideHeading),
            both(" 57.Which measure helps prevent constipation in a resident?"),
            both("   A. A mild laxative taken every day"),
            both("   B. Holding back the urge until a set time"),
            both("   C. Plenty of fluids and high-fiber foods"),
            both("   D. Extra milk and cheese at each meal"),
            shown("  PLEASE choose A,B,C,D - THEN HIT <ENTER > KEY"),
            blankAfterAnswer(),
            keyLine("  PLEASE choose A,B,C,D - ANSWER="),
            screenBlankInCopy(),
            screenBlankInCopy(),
        }),
        // False: redness that does not fade is a first sign of a pressure injury; it is reported, and rubbing it damages the tissue further.
        question(58, "F", {
            shown(trueOrFalseHeading),
            both(" 58.Reddened skin over a hip that does not fade should be massaged by the aide."),
            both(""),
            shown(typeTOrFPrompt),
            keyLine("  PLEASE CHOOSE TYPE T OR F-ANSWER="),
            screenBlankInCopy(),
            screenBlankInCopy(),
        }),
        // False: soiled linen is held away from the uniform so that germs are not carried to the next resident.
        question(59, "F", {
            both(trueOrFalseHeading),
            both(" 59. Soiled linen may be carried against the uniform to the laundry hamper."),
            both(""),
            shown(typeTOrFPrompt),
            keyLine("  PLEASE CHOOSE  T OR F-ANSWER="),
        }),
        // False: denial usually comes first and acceptance last (denial, anger, bargaining, depression, acceptance).
        question(60, "F", {
            shown(trueOrFalseHeading),
            both(" 60. In the stages of grief, acceptance usually comes first and denial comes"),
            both("     last."),
            shown(typeTOrFPrompt),
            keyLine(typeTOrFKey),
            screenBlankInCopy(),
            screenBlankInCopy(),
        }),
};

constexpr quiz::SectionBank theBank{
    .firstNumber = 41,
    .lastNumber = 60,
    .openingSteps = blanks(3),
    .passSteps = steps(clear(), blank()),
    .startLines = {" PLEASE PRESS <ENTER> IF YOU WANT TO TAKE THIS TEST", " PLEASE PRESS  X  IF YOU WANT TO EXIT THIS PROGRAM"},
    .otherEntryRule = quiz::OtherEntryRule::AskAgain,
    .greetingSteps = steps(blanks(3), dateLine(), timeLine()),
    .nameQuestion = nameQuestion,
    .nameReply = nameReply,
    .continueLine = continueLine,
    .introSteps = introduction,
    .questions = questions,
    .gotText = got,
    .rightText = correctAnswers,
    .wrongText = wrongAnswers,
    .printerReminder = printerReminder,
    .blanksBeforeVerdict = 4,
    .failText = failedTimeForReview,
    .passText = passedTryNext,
    .blanksAfterVerdict = 0,
    .copyQuestionLines = {copyQuestion, typeYOrN},
    .missedHeading = missedHeading,
    .copyGotText = got,
    .copyCorrectText = correctAnswers,
    .copyWrongText = wrongAnswers,
    .screenBlanksBeforeMissedList = 0,
    .screenBlanksAfterMissedList = 0,
};

}  // namespace

const quiz::SectionBank& bank() { return theBank; }

}  // namespace aidexam3
