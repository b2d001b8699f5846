#include "bank.h"

#include "bank_text.h"
#include "ward_series.h"

namespace wardexam5 {

namespace {

using namespace quiz::bank;
using namespace ward_series;

// Palms spread the load; fingertips, curled fingers, the rim or the heel alone dent or crack wet plaster.
constexpr auto question81 = question(81, "A", {
    both("81. How should the nurse lift a leg in a new plaster cast that is still wet?"),
    both(sideBySide("    A. With the flat palms of the hands", "D. With the fingers curled under it")),
    both(sideBySide("    B. With the fingertips, lightly", "E. By the heel of the cast alone")),
    both("    C. By the padded rim, where the stockinette folds over"),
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

// Traction pulls only while the weights swing clear of floor and bed; weights lifted during a move (A) or rested to keep them still (B), a knot drawn up to the pulley (C) or a blanket on the ropes (E) takes the pull away.
constexpr auto question83 = question(83, "D", {
    both("83. Which finding shows that a client's traction is set up correctly?"),
    shown(),
    both("    A. The nurse lifts the weights each time the client is moved up in bed"),
    both("    B. The weights rest against the foot of the bed, so they do not swing"),
    both("    C. The knots in the rope are drawn up snugly against the pulley"),
    both("    D. The weights swing clear of the floor and of the bed frame"),
    both("    E. A blanket lies over the ropes and the feet to keep the client warm"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEBlankDashIndented),
    keyLine(correctAnswerBlankBeforeKey),
    screenBlankInCopy(),
});

// Drainage that turns thick and cloudy with spreading redness means infection; thin yellowish (serous) drainage that wets the dressing early, a crust of dried drainage, soreness in the first days and a narrow pink, slightly swollen ring on day one are expected.
constexpr auto question84 = question(84, "B", {
    both("84. Which finding at a skeletal traction pin site suggests an infection?"),
    shown(),
    both("    A. Yellowish, watery drainage that wets the dressing in the first two days"),
    both("    B. Drainage turning thick and cloudy, with redness spreading, on day four"),
    both(acrossRows("    C. A hard, yellow-brown crust of dried drainage built up around the pin",
                     "    D. Soreness at the site for the first few days after the pins were placed")),
    both("    E. A narrow ring of pink, slightly swollen skin around each pin on day one"),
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

// A raised toilet seat keeps the knees below the hips; the abduction pillow (A) and uncrossed legs (C) guard against crossing the midline, not against bending, and B and D bend the hip past 90.
constexpr auto question87 = question(87, "E", {
    both("87. Which action keeps a replaced hip from flexing, or bending, past 90 degrees?"),
    both(acrossRows("    A. Keeping an abduction pillow strapped between the legs whenever the client",
                     "       lies in bed, day and night")),
    both("    B. Sitting in a low, deep armchair with a cushion behind the back"),
    both(acrossRows("    C. Keeping the legs uncrossed at the knees and ankles, whether the client",
                     "       sits in a chair or lies in bed")),
    both("    D. Pulling the knee of the new hip up toward the chest to put on a sock"),
    both(acrossRows("    E. Using a raised toilet seat each time the client goes to the bathroom,",
                     "       at home and in the hospital")),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEBlankDash),
    keyLine(correctAnswerTwiceIndented),
    screenBlankInCopy(),
});

// A suspected fracture is splinted just as it lies; straightening it (B, C) injures vessels and nerves, heat (D) adds swelling and a tight wrap (E) cuts off blood.
constexpr auto question88 = question(88, "A", {
    both("88. What is the first aid for a suspected broken arm until help arrives?"),
    shown(),
    both(sideBySide("    A. Splint it just the way it lies", "D. Put heat on it, then splint it")),
    both(sideBySide("    B. Straighten it, then splint it", "E. Wrap it tightly to stop swelling")),
    both("    C. Straighten it, then put ice on it"),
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

// Two to three finger widths below the armpit keeps the crutch off the nerves there; tops touching the armpit press on them, the elbows bend 20 to 30 degrees, the grips sit at hip level and the tips stand about 6 inches out.
constexpr auto question90 = question(90, "B", {
    both("90. Which finding shows that a client's crutches fit correctly?"),
    shown(),
    printed(),
    both("    A. The crutch tops touch the armpits lightly, so the client can lean on them"),
    both(acrossRows("    B. The crutch tops are two to three finger widths below the armpits",
                     "    C. The elbows are bent 60 to 70 degrees when the hands are on the grips")),
    both("    D. The handgrips are level with the client's lower ribs when standing"),
    both("    E. The crutch tips stand 1 to 2 inches out from the side of each foot"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    keyLine(correctAnswerIndented),
});

// Cool air eases itch and nothing is put inside; heat under a cast can burn and adds sweat, a swab breaks skin, lotion and powder cake.
constexpr auto question91 = question(91, "A", {
    both("91. The skin under a client's cast itches. Which relief should the nurse advise?"),
    shown(),
    both(sideBySide("    A. Cool air from a hair dryer", "D. Baby powder shaken into the cast")),
    both(sideBySide("    B. A heating pad on low over the cast", "E. A cotton swab slid under the edge")),
    both("    C. A little lotion poured into the cast"),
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

// Bone strengthens under the body's weight with impact, as in brisk walking; water carries that weight even when walking in it (B), a bicycle seat carries it (C), and arm stretches (E) load no bone.
constexpr auto question94 = question(94, "D", {
    both(acrossRows("94. A client with osteoporosis wants to exercise to strengthen the bones. Which",
                     "    exercise should the nurse suggest?")),
    shown(),
    both(acrossRows("    A. Swimming laps in a heated pool for half an hour, three or four times a",
                     "       week, all year round")),
    both("    B. Walking laps in chest-deep water at the pool on most days"),
    both("    C. Riding a stationary bicycle at an easy pace each morning"),
    both("    D. Brisk walking for 30 minutes on most days of the week"),
    both("    E. Gentle arm stretches done standing at the kitchen counter"),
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

// Water flushes out uric acid and organ meats and beer raise it; each other option pairs one of these with fruit juice (fructose), fasting to lose weight fast (which raises uric acid) or sardines and mussels (purines).
constexpr auto question96 = question(96, "D", {
    both(acrossRows("96. A client with gout asks how to lower the chance of another attack. Which",
                     "    advice should the nurse reinforce?")),
    shown(),
    both(acrossRows("    A. Get most fluids from fruit juice, and fast for a day to lose weight",
                     "    B. Drink plenty of water every day, and eat sardines and mussels for protein",
                     "    C. Get most fluids from fruit juice, and limit organ meats and beer")),
    both("    D. Drink plenty of water every day, and limit organ meats and beer"),
    both("    E. Fast for a day to lose weight, and eat sardines and mussels for protein"),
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

// Phantom limb pain is real pain and is treated now with the client's ordered pain medicine; it is not a mere feeling that passes (A), distraction alone (B) leaves it untreated, ordered pain medicine does help it (D), and the provider's next visit (E) leaves it untreated meanwhile.
constexpr auto question98 = question(98, "C", {
    both(acrossRows("98. A client whose left leg was amputated says the missing foot is burning and",
                     "    aching. What is the best reply by the nurse?")),
    shown(),
    both("    A. \"That is a common feeling after amputation, and it will pass with time.\""),
    both("    B. \"I believe you. Let me help you think of something else until it passes.\""),
    both("    C. \"I believe you. Let me check your ordered pain medicine for that now.\""),
    both("    D. \"That pain is real, but ordered pain medicine cannot reach a lost foot.\""),
    both("    E. \"That pain is real. I will ask for medicine at the next provider visit.\""),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEIndented),
    keyLine(correctAnswerIndented),
    screenBlankInCopy(),
});

// Log-rolling with a pillow between the knees turns the body as one unit and keeps the spine and hips straight; turning in two parts (B) twists it, and a raised bed head (C), a trapeze pull (D) or knees pulled to the chest (E) bend it, even when the roll itself is a log-roll.
constexpr auto question99 = question(99, "A", {
    both("99. How should the nurse turn a client in bed after spinal fusion surgery?"),
    shown(),
    both(sideBySide("    A. Log-roll, pillow between the knees", "D. Have the client pull on a trapeze")),
    both(sideBySide("    B. Turn the shoulders, then the hips", "E. Log-roll, knees pulled to chest")),
    both("    C. Raise the bed head, then log-roll the client"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEWideIndented),
    keyLine(correctAnswerIndented),
    printed(),
    screenBlankInCopy(),
});

// Rest, ice in a cloth, a wrap and elevation limit a fresh sprain's swelling; warm soaks (A, B, C), walking on it (B, E), a hanging foot (B, C) and no wrap (C, E) add to it.
constexpr auto question100 = question(100, "D", {
    both(acrossRows("100. A client sprained an ankle an hour ago, and it is swollen and painful.",
                     "     Which care should the nurse advise for the first day or two?")),
    shown(),
    both("    A. Rest it, wrap it, keep it raised, and soak it in warm water"),
    both("    B. Walk on it as usual, wrap it, let it hang, and soak it in warm water"),
    both("    C. Rest it, let the foot hang down, and soak it in warm water often"),
    both("    D. Rest it, wrap it, keep it raised, and put on ice in a cloth"),
    both("    E. Walk on it as usual, keep it raised, and put on ice in a cloth"),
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
