#include "bank.h"

#include "bank_text.h"
#include "ward_series.h"

namespace wardexam5 {

namespace {

using namespace quiz::bank;
using ward_series::answerIs;
using ward_series::answerIsIndented;
using ward_series::answerIsTwiceIndented;
using ward_series::p1;
using ward_series::p2;
using ward_series::sideBySide;

constexpr quiz::QuestionItem questions[] = {
    // Palms spread the load; fingertips, curled fingers, the rim or the heel alone dent or crack wet plaster.
    question(81, "A", {
        both("81. How should the nurse lift a leg in a new plaster cast that is still wet?"),
        both(sideBySide<"    A. With the flat palms of the hands", "D. With the fingers curled under it">),
        both(sideBySide<"    B. With the fingertips, lightly", "E. By the heel of the cast alone">),
        both("    C. By the padded rim, where the stockinette folds over"),
        shown(p1),
        printed(ward_series::c1),
        keyLine(answerIs),
    }),
    // Pain out of proportion and on passive stretch are the early signs; a foul smell means infection and a burning spot a pressure sore under the cast, while itching and pain eased by the opioid are expected.
    question(82, "D", {
        both("82. Which finding in a client with a new leg cast suggests compartment syndrome?"),
        shown(),
        printed(),
        both(acrossRows<"    A. A foul smell from the cast on the fifth day after it was put on",
                         "    B. Severe itching under the cast that keeps the client awake at night",
                         "    C. Strong pain at the break that eases with the ordered opioid">),
        both("    D. Pain out of proportion to the injury, worse when the toes are stretched"),
        both("    E. A burning, painful spot under the cast over the heel"),
        shown(),
        shown(p2),
        keyLine(answerIsIndented),
        screenBlankInCopy(),
    }),
    // Traction pulls only if weights hang free; lifted or resting weights, knots or covers on ropes end it.
    question(83, "D", {
        both("83. Which finding shows that a client's traction is set up correctly?"),
        shown(),
        both("    A. The weights are lifted each time the client moves up in bed"),
        both("    B. The weights rest against the foot of the bed to keep them still"),
        both("    C. The knots in the rope rest snugly against the pulley"),
        both("    D. The weights hang freely, clear of the floor and bed"),
        both("    E. The blanket lies over the ropes to keep the client warm"),
        shown(),
        shown(p2),
        printed(ward_series::c2),
        keyLine(joined<" ", answerIs, " ">),
        screenBlankInCopy(),
    }),
    // Thick, cloudy drainage and spreading redness mean infection; clear drainage early, a yellowish crust of dried serum, tenderness on cleaning and pink skin at the pin are expected.
    question(84, "B", {
        both("84. Which finding at a skeletal traction pin site suggests an infection?"),
        shown(),
        both("    A. Clear, watery drainage on the dressing in the first two days"),
        both("    B. Thick, cloudy drainage and redness spreading out by the fourth day"),
        both(acrossRows<"    C. A yellowish crust that dries around the pin between cleanings",
                         "    D. Tenderness at the site while the crust is gently cleaned away">),
        both("    E. A ring of pink skin a few millimeters wide right around the pin"),
        shown(),
        shown(p2),
        printed(ward_series::c2),
        keyLine(answerIsIndented),
        screenBlankInCopy(),
    }),
    // Fat embolism, 1 to 3 days after a long-bone fracture: confusion, fast breathing, petechiae; B is a clot, D a nerve or circulation check.
    question(85, "A", {
        both("85. Two days after a fractured femur, which finding suggests a fat embolism?"),
        shown(),
        both(acrossRows<"    A. Sudden confusion, fast breathing and tiny red spots on the chest",
                         "    B. Pain, warmth and swelling in the calf of the leg that is not broken",
                         "    C. Bruising and swelling spreading around the fracture">),
        both("    D. Numbness and tingling in the toes of the leg with the fracture"),
        both("    E. Constipation and a bloated belly after two days in bed on opioids"),
        shown(),
        shown(p2),
        printed(ward_series::c3),
        keyLine(answerIsIndented),
        screenBlankInCopy(),
    }),
    // The muscles pull a broken hip up and roll it out: the leg is shorter and turned outward.
    question(86, "C", {
        both("86. After a fall, which finding suggests that a client has a fractured hip?"),
        shown(),
        both("    A. The injured leg is longer and turned outward"),
        both("    B. The injured leg is longer and turned inward"),
        both("    C. The injured leg is shorter and turned outward"),
        both("    D. Both legs are the same length and point straight up"),
        both("    E. The injured leg is the same length and turned inward"),
        shown(),
        shown(p2),
        printed(ward_series::c4),
        keyLine(answerIsIndented),
        screenBlankInCopy(),
    }),
    // A raised seat keeps the knees below the hips; the abduction pillow (A) and uncrossed legs (C) guard against crossing the midline, not bending, and B and D bend past 90.
    question(87, "E", {
        both("87. Which action keeps a replaced hip from bending past 90 degrees?"),
        both(acrossRows<"    A. Keeping an abduction pillow between the legs",
                         "       whenever the client lies in bed">),
        both("    B. Sitting in a low, deep armchair with a cushion behind the back"),
        both(acrossRows<"    C. Keeping the legs uncrossed at the knees and ankles,",
                         "       whether sitting in a chair or lying down">),
        both("    D. Pulling the knee of the new hip up toward the chest to put on a sock"),
        both(acrossRows<"    E. Using a raised toilet seat each time",
                         "       the client goes to the bathroom">),
        shown(),
        shown(p2),
        printed(ward_series::c5),
        keyLine(answerIsTwiceIndented),
        screenBlankInCopy(),
    }),
    // A suspected fracture is splinted as found; straightening it (B, C) injures vessels and nerves, heat adds swelling and a tight wrap cuts off blood.
    question(88, "A", {
        both("88. What is the first aid for a suspected broken arm until help arrives?"),
        shown(),
        both(sideBySide<"    A. Splint it in the position found", "D. Put heat on it, then splint it">),
        both(sideBySide<"    B. Straighten it, then splint it", "E. Wrap it tightly to stop swelling">),
        both("    C. Straighten it, then put ice on it"),
        shown(),
        shown(p2),
        keyLine(answerIs),
        screenBlankInCopy(),
    }),
    // Walking with physical therapy starts on the day of surgery or the next; bed rest for 48 hours (D) and waiting for staples out, full bending or no swelling delay it.
    question(89, "C", {
        both("89. When does a client usually begin walking after a total knee replacement?"),
        shown(),
        both("    A. On the day the staples come out, about two weeks later, with a therapist"),
        both("    B. On the day the knee first bends to 90 degrees, with a walker"),
        both("    C. On the day of surgery or the next day, with physical therapy"),
        both("    D. On the third day, after 48 hours of bed rest, with physical therapy"),
        both("    E. On the first day the swelling and bruising have gone down, with a walker"),
        shown(),
        shown(p2),
        printed(ward_series::c7),
        keyLine(answerIs),
        screenBlankInCopy(),
    }),
    // Two to three finger widths below the armpit keeps the crutch off the nerves there; tops touching the armpit press on them, the elbows bend 20 to 30 degrees, the grips sit at the hip and the tips about 6 inches out.
    question(90, "B", {
        both("90. Which finding shows that a client's crutches fit correctly?"),
        shown(),
        printed(),
        both("    A. The crutch tops touch the armpits lightly when the client stands still"),
        both(acrossRows<"    B. The crutch tops are two to three finger widths below the armpits",
                         "    C. The elbows are bent about 60 degrees when the hands are on the grips">),
        both("    D. The handgrips are level with the client's lower ribs when standing"),
        both("    E. The crutch tips stand 2 inches out from the side of each foot"),
        shown(),
        shown(p2),
        keyLine(answerIsIndented),
    }),
    // Cool air eases itch, nothing put inside; warm air, even on low, can burn, a swab breaks skin, lotion and powder cake.
    question(91, "A", {
        both("91. The skin under a client's cast itches. Which relief should the nurse advise?"),
        shown(),
        both(sideBySide<"    A. Cool air from a hair dryer", "D. Baby powder shaken into the cast">),
        both(sideBySide<"    B. Warm air from a dryer set on low", "E. A cotton swab slid under the edge">),
        both("    C. A little lotion poured into the cast"),
        shown(),
        shown(p2),
        printed(ward_series::c4),
        keyLine(answerIsIndented),
    }),
    // Up with the good: the left leg steps up first, then the crutches with the casted leg (D, second).
    question(92, "B", {
        both(acrossRows<"92. A client with a cast on the right leg walks with crutches. Which moves up",
                         "    first when the client climbs a flight of stairs?">),
        shown(),
        both(sideBySide<"    A. Both crutches", "D. The crutches and the right leg">),
        both(sideBySide<"    B. The left leg", "E. The crutches and the left leg">),
        both("    C. The right leg"),
        shown(),
        shown(p2),
        printed(ward_series::c6),
        keyLine(answerIsIndented),
        screenBlankInCopy(),
    }),
    // On waking, with a full glass of plain water only, upright 30 minutes; a calcium tablet (D), food, milk or juice taken with it blocks it, and lying down lets it burn the esophagus.
    question(93, "A", {
        both("93. How should a client take alendronate (Fosamax) for osteoporosis?"),
        shown(),
        both("    A. On rising, with a full glass of plain water; then upright 30 minutes"),
        both("    B. With breakfast and a glass of milk; then upright 30 minutes"),
        both("    C. At bedtime, with a sip of plain water; then lying down flat"),
        both(acrossRows<"    D. On rising, with plain water and a calcium tablet; then upright 30 minutes",
                         "    E. On rising, with a glass of orange juice; then upright 60 minutes">),
        shown(),
        shown(p2),
        printed(ward_series::c6),
        keyLine(answerIsIndented),
        screenBlankInCopy(),
    }),
    // Bone strengthens under the body's weight with impact, as in brisk walking; water carries that weight even when walking in it (B), a bicycle seat carries it (C), and arm stretches (E) load no bone.
    question(94, "D", {
        both(acrossRows<"94. A client with osteoporosis wants to exercise to strengthen the bones. Which",
                         "    exercise should the nurse suggest?">),
        shown(),
        both(acrossRows<"    A. Swimming laps in a heated pool,",
                         "       three or four times each week">),
        both("    B. Walking laps in chest-deep water at the pool on most days"),
        both("    C. Riding a stationary bicycle at an easy pace each morning"),
        both("    D. Brisk walking for 30 minutes on most days of the week"),
        both("    E. Gentle arm stretches done standing at the kitchen counter"),
        shown(),
        shown(p2),
        printed(ward_series::c6),
        keyLine(answerIsIndented),
        screenBlankInCopy(),
    }),
    // Morning stiffness of both hands over an hour marks rheumatoid arthritis; stiffness gone within half an hour (C) and the rest are osteoarthritis.
    question(95, "D", {
        both("95. Which finding suggests rheumatoid arthritis rather than osteoarthritis?"),
        shown(),
        both(acrossRows<"    A. Joint pain that gets worse with use and eases with rest",
                         "    B. Hard, bony knobs on the joints at the ends of the fingers">),
        both(acrossRows<"    C. Stiffness after getting out of bed that wears off within half an hour",
                         "    D. Morning stiffness in both hands that lasts over an hour">),
        both("    E. Pain in one knee after many years of heavy lifting"),
        shown(),
        shown(p2),
        printed(ward_series::c7),
        keyLine(answerIsIndented),
    }),
    // Water flushes out uric acid and organ meats and beer raise it; each other option pairs one of these with fruit juice (fructose), cutting dairy (which lowers uric acid) or sardines (purines).
    question(96, "D", {
        both(acrossRows<"96. A client with gout asks how to lower the chance of another attack. Which",
                         "    advice should the nurse reinforce?">),
        shown(),
        both(acrossRows<"    A. Get most fluids from fruit juice, and cut down on milk and yogurt",
                         "    B. Drink plenty of water every day, and choose sardines as the main protein",
                         "    C. Get most fluids from fruit juice, and limit organ meats and beer">),
        both("    D. Drink plenty of water every day, and limit organ meats and beer"),
        both("    E. Cut down on milk and yogurt, and choose sardines as the main protein"),
        shown(),
        shown(p2),
        printed(ward_series::c7),
        keyLine(answerIs),
        screenBlankInCopy(),
    }),
    // Lying prone stretches the hip straight; pillows under the limb, dangling or a raised bed head flex it, a pillow between the thighs abducts it.
    question(97, "E", {
        both(acrossRows<"97. A client had an above-the-knee amputation three days ago. Which action",
                         "    helps prevent a contracture of the hip?">),
        shown(),
        both("    A. Keep a pillow under the residual limb to raise it most of the day"),
        both("    B. Let the residual limb hang over the bed's edge for 10 minutes at a time"),
        both("    C. Keep the head of the bed raised to 45 degrees for most of the day"),
        both("    D. Keep a pillow between the thighs whenever the client lies in bed"),
        both("    E. Keep the client lying prone for 20 to 30 minutes, several times a day"),
        shown(),
        shown(p2),
        printed(ward_series::c7),
        keyLine(answerIsIndented),
        screenBlankInCopy(),
    }),
    // Phantom limb pain is real pain, treated as ordered; it is not mere sensation (A), it can last months (B), and waiting or distraction alone (D, E) leaves it untreated.
    question(98, "C", {
        both(acrossRows<"98. A client whose left leg was amputated says the missing foot is burning and",
                         "    aching. What is the best reply by the nurse?">),
        shown(),
        both("    A. \"That is phantom sensation. It feels real, but it is not true pain.\""),
        both("    B. \"That pain is real. It is common, and it fades in a day or two.\""),
        both("    C. \"That pain is real. I will get the medicine ordered for it.\""),
        both("    D. \"I believe you. Let us wait a few hours before we treat it.\""),
        both("    E. \"I believe you. It will ease once you stop thinking about the foot.\""),
        shown(),
        shown(p2),
        printed(ward_series::c6),
        keyLine(answerIsIndented),
        screenBlankInCopy(),
    }),
    // Log-rolling turns the body as one unit and keeps the spine straight; turning in two parts twists it.
    question(99, "A", {
        both("99. How should the nurse turn a client in bed after spinal fusion surgery?"),
        shown(),
        both(sideBySide<"    A. Log-roll the client as one unit", "D. Turn the hips, then the shoulders">),
        both(sideBySide<"    B. Have the client pull on a trapeze", "E. Roll with the knees to the chest">),
        both("    C. Turn the shoulders, then the hips"),
        shown(),
        shown(p2),
        printed(ward_series::c8),
        keyLine(answerIsIndented),
        printed(),
        screenBlankInCopy(),
    }),
    // Rest, ice in a cloth, a wrap and elevation limit a fresh sprain's swelling; warm soaks (A, E), walking on it (B, E), a hanging foot (B, C) and bare ice (C) add to it or harm the skin.
    question(100, "D", {
        both(acrossRows<"100. A client sprained an ankle an hour ago, and it is swollen and painful.",
                         "     Which care should the nurse advise for the first day or two?">),
        shown(),
        both("    A. Rest it, wrap it, keep it raised, and soak it in warm water"),
        both("    B. Walk on it as usual, ice it in a cloth, and let the foot hang down"),
        both("    C. Rest it, hold bare ice on the skin for an hour, and let the foot hang"),
        both("    D. Rest it, wrap it, keep it raised, and put on ice in a cloth"),
        both("    E. Walk on it as usual, soak it in warm water, and keep it raised"),
        shown(),
        shown(p2),
        printed(ward_series::c7),
        keyLine(answerIs),
        screenBlankInCopy(),
    }),
};

constexpr quiz::SectionBank theBank = ward_series::bankFor({
    .firstNumber = 81,
    .lastNumber = 100,
    .otherEntryRule = quiz::OtherEntryRule::Greeting,
    .headingLines = {"                         SECTION V",
                     "                       Questions 81-100",
                     "                      ORTHOPEDIC NURSING"},
    .questions = questions,
});

}  // namespace

const quiz::SectionBank& bank() { return theBank; }

}  // namespace wardexam5
