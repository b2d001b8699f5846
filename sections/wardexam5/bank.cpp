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
    // Pain on passive stretch is an early sign; compartment pain is not eased by the usual pill (C).
    question(82, "D", {
        both("82. Which finding in a client with a new leg cast suggests compartment syndrome?"),
        shown(),
        printed(),
        both(acrossRows<"    A. Pink, warm toes with a capillary refill under 3 seconds",
                         "    B. Itching under the cast that is worse at night",
                         "    C. A dull ache that eases with the ordered pain pill">),
        both("    D. Severe pain when the nurse gently stretches the toes"),
        both("    E. Warmth of the cast surface while the plaster dries"),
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
    // Thick yellow drainage and spreading redness mean infection; clear drainage and a dry crust are expected.
    question(84, "B", {
        both("84. Which finding at a skeletal traction pin site suggests an infection?"),
        shown(),
        both("    A. A small amount of clear, watery drainage"),
        both("    B. Thick yellow drainage and spreading redness"),
        both(acrossRows<"    C. A thin, dry crust around the pin",
                         "    D. Slight tenderness while the site is cleaned">),
        both("    E. Skin around the pin the same color as nearby skin"),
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
    // A raised seat keeps the knees below the hips; a low chair, bending down or knee to chest flex past 90.
    question(87, "E", {
        both("87. Which action keeps a replaced hip from bending past 90 degrees?"),
        both(acrossRows<"    A. Sitting in a low, soft armchair,",
                         "       with the knees higher than the hips">),
        both("    B. Bending forward from the waist to pull on shoes and socks"),
        both(acrossRows<"    C. Leaning forward from a chair",
                         "       to pick up a dropped item from the floor">),
        both("    D. Pulling the knee up toward the chest to dress the leg"),
        both(acrossRows<"    E. Sitting on a raised toilet seat,",
                         "       with the knees lower than the hips">),
        shown(),
        shown(p2),
        printed(ward_series::c5),
        keyLine(answerIsTwiceIndented),
        screenBlankInCopy(),
    }),
    // A suspected fracture is splinted as found; straightening or moving it injures vessels and nerves, a tight wrap cuts off blood.
    question(88, "A", {
        both("88. What is the first aid for a suspected broken arm until help arrives?"),
        shown(),
        both(sideBySide<"    A. Splint it in the position found", "D. Put a heating pad on the arm">),
        both(sideBySide<"    B. Straighten it, then splint it", "E. Wrap it tightly to stop swelling">),
        both("    C. Have the person move it to test it"),
        shown(),
        shown(p2),
        keyLine(answerIs),
        screenBlankInCopy(),
    }),
    // Walking with physical therapy starts on the day of surgery or the next; waiting for full bending, staples out or no swelling delays it.
    question(89, "C", {
        both("89. When does a client usually begin walking after a total knee replacement?"),
        shown(),
        both("    A. After the staples come out, about two weeks after the surgery"),
        both("    B. Once the knee bends to 90 degrees and the pain has eased"),
        both("    C. On the day of surgery or the next day, with physical therapy"),
        both("    D. After six weeks of rest with the knee held in an immobilizer"),
        both("    E. Once the swelling and bruising around the knee have gone away"),
        shown(),
        shown(p2),
        printed(ward_series::c7),
        keyLine(answerIs),
        screenBlankInCopy(),
    }),
    // Two to three finger widths below the armpit keeps the crutch off the nerves there; elbows bend a little, grips at the hip.
    question(90, "B", {
        both("90. Which finding shows that a client's crutches fit correctly?"),
        shown(),
        printed(),
        both("    A. The crutch tops press firmly up into the armpits to bear the weight"),
        both(acrossRows<"    B. The crutch tops are two to three finger widths below the armpits",
                         "    C. The elbows are held fully straight when the hands grasp the handgrips">),
        both("    D. The handgrips are level with the client's lower ribs when standing"),
        both("    E. The crutch tips rest just behind the client's heels when standing"),
        shown(),
        shown(p2),
        keyLine(answerIsIndented),
    }),
    // Cool air eases itch, nothing put inside; warm air can burn, a swab breaks skin, lotion and powder cake.
    question(91, "A", {
        both("91. The skin under a client's cast itches. What should the nurse advise?"),
        shown(),
        both(sideBySide<"    A. Blow cool air in with a hair dryer", "D. Shake baby powder into the cast">),
        both(sideBySide<"    B. Blow warm air in with a hair dryer", "E. Slip a soft cotton swab inside">),
        both("    C. Pour a little lotion into the cast"),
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
    // On waking, plain water, upright 30 minutes; food, milk, juice and calcium block it, lying down burns.
    question(93, "A", {
        both("93. How should a client take alendronate (Fosamax) for osteoporosis?"),
        shown(),
        both("    A. On rising, with a full glass of plain water; stay upright 30 minutes"),
        both("    B. With breakfast and a glass of milk, so it does not upset the stomach"),
        both("    C. At bedtime, lying down flat afterward so that it stays in the stomach"),
        both(acrossRows<"    D. With orange juice and a calcium tablet, at any convenient time of day",
                         "    E. After the evening meal, with a cup of coffee or tea to wash it down">),
        shown(),
        shown(p2),
        printed(ward_series::c6),
        keyLine(answerIsIndented),
        screenBlankInCopy(),
    }),
    // Bone strengthens under the body's weight, as in brisk walking; water (A) and a bicycle seat (C) carry that weight.
    question(94, "D", {
        both(acrossRows<"94. A client with osteoporosis wants to exercise to strengthen the bones. Which",
                         "    exercise should the nurse suggest?">),
        shown(),
        both(acrossRows<"    A. Swimming laps in a heated pool,",
                         "       three or four times each week">),
        both("    B. Gentle stretching while lying in bed each morning"),
        both("    C. Riding a stationary bicycle, seated, at an easy pace"),
        both("    D. Brisk walking for 30 minutes on most days of the week"),
        both("    E. Arm circles done sitting in a chair, without weights"),
        shown(),
        shown(p2),
        printed(ward_series::c6),
        keyLine(answerIsIndented),
        screenBlankInCopy(),
    }),
    // Morning stiffness of both hands over an hour marks rheumatoid arthritis; the rest are osteoarthritis.
    question(95, "D", {
        both("95. Which finding suggests rheumatoid arthritis rather than osteoarthritis?"),
        shown(),
        both(acrossRows<"    A. Joint pain that gets worse with use and eases with rest",
                         "    B. Hard, bony knobs on the joints at the ends of the fingers">),
        both(acrossRows<"    C. Stiffness on rising that wears off in under 30 minutes",
                         "    D. Morning stiffness of both hands that lasts over an hour">),
        both("    E. Pain in one knee after many years of heavy lifting"),
        shown(),
        shown(p2),
        printed(ward_series::c7),
        keyLine(answerIsIndented),
    }),
    // Water flushes out uric acid; organ meats, beer, sardines, soda and fasting raise it; dairy lowers it.
    question(96, "D", {
        both(acrossRows<"96. A client with gout asks how to lower the chance of another attack. Which",
                         "    advice should the nurse reinforce?">),
        shown(),
        both(acrossRows<"    A. Drink fruit juice and sweet soda often to get more fluids",
                         "    B. Cut down on milk and yogurt, which raise uric acid",
                         "    C. Choose sardines and anchovies as the main protein">),
        both("    D. Drink plenty of water and limit organ meats and beer"),
        both("    E. Fast for a day or two when a joint begins to ache"),
        shown(),
        shown(p2),
        printed(ward_series::c7),
        keyLine(answerIs),
        screenBlankInCopy(),
    }),
    // Lying prone stretches the hip straight; pillows under the limb, dangling or a high bed head flex it, a pillow between the thighs abducts it.
    question(97, "E", {
        both(acrossRows<"97. A client had an above-the-knee amputation three days ago. Which action",
                         "    helps prevent a contracture of the hip?">),
        shown(),
        both("    A. Keep a pillow under the residual limb to raise it most of the day"),
        both("    B. Let the residual limb hang over the edge of the bed to ease the ache"),
        both("    C. Keep the head of the bed raised high for most of the day and night"),
        both("    D. Keep a pillow between the thighs whenever the client lies in bed"),
        both("    E. Help the client lie prone for 20 to 30 minutes, several times a day"),
        shown(),
        shown(p2),
        printed(ward_series::c7),
        keyLine(answerIsIndented),
        screenBlankInCopy(),
    }),
    // Phantom limb pain is real pain, treated as ordered; not mere sensation (A); it can last months (B).
    question(98, "C", {
        both(acrossRows<"98. A client whose left leg was amputated says the missing foot is burning and",
                         "    aching. What is the best reply by the nurse?">),
        shown(),
        both("    A. \"That is phantom sensation, and it is not true pain.\""),
        both("    B. \"Phantom pain is common, and it goes away in a day or two.\""),
        both("    C. \"That pain is real. I will get the medicine ordered for it.\""),
        both("    D. \"Let us wait and see if it still burns in a few hours.\""),
        both("    E. \"Try not to think about it, and the pain will fade.\""),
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
    // RICE limits a sprain's swelling; heat, a dangling foot or late ice add to it, and bare ice harms skin.
    question(100, "D", {
        both(acrossRows<"100. A client sprained an ankle an hour ago, and it is swollen and painful.",
                         "     Which care should the nurse advise for the first day or two?">),
        shown(),
        both("    A. Rest it, soak it in warm water, wrap it and raise it"),
        both("    B. Rest it and hold ice right on the skin for an hour"),
        both("    C. Ice it, wrap it loosely and let the foot hang down"),
        both("    D. Rest it, apply ice in a cloth, wrap it and raise it"),
        both("    E. Rest it, raise it and wait two days before using ice"),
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
