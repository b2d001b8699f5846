#include "bank.h"

#include "bank_text.h"
#include "ward_series.h"

namespace wardexam5 {

namespace {

using namespace quiz::bank;
using namespace ward_series;

// A dried plaster cast is hard and rings hollow (resonant) when tapped; a cool, damp feel (B), warmth (C), a dull thud (D) or a gray look (E) mean the plaster is still setting or wet inside.
constexpr auto question81 = question(81, "A", {
    both("81. Which finding shows that a new plaster cast has dried all the way through?"),
    both(sideBySide("    A. It rings hollow when it is tapped", "D. It gives a dull thud when tapped")),
    both(sideBySide("    B. It feels cool and damp to touch", "E. It has turned a pale, even gray")),
    both("    C. It still feels warm all over when touched with the back of a hand"),
    shown(chooseAToEFirstPrompt),
    printed(chooseAToEFirstPrompt),
    keyLine(correctAnswer),
});

// Pain that the ordered opioid does not ease and that rises when the toes are stretched passively are the early signs; a foul smell with aching pain means infection and a burning spot a pressure sore under the cast, while itching and pain eased by the opioid (C) are expected.
constexpr auto question82 = question(82, "D", {
    both("82. Which finding in a client with a new leg cast suggests compartment syndrome?"),
    shown(),
    printed(),
    both(acrossRows("    A. A foul smell and aching pain under the cast, five days after it went on",
                     "    B. Itching under the cast that grows worse at night and keeps the client up",
                     "    C. Strong pain at the break, worse on moving, that eases with the opioid")),
    both("    D. Pain the opioid does not ease, worse when the nurse stretches the toes"),
    both("    E. A burning spot under the cast over the heel that feels worse each day"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    keyLine(correctAnswerIndented),
    screenBlankInCopy(),
});

// A bone density T-score of -2.5 or lower is osteoporosis, so -2.5 is the highest score that counts; -1.0 to above -2.5 (A, B, C) is low bone mass (osteopenia), and -3.0 (E) is osteoporosis but not its highest score.
constexpr auto question83 = question(83, "D", {
    both("83. Which is the highest bone density T-score that counts as osteoporosis?"),
    shown(),
    both("    A. A T-score of -1.0"),
    both("    B. A T-score of -1.5"),
    both("    C. A T-score of -2.0"),
    both("    D. A T-score of -2.5"),
    both("    E. A T-score of -3.0"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEBlankDashIndented),
    keyLine(correctAnswerBlankBeforeKey),
    screenBlankInCopy(),
});

// Acute osteomyelitis needs about 4 to 6 weeks of antibiotics, often through a long IV line at home, to reach bone with its poor blood supply; the 7 to 10 days of most infections (A) lets it come back, and months (C, D) or years (E) are for a chronic or implant infection, if then.
constexpr auto question84 = question(84, "B", {
    both("84. How long are antibiotics usually given for acute osteomyelitis in an adult?"),
    shown(),
    both("    A. For 7 to 10 days"),
    both("    B. For 4 to 6 weeks"),
    both(acrossRows("    C. For 3 to 4 months",
                     "    D. For 6 to 9 months")),
    both("    E. For 1 to 2 years"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEBlankDashIndented),
    keyLine(correctAnswerIndented),
    screenBlankInCopy(),
});

// Fat embolism, 1 to 3 days after a long-bone fracture: confusion, fast breathing, petechiae; B is a clot, D a nerve or circulation check.
constexpr auto question85 = question(85, "A", {
    both("85. Two days after a fractured femur, which finding suggests a fat embolism?"),
    shown(),
    both(acrossRows("    A. Sudden confusion, fast breathing and tiny red spots on the chest",
                     "    B. Pain, warmth and swelling in the calf of the leg that is not broken",
                     "    C. Bruising and swelling spreading around the fracture")),
    both("    D. Numbness and tingling in the toes of the leg with the fracture"),
    both("    E. Constipation and a bloated belly after two days in bed on opioids"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToDBlankDashIndented),
    keyLine(correctAnswerIndented),
    screenBlankInCopy(),
});

// The muscles pull a broken hip up and roll it out: the leg is shorter and turned outward; shorter and turned inward (B) is the picture of a hip dislocated backward.
constexpr auto question86 = question(86, "C", {
    both("86. After a fall, which finding suggests that a client has a fractured hip?"),
    shown(),
    both("    A. The injured leg is longer and turned outward"),
    both("    B. The injured leg is shorter and turned inward"),
    both("    C. The injured leg is shorter and turned outward"),
    both("    D. Both legs are the same length and point straight up"),
    both("    E. The injured leg is longer and turned inward"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToECommaIndented),
    keyLine(correctAnswerIndented),
    screenBlankInCopy(),
});

// Posterior hip precautions forbid flexion past 90 degrees, crossing the midline and turning the hip inward (toes in); turning it outward (A) is the anterior approach's precaution, and a raised seat (B), a straight hip (C) and moving the leg out to the side (D) are allowed.
constexpr auto question87 = question(87, "E", {
    both("87. Which move do posterior hip precautions forbid after a hip replacement?"),
    both(acrossRows("    A. Turning the knee and foot of the new leg outward while the client stands",
                     "       at the sink to wash up")),
    both("    B. Sitting on a raised seat with the knees a little lower than the hips"),
    both(acrossRows("    C. Standing with the new hip held straight and the feet apart, to reach up",
                     "       to a shelf at shoulder height")),
    both("    D. Sliding the new leg out to the side and back while lying on the back"),
    both(acrossRows("    E. Rolling the knee and foot of the new leg inward while the client lies on",
                     "       the back")),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEBlankDash),
    keyLine(correctAnswerTwiceIndented),
    screenBlankInCopy(),
});

// Oral methotrexate for rheumatoid arthritis is taken once a week on one set day; taking it daily (D, E) or every other day (C) is a known cause of fatal overdose, and two doses a week (B) doubles it.
constexpr auto question88 = question(88, "A", {
    both("88. How often is oral methotrexate usually taken for rheumatoid arthritis?"),
    shown(),
    both(sideBySide("    A. One dose a week", "D. One dose a day")),
    both(sideBySide("    B. Two doses a week", "E. Two doses a day")),
    both("    C. One dose every other day"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    keyLine(correctAnswer),
    screenBlankInCopy(),
});

// Walking starts on the day of surgery or the next, once the client is stable; waiting for the drain to come out (A), 48 hours of bed rest (B), a 90-degree bend (D) or the staples out (E) delays it and invites clots and stiffness.
constexpr auto question89 = question(89, "C", {
    both("89. When does a client usually begin walking after a total knee replacement?"),
    shown(),
    both("    A. On the second or third day, after the wound drain has been taken out"),
    both("    B. On the third day, after 48 hours of bed rest to protect the new joint"),
    both("    C. On the day of surgery or the next day, once the client is stable"),
    both("    D. On the day the knee first bends to 90 degrees without much pain"),
    both("    E. About two weeks later, on the day the staples are taken out"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToE),
    keyLine(correctAnswer),
    screenBlankInCopy(),
});

// Both crutches go in the hand on the injured side, so the hand on the good side reaches back for the chair over the leg that takes the weight; in the left hand (A) they crowd that side, and a crutch under each arm or in each hand (C, E) or set aside (D) leaves no support or no free hand.
constexpr auto question90 = question(90, "B", {
    both("90. How is a client with a cast on the right leg taught to sit down on crutches?"),
    shown(),
    printed(),
    both("    A. Both crutches in the left hand; the right hand reaches back for the chair"),
    both(acrossRows("    B. Both crutches in the right hand; the left hand reaches back for the chair",
                     "    C. A crutch under each arm, lowering the body down between them to the seat")),
    both("    D. Both crutches leaned on the chair first; both hands reach for its arms"),
    both("    E. A crutch in each hand by its grip, pushing down on both while lowering"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    keyLine(correctAnswerIndented),
});

// The piece cut from a cast window is taped back in place after each wound check, or the tissue swells out through the hole (window edema); left off, for air or until healing (B, D), or put back only at night (E), it lets that happen.
constexpr auto question91 = question(91, "A", {
    both("91. A window has been cut in a cast over a wound. What is done with the piece?"),
    shown(),
    both(sideBySide("    A. Taped back on after each check", "D. Left off until the wound heals")),
    both(sideBySide("    B. Discarded, so air reaches the wound", "E. Put back only at night, for sleep")),
    both("    C. Kept at the bedside for the surgeon"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToECommaIndented),
    keyLine(correctAnswerIndented),
});

// Up with the good: the left leg steps up first, then the crutches with the casted leg (D, second).
constexpr auto question92 = question(92, "B", {
    both(acrossRows("92. A client with a cast on the right leg walks with crutches. Which moves up",
                     "    first when the client climbs a flight of stairs?")),
    shown(),
    both(sideBySide("    A. Both crutches", "D. The crutches and the right leg")),
    both(sideBySide("    B. The left leg", "E. The crutches and the left leg")),
    both("    C. The right leg"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEIndented),
    keyLine(correctAnswerIndented),
    screenBlankInCopy(),
});

// On waking, with a full glass of plain water only, upright 30 minutes; a calcium tablet (B), milk, food or juice taken with it blocks it, and lying down after a bedtime dose lets it burn the esophagus.
constexpr auto question93 = question(93, "A", {
    both("93. How should a client take alendronate (Fosamax) for osteoporosis?"),
    shown(),
    both("    A. On rising, with a full glass of plain water; then upright 30 minutes"),
    both("    B. On rising, with plain water and a calcium tablet; then upright 60 minutes"),
    both("    C. With breakfast and a glass of milk; then upright 60 minutes"),
    both(acrossRows("    D. On rising, with a glass of orange juice; then upright 60 minutes",
                     "    E. At bedtime, with a sip of plain water, 30 minutes before lying down")),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEIndented),
    keyLine(correctAnswerIndented),
    screenBlankInCopy(),
});

// D: calcium carbonate needs stomach acid, so it is taken with meals, and the gut takes up no more than about 500 to 600 mg at a time; an empty stomach (A), one large dose (B) and taking it apart from food (C) all absorb less, and dairy foods (E) do not rule it out.
constexpr auto question94 = question(94, "D", {
    both(acrossRows("94. A client with osteoporosis takes calcium carbonate tablets. How should the",
                     "    nurse teach the client to take them?")),
    shown(),
    both(acrossRows("    A. At bedtime on an empty stomach, with a full glass of water, so that all",
                     "       of it is absorbed overnight")),
    both("    B. All in one dose each morning, so that no dose of the day is missed"),
    both("    C. Two hours after a meal, so that the food does not bind the calcium"),
    both("    D. With meals, taking no more than 500 to 600 mg at any one time"),
    both("    E. Only on days when the client has eaten no milk, cheese or yogurt"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEIndented),
    keyLine(correctAnswerIndented),
    screenBlankInCopy(),
});

// Morning stiffness of both hands over an hour marks rheumatoid arthritis; stiffness gone within half an hour (C) and the rest are osteoarthritis.
constexpr auto question95 = question(95, "D", {
    both("95. Which finding suggests rheumatoid arthritis rather than osteoarthritis?"),
    shown(),
    both(acrossRows("    A. Joint pain that gets worse with use and eases with rest",
                     "    B. Hard, bony knobs on the joints at the ends of the fingers")),
    both(acrossRows("    C. Stiffness after getting out of bed that wears off within half an hour",
                     "    D. Morning stiffness in both hands that lasts over an hour")),
    both("    E. Pain in one knee after many years of heavy lifting"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToE),
    keyLine(correctAnswerIndented),
});

// Urate-lowering drugs such as allopurinol aim to keep serum uric acid below 6.0 mg/dL, under the level where urate crystals form; lower targets (A, B, C) are not the usual goal, and below 8.0 (E) leaves crystals forming.
constexpr auto question96 = question(96, "D", {
    both(acrossRows("96. A client with gout takes allopurinol. Which serum uric acid level is the",
                     "    usual goal of the treatment?")),
    shown(),
    both(acrossRows("    A. Below 2.0 mg/dL",
                     "    B. Below 3.0 mg/dL",
                     "    C. Below 4.5 mg/dL")),
    both("    D. Below 6.0 mg/dL"),
    both("    E. Below 8.0 mg/dL"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToE),
    keyLine(correctAnswer),
    screenBlankInCopy(),
});

// Lying prone stretches the hip straight; pillows under the limb, dangling or a raised bed head flex it, a pillow between the thighs abducts it.
constexpr auto question97 = question(97, "E", {
    both(acrossRows("97. A client had an above-the-knee amputation three days ago. Which action",
                     "    helps prevent a contracture of the hip?")),
    shown(),
    both("    A. Keep a pillow under the residual limb to raise it most of the day"),
    both("    B. Let the residual limb hang over the bed's edge for 10 minutes at a time"),
    both("    C. Keep the head of the bed raised to 45 degrees for most of the day"),
    both("    D. Keep a pillow between the thighs whenever the client lies in bed"),
    both("    E. Keep the client lying prone for 20 to 30 minutes, several times a day"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToE),
    keyLine(correctAnswerIndented),
    screenBlankInCopy(),
});

// Severe pain in the limb before the amputation is the best-known risk for phantom limb pain; it often starts in the first week, before any prosthesis (A), comes from the cut nerves, not an infection (B), eases with wrapping and touch that desensitize the limb rather than leaving it alone (D), and may last for years after the wound heals (E).
constexpr auto question98 = question(98, "C", {
    both(acrossRows("98. Two days after a left leg amputation, a client feels burning in the missing",
                     "    foot. Which statement about this phantom limb pain is true?")),
    shown(),
    both("    A. It seldom begins before the client first puts weight on a prosthesis"),
    both("    B. It often means that the cut nerve ends in the residual limb are infected"),
    both("    C. It is likelier in clients whose limb was very painful before the surgery"),
    both("    D. It usually eases when the residual limb is left unwrapped and untouched"),
    both("    E. It most often fades within days, once the surgical wound has healed"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEIndented),
    keyLine(correctAnswerIndented),
    screenBlankInCopy(),
});

// Clear, watery fluid on the dressing after spinal surgery may be spinal fluid leaking through a tear in the dura and is reported to the surgeon; back spasms (D), pain on turning (B), a low temperature on the first day (E) and a coin-sized spot of dried blood (C) are expected.
constexpr auto question99 = question(99, "A", {
    both("99. After spinal fusion, which finding most needs to be reported to the surgeon?"),
    shown(),
    both(sideBySide("    A. Clear, watery fluid on the dressing", "D. Spasms of the back muscles")),
    both(sideBySide("    B. Pain at the incision on turning", "E. A temperature of 99.5 F (37.5 C)")),
    both("    C. A spot of dried blood on the dressing, about the size of a coin"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEWideIndented),
    keyLine(correctAnswerIndented),
    printed(),
    screenBlankInCopy(),
});

// The cane goes in the hand opposite the weak knee, so it widens the base and bears weight when that leg does, and it moves with the weak leg; in the hand on the painful side (A, C, E) it tips the body toward the weak knee, and moved with the good leg (B) it gives the weak knee no support as it takes weight.
constexpr auto question100 = question(100, "D", {
    both(acrossRows("100. A client with osteoarthritis of the right knee is learning to use a cane.",
                     "     How should the nurse teach the client to walk with it?")),
    shown(),
    both("    A. Hold it in the right hand, and move it forward with the right leg"),
    both("    B. Hold it in the left hand, and move it forward with the left leg"),
    both("    C. Hold it in the right hand, and move it a step ahead of both legs"),
    both("    D. Hold it in the left hand, and move it forward with the right leg"),
    both("    E. Hold it in the right hand, and move it forward with the left leg"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToE),
    keyLine(correctAnswer),
    screenBlankInCopy(),
});

// The twenty questions in asking order.
constexpr quiz::QuestionItem questions[] = {
    question81,  question82,  question83,  question84,  question85,
    question86,  question87,  question88,  question89,  question90,
    question91,  question92,  question93,  question94,  question95,
    question96,  question97,  question98,  question99,  question100,
};

// The section's introduction, its heading among the series' own lines.
constexpr auto introSteps = ward_series::introduction("                         SECTION V",
                                                      "                       Questions 81-100",
                                                      "                      ORTHOPEDIC NURSING");

constexpr quiz::SectionBank theBank = ward_series::bankFor({
    .firstNumber = 81,
    .lastNumber = 100,
    .otherEntryRule = quiz::OtherEntryRule::Greeting,
    .introSteps = introSteps,
    .questions = questions,
});

}  // namespace

const quiz::SectionBank& bank() { return theBank; }

}  // namespace wardexam5
