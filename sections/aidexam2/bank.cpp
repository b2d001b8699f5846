#include "bank.h"

#include "aide_series.h"
#include "bank_text.h"

namespace aidexam2 {

namespace {

using namespace quiz::bank;
using namespace aide_series;

// Headings shared by several questions.
constexpr Text chooseAbcTwoBlanksHeading =
    " Multiple choice question,choose answer A,B,C  TYPE THE LETTER";

// Lines whose copy is indented differently from the screen.
constexpr Text refusalEnd = "and reports it to the nurse.";
constexpr Text thickenedA = "A. Give the plain water, since water is harmless";
constexpr Text thickenedB = "B. Give the plain water through a straw, in small sips";
constexpr Text thickenedC = "C. Offer a drink thickened as ordered and tell the nurse";
constexpr Text thickenedD = "D. Give a cup of ice chips, since ice is not a drink";

constexpr quiz::QuestionItem questions[] = {
        // A resident may refuse any care; the aide respects the choice and tells the nurse, who follows up.
        question(21, "T", {
            shown("                   TRUE OR FALSE?"),
            both("21.A resident has the right to refuse a bath. The aide respects the refusal"),
            shown(indented<4, refusalEnd>),
            printed(indented<1, refusalEnd>),
            shown(trueOrFalsePrompt),
            keyLine(trueOrFalseSpacedKey),
            screenBlankInCopy(),
            screenBlankInCopy(),
        }),
        // Alcohol does not kill C. difficile spores; hands are washed with soap and water, whose friction and rinsing remove them.
        question(22, "F", {
            shown("                TRUE OR FALSE?"),
            both("22. An alcohol-based hand rub kills the spores of C. difficile on the hands."),
            shown(),
            shown(trueOrFalsePrompt),
            printed(),
            keyLine(trueOrFalseSpacedKey),
        }),
        // The normal adult rate at rest is 12 to 20 breaths a minute; 28 is fast and is reported to the nurse.
        question(23, "F", {
            shown("                   TRUE OR FALSE"),
            both("23. A resident at rest who breathes 28 times a minute has a normal adult rate"),
            both("    of breathing, and the aide has nothing to report."),
            shown(trueOrFalsePrompt),
            keyLine(trueOrFalseSpacedKey),
        }),
        // The water is measured with a bath thermometer before the resident gets in; older skin burns easily and feeling may be dulled, so a foot is no safe test, and oil makes the tub slippery.
        question(24, "A", {
            shown(chooseAbcTwoBlanksHeading),
            both("24.What should the aide do before helping a resident into a tub bath?"),
            both("      A. Measure the water temperature with a bath thermometer"),
            both("      B. Pour bath oil into the water to keep the skin from drying"),
            both("      C. Let the resident put a foot in the water to judge the heat"),
            shown(),
            shown(),
            shown(" PLEASE choose A,B,C - TYPE THE LETTER then HIT the <enter> key."),
            keyLine("   Please choose A,B,C -ANSWER="),
            printed(),
        }),
        // Resident information is shared only with the care team and only where others cannot hear; a post without the name can still identify the resident.
        question(25, "C", {
            shown(chooseAbcTwoBlanksHeading),
            both("25.Where may the aide share information about a resident's care?"),
            both("           A. In the elevator, if speaking quietly"),
            both("           B. On social media, if the name is left out"),
            both("           C. In a private area, with the care team"),
            shown(),
            shown(chooseAbcPrompt),
            keyLine(chooseAbcSpacedKey),
        }),
        // A resident's belongings are the resident's own: the aide asks before touching, moving or throwing anything away.
        question(26, "B", {
            shown(chooseAbcHeading),
            both("26.The aide wants to tidy a resident's bedside drawer. What comes first?"),
            both("      A. Throw away the items that look old or broken"),
            both("      B. Ask the resident for permission to sort it"),
            both("      C. Move the extra items to a storage closet"),
            shown(chooseAbcPrompt),
            keyLine(chooseAbcSpacedKey),
        }),
        // B: a blood thinner makes any nick bleed long, and an electric razor keeps a blade off the skin; extra cream or a careful hand does not make a blade safe.
        question(27, "B", {
            shown(chooseAbcHeading),
            both("27. A resident who takes a blood thinner needs a shave. Which razor is used?"),
            both("   A. A new disposable safety razor, used slowly with plenty of shaving cream"),
            both("   B. An electric razor, used on dry skin"),
            both("      with gentle strokes"),
            both("   C. A straight razor held at a low angle by a trained staff member"),
            shown(" PLEASE choose A,B,C  -TYPE THE LETTER then HIT the <enter> key."),
            blankAfterAnswer(),
            keyLine(chooseAbcKey),
            screenBlankInCopy(),
        }),
        // A small nail wound can become a serious infection in diabetes, so the aide reports the nails and leaves the cutting to the nurse or foot specialist; soaking softens and injures the skin.
        question(28, "A", {
            shown(chooseAbcdHeading),
            both("28. A resident with diabetes has thick, long toenails. What should the aide do?"),
            both("       A. Report the nails to the nurse and leave them uncut"),
            both("       B. Cut the nails straight across with clean clippers"),
            both("       C. Soak the feet well, then trim the nails with clippers"),
            shown(),
            shown(" PLEASE choose A,B,C -TYPE THE LETTER then HIT the <enter> key."),
            printed(),
            keyLine(chooseAbcSpacedDashKey),
        }),
        // Protective equipment goes on gown, mask or respirator, goggles or face shield, and gloves last, so the gloves cover the gown's cuffs and stay clean.
        question(29, "B", {
            shown(chooseAbcdHeading),
            both("29.In which order are a gown, mask, goggles and gloves put on?"),
            both("       A. Gloves, gown, mask, goggles"),
            both("       B. Gown, mask, goggles, gloves"),
            both("       C. Mask, goggles, gloves, gown"),
            both("       D. Goggles, gloves, gown, mask"),
            shown(chooseAbcdPrompt),
            keyLine(chooseAbcdKey),
        }),
        // People change their breathing when they know it is being counted, so the aide keeps the fingers on the wrist after the pulse; talking upsets the count too.
        question(30, "D", {
            shown(chooseAbcdHeading),
            both(" 30.How should the aide count a resident's respirations?"),
            both("     A. Tell the resident to breathe normally during the count"),
            both("     B. Count for 15 seconds while the resident is talking"),
            both("     C. Ask the resident to take slow, deep breaths to count"),
            both("     D. Keep the fingers on the wrist as if taking the pulse"),
            shown(chooseAbcdPrompt),
            keyLine(chooseAbcdKey),
        }),
        // Thin liquids, ice chips included once they melt, can be breathed into the lungs by a resident who swallows poorly; only liquids thickened as ordered are given, and a straw makes sips larger and faster.
        question(31, "C", {
            shown(chooseAbcdHeading),
            both(" 31. A resident who has trouble swallowing is on thickened liquids and asks for"),
            both("     a glass of plain water. What should the aide do?"),
            shown(),
            printed(),
            shown(indented<13, thickenedA>),
            printed(indented<14, thickenedA>),
            shown(indented<13, thickenedB>),
            printed(indented<14, thickenedB>),
            shown(indented<13, thickenedC>),
            printed(indented<14, thickenedC>),
            shown(indented<13, thickenedD>),
            printed(indented<14, thickenedD>),
            shown(chooseAbcdPrompt),
            keyLine(chooseAbcdKey),
        }),
        // Encouraging fluids means offering drinks often and keeping them within reach; older residents may not feel thirst until they are already short of fluid.
        question(32, "C", {
            shown(chooseAbcThenTypeHeading),
            both(" 32. The care plan says to encourage fluids. What should the aide do?"),
            both("          A. Offer fluids only with meals and snacks"),
            both("          B. Wait until the resident asks for a drink"),
            both("          C. Offer fluids often and keep water in reach"),
            shown(chooseAbcCommaPrompt),
            blankAfterAnswer(),
            keyLine(chooseAbcCommaKey),
        }),
        // The gait belt goes around the waist over clothing, snug with room for the flat fingers; a loose belt slides, and one under the arms pulls at the shoulders.
        question(33, "C", {
            shown(chooseAbcThenTypeHeading),
            both(" 33. How is a gait belt put on before the aide helps a resident walk?"),
            both("           A. Around the chest, under the arms, snug"),
            both("           B. Around the hips, over clothing, loose"),
            both("           C. Around the waist, over clothing, snug"),
            shown(chooseAbcCommaPrompt),
            keyLine(chooseAbcKey),
        }),
        // Facing the resident in good light lets the face and lips be read, and a slow, clear, lower voice suits age-related hearing loss; shouting distorts the words, so A and C are true and B is false.
        question(34, "2", {
            shown(" Multiple choice question choose 1,2,3,then TYPE the letter"),
            both(" 34.Which actions help a resident who is hard of hearing understand the aide?"),
            both("           A. Face the resident in good light before speaking."),
            both("           B. Shout the words loudly into the resident's ear."),
            both("           C. Speak slowly and clearly in a lower tone of voice."),
            both("   PLEASE SELECT ."),
            both("           1. A and B"),
            both("           2. A and C"),
            shown(),
            shown(" PLEASE choose 1 or 2 -TYPE THE LETTER then HIT the <enter> key."),
            printed(),
            keyLine(" PLEASE choose 1,or 2 -ANSWER="),
        }),
        // The eyes are washed with plain water, since soap irritates them, from the inner corner outward, so that matter is wiped away from the tear duct.
        question(35, "C", {
            shown("  Multiple choice question choose  A,B,C,D"),
            shown("    which includes the correct answer's."),
            both(" 35.During a bed bath, how does the aide wash the resident's eyes?"),
            both("   A. With soap and water, wiping from the outer corner inward"),
            both("   B. With soap and water, wiping from the inner corner outward"),
            both("   C. With plain water, wiping from the inner corner outward"),
            shown(),
            shown("   PLEASE SELECT A,B,C  -HIT THE <ENTER KEY>"),
            shown(),
            keyLine("   PLEASE SELECT A,B,C-ANSWER="),
            screenBlankInCopy(),
            screenBlankInCopy(),
        }),
        // A used needle goes uncapped straight into a puncture-resistant sharps container; recapping is how most needle sticks happen, and paper, trash and linen let it pierce someone later.
        question(36, "C", {
            shown("Multiple choice question,choose answer  A,B,C,"),
            both(" 36. The aide finds a used needle in the bed linen. What should the aide do?"),
            both("            A. Recap the needle, then carry it to the nurse"),
            both("            B. Wrap the needle in a paper towel for the trash"),
            both("            C. Drop it, uncapped, into a sharps container"),
            both("            D. Put the needle in the linen bag for the laundry"),
            shown("  PLEASE choose A,B,C,D  - THEN HIT THE <ENTER> KEY"),
            shown(),
            shown(),
            shown(),
            keyLine("  PLEASE choose A,B,C,D  -ANSWER="),
        }),
        // Residents have the right to private mail: it is handed over unopened, and the aide opens or reads it only when the resident asks.
        question(37, "C", {
            shown(chooseAbcdWideHeading),
            both(" 37.A letter arrives for a resident. What should the aide do with it?"),
            both("            A. Open it first and read it aloud to the resident"),
            both("            B. Keep it for the family to open at their next visit"),
            both("            C. Hand it to the resident with the envelope unopened"),
            both("            D. Leave it at the nurses' station for the nurse to open"),
            shown("  PLEASE choose A,B,C,D - THEN HIT <ENTER > KEY"),
            blankAfterAnswer(),
            keyLine("  PLEASE choose A,B,C,D-ANSWER="),
            screenBlankInCopy(),
            screenBlankInCopy(),
        }),
        // Shakiness, sweating and sudden confusion are classic signs of low blood sugar and are reported to the nurse at once.
        question(38, "T", {
            shown(trueOrFalseHeading),
            both(" 38.Shaking, sweating and sudden confusion can be signs of low blood sugar."),
            shown(),
            shown(typeTOrFPrompt),
            keyLine(typeTOrFKey),
            screenBlankInCopy(),
            screenBlankInCopy(),
        }),
        // The aide walks on the weak side, a little behind, because that is the side the resident is likely to fall toward.
        question(39, "F", {
            both(trueOrFalseHeading),
            both(" 39. An aide helping a resident who has one weak leg to walk should stay close"),
            both("      to the resident's strong side."),
            shown(typeTOrFPrompt),
            keyLine("   Please type T or F-ANSWER="),
        }),
        // Hot water can warp dentures, and they are cleaned over a sink lined with a towel or partly filled with water so they do not break if dropped.
        question(40, "F", {
            shown(trueOrFalseHeading),
            both(" 40. Dentures are cleaned with hot water and brushed over an empty sink with no"),
            both("     towel or water in it."),
            shown(typeTOrFPrompt),
            keyLine(typeTOrFKey),
            screenBlankInCopy(),
            screenBlankInCopy(),
        }),
};

constexpr quiz::SectionBank theBank{
    .firstNumber = 21,
    .lastNumber = 40,
    .openingSteps = steps(blank(), colours(redOnCyan), clear(), blank()),
    .passSteps = steps(clear(), blank()),
    .startLines = {" Please Press <ENTER> If you want to take this TEST", pressXToExit},
    .otherEntryRule = quiz::OtherEntryRule::Greeting,
    .otherEntrySteps = blanks(4),
    .greetingSteps = steps(blank(), dateLine(), timeLine()),
    .nameQuestion = "                    HELLO, What is your NAME",
    .nameReply = "                    Nice to meet you, ",
    .continueLine = " Press the <ENTER>key to continue",
    .introSteps = steps(clear(),
                        lines("Thank you for using aidexam2,this program was created for the purpose",
                              "  of self study which is dedicated to ENHANCE YOUR KNOWLEDGE",
                              "                         Thank you.",
                              "                  START with CAPS lock on   "),
                        blanks(8),
                        lines("                START WITH CAPS LOCK ON.",
                              "To take this program test simply read the question and type T or F",
                              " or A,B,C,D on the multiple choice questions."),
                        blank()),
    .questions = questions,
    .gotText = got,
    .rightText = correctAnswers,
    .wrongText = wrongAnswers,
    .printerReminder = printerReminder,
    .blanksBeforeVerdict = 4,
    .failText = " SORRY you have FAILED this TEST, TIME for you  to review ",
    .passText = "CONGRATULATION you have PASS this TEST, You should try the next TEST  SERIES.",
    .blanksAfterVerdict = 0,
    .copyQuestionLines = {copyQuestion, "Please type Y OR N"},
    .missedHeading = missedHeading,
    .copyGotText = got,
    .copyCorrectText = correctAnswers,
    .copyWrongText = wrongAnswers,
    .screenBlanksBeforeMissedList = 2,
    .screenBlanksAfterMissedList = 1,
};

}  // namespace

const quiz::SectionBank& bank() { return theBank; }

}  // namespace aidexam2
