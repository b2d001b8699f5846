#include "bank.h"

#include "aide_series.h"
#include "bank_text.h"

namespace aidexam2 {

namespace {

using namespace quiz::bank;
using namespace aide_series;

// Headings shared by several questions.
constexpr std::string_view answerAToCTwoBlanksHeading =
    " Multiple choice question,choose answer A,B,C  TYPE THE LETTER";

// Lines whose copy is indented differently from the screen.
constexpr std::string_view chairEnd = "resident lying in bed.";
constexpr std::string_view thickenedA = "A. Through a straw, so that she takes only a small sip each time";
constexpr std::string_view thickenedB = "B. With her head tipped back a little, so the juice goes down";
constexpr std::string_view thickenedC = "C. From a cup, so that she swallows each sip before the next one";
constexpr std::string_view thickenedD = "D. With ice cubes added, so the cold juice is easier to swallow";

// True: sitting puts the body's weight on the small area of the buttocks and tailbone, so a seated resident changes position at least every hour, a resident in bed at least every two hours.
constexpr auto question21 = question(21, "T", {
    shown("                   TRUE OR FALSE?"),
    both("21.A resident sitting in a chair needs her position changed more often than a"),
    shown(indented(4, chairEnd)),
    printed(indented(1, chairEnd)),
    shown(trueOrFalsePrompt),
    keyLine(trueOrFalseSpacedDashKey),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// Alcohol does not kill C. difficile spores; hands are washed with soap and water, whose friction and rinsing remove them.
constexpr auto question22 = question(22, "F", {
    shown("                TRUE OR FALSE?"),
    both("22. An alcohol-based hand rub kills the spores of C. difficile on the hands."),
    shown(),
    shown(trueOrFalsePrompt),
    printed(),
    keyLine(trueOrFalseSpacedDashKey),
});

// False: an adult with healthy lungs has an oxygen saturation of 95 to 100 percent at rest; 92 percent is low and is reported.
constexpr auto question23 = question(23, "F", {
    shown("                   TRUE OR FALSE"),
    both("23. A resident at rest has a pulse oximeter reading of 92 percent. For an adult"),
    both("    with healthy lungs, this is in the normal range."),
    shown(trueOrFalsePrompt),
    keyLine(trueOrFalseSpacedDashKey),
});

// The tub is emptied while she sits, so she does not rise out of water that buoys her and then drops her full weight onto her legs on a slippery tub floor; standing in the water (B) and stepping out first (C) are both that rise.
constexpr auto question24 = question(24, "A", {
    shown(answerAToCTwoBlanksHeading),
    both("24.A resident has finished her tub bath. What should the aide do next?"),
    both("      A. Let all the water drain out of the tub while she stays seated in it"),
    both("      B. Help her stand while the water is in, as it bears part of her weight"),
    both("      C. Help her step out first, so that she does not sit in cooling water"),
    shown(),
    shown(),
    shown(" PLEASE choose A,B,C - TYPE THE LETTER then HIT the <enter> key."),
    keyLine("   Please choose A,B,C -ANSWER="),
    printed(),
});

// C: federal nursing-home rules let a resident see the visitors she chooses at any hour, day or night, and turn away any she does not want; daytime hours (A) and set visiting hours (B) are limits a home may not put on her visits.
constexpr auto question25 = question(25, "C", {
    shown(answerAToCTwoBlanksHeading),
    both("25.When may a resident of a nursing home have visits from family and friends?"),
    both("           A. In the daytime, from 8 in the morning until 8 at night each day"),
    both("           B. In the home's visiting hours, or at other times if she is dying"),
    both("           C. At any hour of the day or the night when she wants to see them"),
    shown(),
    shown(chooseAToCDashBlankPrompt),
    keyLine(chooseAToCDashBlankKey),
});

// B: federal nursing-home rules name a photo or recording that demeans or humiliates a resident, posted online, as mental abuse; exploitation (A) takes advantage of her by threats or pressure for gain, and verbal abuse (C) is words or gestures aimed at her or within her hearing.
constexpr auto question26 = question(26, "B", {
    shown(answerAToCBlankDashHeading),
    both("26.An aide posts a photo mocking a confused resident. Federal rules class it as:"),
    both("      A. Exploitation, as the aide uses her picture for his own gain online"),
    both("      B. Mental abuse, as the picture holds her up to scorn before others"),
    both("      C. Verbal abuse, as the picture mocks her as a spoken insult would"),
    shown(chooseAToCDashBlankPrompt),
    keyLine(chooseAToCDashBlankKey),
});

// B: a condom catheter is held on with elastic tape wound in a spiral, which gives as the penis swells; adhesive (A) and paper (C) tape do not stretch, so even wound in a spiral they can cut off the blood flow.
constexpr auto question27 = question(27, "B", {
    shown(answerAToCBlankDashHeading),
    both("27. How does the aide fasten a condom catheter in place on a resident?"),
    both("   A. With adhesive tape from the supply room, wound in a spiral so it holds"),
    both("   B. With elastic tape, wound round the shaft"),
    both("      in a spiral"),
    both("   C. With paper tape, which is gentle on the skin, wound in a spiral"),
    shown(" PLEASE choose A,B,C  -TYPE THE LETTER then HIT the <enter> key."),
    blankAfterAnswer(),
    keyLine(chooseAToCDashKey),
    screenBlankInCopy(),
});

// A small nail wound can become a serious infection in diabetes, so the aide leaves the nails to the nurse or foot specialist; soaking softens and breaks down the skin.
constexpr auto question28 = question(28, "A", {
    shown(answerAToDBlankDashHeading),
    both("28. A resident with diabetes has thick, long toenails. What should the aide do?"),
    both("       A. Leave the nails as they are, then let the nurse know"),
    both("       B. Cut the nails straight across, then let the nurse know"),
    both("       C. Soak the feet to soften the nails, then let the nurse know"),
    shown(),
    shown(" PLEASE choose A,B,C -TYPE THE LETTER then HIT the <enter> key."),
    printed(),
    keyLine(chooseAToCBlankDashKey),
});

// Protective equipment goes on gown, mask or respirator, goggles or face shield over it, and gloves last, so the gloves cover the gown's cuffs and stay clean; C is the order for taking it off.
constexpr auto question29 = question(29, "B", {
    shown(answerAToDBlankDashHeading),
    both("29.In which order does the aide put on a mask, gloves, a gown and goggles?"),
    both("       A. Gown, gloves, mask, goggles"),
    both("       B. Gown, mask, goggles, gloves"),
    both("       C. Gloves, goggles, gown, mask"),
    both("       D. Mask, gown, gloves, goggles"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// D: orthopnea is shortness of breath lying flat that eases sitting or propped up; dyspnea (A) is any hard or short breathing, not this pattern, apnea (B) is a stop in breathing, and tachypnea (C) is fast breathing.
constexpr auto question30 = question(30, "D", {
    shown(answerAToDBlankDashHeading),
    both(" 30.Lying flat, a resident is short of breath; propped up, he is not. This is:"),
    both("     A. Dyspnea"),
    both("     B. Apnea"),
    both("     C. Tachypnea"),
    both("     D. Orthopnea"),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// Each sip swallowed before the next keeps the mouth from filling faster than she can clear it; a straw sends a larger, quicker gulp (A), a head tipped back opens the airway to the drink (B), and melting ice thins the juice (D).
constexpr auto question31 = question(31, "C", {
    shown(answerAToDBlankDashHeading),
    both(" 31. A resident who has trouble swallowing is on thickened liquids. How should"),
    both("     the aide help her drink her thickened juice?"),
    shown(),
    printed(),
    shown(indented(13, thickenedA)),
    printed(indented(14, thickenedA)),
    shown(indented(13, thickenedB)),
    printed(indented(14, thickenedB)),
    shown(indented(13, thickenedC)),
    printed(indented(14, thickenedC)),
    shown(indented(13, thickenedD)),
    printed(indented(14, thickenedD)),
    shown(chooseAToDDashPrompt),
    keyLine(chooseAToDDashKey),
});

// Encouraging fluids means offering a drink at each visit; older residents may not feel thirst enough to ask (B), and many do not reach for a jug left at the bedside (A).
constexpr auto question32 = question(32, "C", {
    shown(chooseAToCThenTypeHeading),
    both(" 32. A resident's care plan says to encourage fluids. What should the aide do?"),
    both("          A. Offer a full jug of fresh water to keep at her bedside"),
    both("          B. Offer a drink each time that she says she feels thirsty"),
    both("          C. Offer a drink each time the aide comes into her room"),
    shown(chooseAToCCommaDashPrompt),
    blankAfterAnswer(),
    keyLine(chooseAToCCommaDashKey),
});

// The gait belt goes around the waist over clothing, snug with room for flat fingers; next to the skin it rubs and pinches, and around the chest it pulls at the ribs.
constexpr auto question33 = question(33, "C", {
    shown(chooseAToCThenTypeHeading),
    both(" 33. How is a gait belt put on before the aide helps a resident walk?"),
    both("           A. Around the waist, under the clothes, snug"),
    both("           B. Around the chest, under the clothes, snug"),
    both("           C. Around the waist, over the clothes, snug"),
    shown(chooseAToCCommaDashPrompt),
    keyLine(chooseAToCDashKey),
});

// C only: a sentence put in other words gives new sounds and lip shapes to catch (C); high tones are the first lost with age, so a higher pitch is harder to hear (A), and speaking beside the ear hides the face and lips she reads and blurs the sound (B).
constexpr auto question34 = question(34, "2", {
    shown(" Multiple choice question choose 1,2,3,then TYPE the letter"),
    both(" 34.What helps a resident who is hard of hearing understand the aide?"),
    both("           A. Raise the pitch of the voice a little so the words carry better."),
    both("           B. Lean in close and speak by her ear so the words reach her clearly."),
    both("           C. Say a sentence in other words if the resident did not understand."),
    both("   PLEASE SELECT ."),
    both("           1. A and B"),
    both("           2. C only"),
    shown(),
    shown(" PLEASE choose 1 or 2 -TYPE THE LETTER then HIT the <enter> key."),
    printed(),
    keyLine(" PLEASE choose 1,or 2 -ANSWER="),
});

// The eyes are washed with plain water from the inner corner outward, so that matter is wiped away from the tear duct; outer to inner (A) carries it into the duct, and back and forth (B) rubs it over the eye again.
constexpr auto question35 = question(35, "C", {
    shown("  Multiple choice question choose  A,B,C,D"),
    shown("    which includes the correct answer's."),
    both(" 35.During a bed bath, how does the aide wash the resident's eyes?"),
    both("   A. With plain water, wiping from the outer corner inward"),
    both("   B. With plain water, wiping back and forth across the closed lid"),
    both("   C. With plain water, wiping from the inner corner outward"),
    shown(),
    shown("   PLEASE SELECT A,B,C  -HIT THE <ENTER KEY>"),
    shown(),
    keyLine("   PLEASE SELECT A,B,C-ANSWER="),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// C: the container comes to the needle, so the needle is never carried loose; carried by the hub (A) it can stick someone on the way, towels (D) hide the point from the next hand, and it pierces a bag (B).
constexpr auto question36 = question(36, "C", {
    shown("Multiple choice question,choose answer  A,B,C,"),
    both(" 36. The aide finds a used needle in the bed linen. What should the aide do?"),
    both("            A. Carry it by the hub, point down, to the nearest sharps container"),
    both("            B. Seal it in a red biohazard bag and leave it for the waste pickup"),
    both("            C. Bring a sharps container to the bed and drop the needle into it"),
    both("            D. Wrap it in paper towels and drop the bundle in a sharps container"),
    shown("  PLEASE choose A,B,C,D  - THEN HIT THE <ENTER> KEY"),
    shown(),
    shown(),
    shown(),
    keyLine("  PLEASE choose A,B,C,D  -ANSWER="),
});

// C: in later dementia a resident may no longer know her own reflection, so the mirror is covered and her mind turned elsewhere; showing her it is her face (A) asks for a recognition she has lost, and more light (B) or a longer look (D) leaves the stranger in view.
constexpr auto question37 = question(37, "C", {
    shown(answerAToDWideHeading),
    both(" 37.Mrs. Lee, who has dementia, fears the stranger in her mirror. The aide:"),
    both("            A. Sits with her at the mirror and shows her that it is her own face"),
    both("            B. Turns on every light, so that she sees no one else is in the room"),
    both("            C. Hangs a towel over the mirror and talks with her of other things"),
    both("            D. Lets her look on, so she gets used to the face and is less afraid"),
    shown("  PLEASE choose A,B,C,D - THEN HIT <ENTER > KEY"),
    blankAfterAnswer(),
    keyLine("  PLEASE choose A,B,C,D-ANSWER="),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// True: low blood sugar in sleep shows as nightmares and sweating through the bedclothes, often with a headache on waking.
constexpr auto question38 = question(38, "T", {
    shown(trueOrFalseBlankQuestionMark),
    both(" 38.Nightmares and night sweats are signs of low blood sugar during sleep."),
    shown(),
    shown(typeTOrFPrompt),
    keyLine(typeTOrFDashKey),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// The aide walks on the weak side, a little behind, because that is the side the resident is likely to fall toward.
constexpr auto question39 = question(39, "F", {
    both(trueOrFalseBlankQuestionMark),
    both(" 39. An aide helping a resident who has one weak leg to walk should stay close"),
    both("      to the resident's strong side."),
    shown(typeTOrFPrompt),
    keyLine("   Please type T or F-ANSWER="),
});

// Hot water can warp dentures, so they are brushed and rinsed in cool or lukewarm water.
constexpr auto question40 = question(40, "F", {
    shown(trueOrFalseBlankQuestionMark),
    both(" 40. After the aide brushes a resident's dentures, they are rinsed under hot"),
    both("     running water."),
    shown(typeTOrFPrompt),
    keyLine(typeTOrFDashKey),
    screenBlankInCopy(),
    screenBlankInCopy(),
});

// The twenty questions in asking order.
constexpr quiz::QuestionItem questions[] = {
    question21, question22, question23, question24, question25,
    question26, question27, question28, question29, question30,
    question31, question32, question33, question34, question35,
    question36, question37, question38, question39, question40,
};

// The fixed screens of the program, in the order they come.
constexpr auto openingSteps = steps(blank(), colours(redOnCyan), clear(), blank());
constexpr auto passSteps = steps(clear(), blank());
constexpr auto otherEntrySteps = blanks<4>();
constexpr auto greetingSteps = steps(blank(), dateLine(), timeLine());
constexpr auto introSteps = steps(clear(),
                                  lines("Thank you for using aidexam2,this program was created for the purpose",
                                        "  of self study which is dedicated to ENHANCE YOUR KNOWLEDGE",
                                        "                         Thank you.",
                                        "                  START with CAPS lock on   "),
                                  blanks<8>(),
                                  lines("                START WITH CAPS LOCK ON.",
                                        "To take this program test simply read the question and type T or F",
                                        " or A,B,C,D on the multiple choice questions."),
                                  blank());

constexpr quiz::SectionBank theBank{
    .firstNumber = 21,
    .lastNumber = 40,
    .openingSteps = openingSteps,
    .passSteps = passSteps,
    .startLines = {" Please Press <ENTER> If you want to take this TEST", pressXToExit},
    .otherEntryRule = quiz::OtherEntryRule::Greeting,
    .otherEntrySteps = otherEntrySteps,
    .greetingSteps = greetingSteps,
    .nameQuestion = "                    HELLO, What is your NAME",
    .nameReply = "                    Nice to meet you, ",
    .continueLine = " Press the <ENTER>key to continue",
    .introSteps = introSteps,
    .questions = questions,
    .gotText = got,
    .rightText = correctAnswersAnd,
    .wrongText = wrongAnswers,
    .printerReminder = printerReminder,
    .blanksBeforeVerdict = 4,
    .failText = " SORRY you have FAILED this TEST, TIME for you  to review ",
    .passText = "CONGRATULATION you have PASS this TEST, You should try the next TEST  SERIES.",
    .blanksAfterVerdict = 0,
    .copyQuestionLines = {copyQuestion, "Please type Y OR N"},
    .missedHeading = missedHeading,
    .copyGotText = got,
    .copyCorrectText = correctAnswersAnd,
    .copyWrongText = wrongAnswers,
    .screenBlanksBeforeMissedList = 2,
    .screenBlanksAfterMissedList = 1,
};

}  // namespace

const quiz::SectionBank& bank() { return theBank; }

}  // namespace aidexam2
