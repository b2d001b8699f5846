#include "bank.h"

#include "bank_text.h"
#include "ward_series.h"

namespace wardexam1 {

namespace {

using namespace quiz::bank;
using namespace ward_series;

// Question 11 stands on one long line on the screen and on two printed lines in the copy.
constexpr std::string_view weightGainStart =
    "11. A client with heart failure is weighed each morning. Which weight gain";
constexpr std::string_view weightGainEnd = "    should be reported to the health care provider?";

constexpr quiz::QuestionItem questions[] = {
    // The sinoatrial node fires first and sets the rate; the AV node, bundle of His, bundle branches and Purkinje fibers carry its impulse on to the ventricles.
    question(1, "A", {
        both("1. Which structure is the heart's natural pacemaker, where a normal beat begins?"),
        both(sideBySide("    A. Sinoatrial (SA) node", "D. Purkinje fibers")),
        both(sideBySide("    B. Atrioventricular (AV) node", "E. Bundle of His")),
        both("    C. Left bundle branch"),
        shown(chooseAToEFirstPrompt),
        printed(chooseAToEFirstPrompt),
        keyLine(correctAnswer),
    }),
    // The pulmonary artery is the one artery that carries oxygen-poor blood, from the right ventricle to the lungs; the pulmonary veins (D) bring it back oxygenated.
    question(2, "C", {
        both(acrossRows("2. Oxygen-poor blood is pumped out of the right ventricle. Which vessel carries",
                         "   it to the lungs?")),
        shown(),
        both(sideBySide("    A. Aorta", "D. Pulmonary veins")),
        both(sideBySide("    B. Superior vena cava", "E. Coronary arteries")),
        both("    C. Pulmonary artery"),
        shown(),
        shown(chooseAToEThenEnterPrompt),
        printed(chooseAToEFirstPrompt),
        keyLine(correctAnswerIndented),
        screenBlankInCopy(),
    }),
    // Digoxin slows the heart and can make beats irregular, so the apical pulse is counted for a full minute; a radial or oximeter count misses beats that do not reach the wrist, and a half-minute count doubled (C) misses irregular ones.
    question(3, "A", {
        both("3. How should the nurse check the pulse before giving a dose of digoxin?"),
        shown(),
        both("    A. Listen at the apex of the heart with a stethoscope"),
        both("       for one full minute"),
        both("    B. Feel the radial pulse at the wrist for 15 seconds"),
        both("       and multiply the count by four"),
        both("    C. Listen at the apex of the heart for 30 seconds and double the count"),
        both("    D. Feel the radial pulse at the wrist for one full minute"),
        both("    E. Read the pulse rate on the pulse oximeter after 5 minutes of rest"),
        shown(),
        shown(chooseAToEThenEnterPrompt),
        printed(chooseAToEBlankDashIndented),
        keyLine(correctAnswerBlankBeforeKey),
        screenBlankInCopy(),
    }),
    // Loss of appetite, nausea and yellow-green halos are the classic signs of digoxin toxicity; a migraine aura (B) brings zigzag lights, not halos with a poor appetite, and these are not expected effects (D).
    question(4, "C", {
        both("4. A client who takes digoxin (Lanoxin) has nausea, a poor appetite and sees"),
        both("   yellow halos around lights. What should the nurse suspect?"),
        shown(),
        both(sideBySide("    A. A stomach virus", "D. Expected effects of the drug")),
        both(sideBySide("    B. A migraine coming on", "E. A digoxin level that is too low")),
        both("    C. A digoxin level that is too high"),
        shown(),
        shown(chooseAToEThenEnterPrompt),
        printed(chooseAToEBlankDashIndented),
        keyLine(correctAnswerIndented),
        screenBlankInCopy(),
    }),
    // Stage 1 is a systolic of 130 to 139 or a diastolic of 80 to 89; elevated (C) needs a diastolic under 80, stage 2 starts at 140 or 90, and prehypertension (E) is an older scheme's term, not an ACC/AHA category.
    question(5, "B", {
        both("5. Which ACC/AHA category fits an adult's blood pressure of 134/84 mm Hg?"),
        shown(),
        both(sideBySide("    A. Normal", "D. Stage 2 hypertension")),
        both(sideBySide("    B. Stage 1 hypertension", "E. Prehypertension")),
        both("    C. Elevated blood pressure"),
        shown(),
        shown(chooseAToEThenEnterPrompt),
        printed(chooseAToDBlankDashIndented),
        keyLine(correctAnswerIndented),
        screenBlankInCopy(),
    }),
    // Vitamin K works against warfarin, so the dose is set for a steady intake; cutting greens out (A), loading up when the INR is high (C) or eating them freely (D) swings the INR, and cranberry juice can raise it.
    question(6, "B", {
        both("6. What should the nurse reinforce about diet for a client who takes warfarin?"),
        shown(),
        both("    A. Leave green leafy vegetables out of the diet while taking warfarin"),
        both("    B. Keep the amount of vitamin K foods about the same from day to day"),
        both("    C. Eat a large serving of greens on any day the INR comes back high"),
        both("    D. Eat greens freely, since only vitamin pills change how warfarin works"),
        both("    E. Drink a glass of cranberry juice each day to help thin the blood"),
        shown(),
        shown(chooseAToEThenEnterPrompt),
        printed(chooseAToECommaIndented),
        keyLine(correctAnswerIndented),
        screenBlankInCopy(),
    }),
    // Chest pain that is not better five minutes after the first tablet may be a heart attack, and 911 is called then; a swallowed tablet is lost in the gut, and dosing every 15 minutes, waiting 30 minutes or resting 20 minutes first delays care.
    question(7, "C", {
        both("7. A client with angina has sublingual nitroglycerin 0.4 mg tablets. What should"),
        both("   the nurse reinforce about taking them when chest pain starts?"),
        both("    A. Swallow one tablet with a sip of water, then sit and rest until it passes"),
        shown(),
        both("    B. Place one tablet under the tongue every 15 minutes until the pain is gone"),
        both(acrossRows("    C. Place one tablet under the tongue;",
                         "       call 911 if pain is not better in 5 minutes")),
        both("    D. Place one tablet under the tongue; call 911 if the pain lasts 30 minutes"),
        both("    E. Rest 20 minutes first, then put a tablet under the tongue if pain goes on"),
        shown(),
        shown(chooseAToEThenEnterPrompt),
        printed(chooseAToEBlankDash),
        keyLine(correctAnswerTwiceIndented),
        screenBlankInCopy(),
    }),
    // Adult compressions are given at 100 to 120 a minute; slower rates move too little blood, and faster ones (D, E) give the heart no time to refill.
    question(8, "C", {
        both("8. At what rate should chest compressions be given during CPR on an adult?"),
        shown(),
        both(sideBySide("    A. 60 to 80 a minute", "D. 140 to 160 a minute")),
        both(sideBySide("    B. 80 to 100 a minute", "E. 120 to 140 a minute")),
        both("    C. 100 to 120 a minute"),
        shown(),
        shown(chooseAToEThenEnterPrompt),
        printed(chooseAToEIndented),
        keyLine(correctAnswer),
        screenBlankInCopy(),
    }),
    // Women, like men, most often have chest pain, but they are more likely to have fatigue, nausea, shortness of breath and back or jaw pain; A is the classic picture in both, B and E point to the pleura or pericardium, D to a torn aorta.
    question(9, "C", {
        both("9. Which heart attack signs are women more likely than men to have?"),
        shown(),
        both("    A. Crushing pressure in the center of the chest spreading down the left arm"),
        both("    B. Sharp chest pain that gets worse with each deep breath or cough"),
        both("    C. Unusual tiredness, nausea and shortness of breath,"),
        both("       with back or jaw pain"),
        both("    D. Sudden tearing chest pain that goes straight through to the back"),
        both("    E. Chest pain that eases when the client sits up and leans forward"),
        shown(),
        shown(chooseAToEThenEnterPrompt),
        printed(chooseAToE),
        keyLine(correctAnswer),
        screenBlankInCopy(),
    }),
    // A failing left ventricle backs blood up into the lungs, giving crackles; swollen ankles, neck veins, liver and abdomen are signs of right-sided failure.
    question(10, "B", {
        shown(),
        both("10. The nurse cares for a client with left-sided heart failure. Which finding"),
        both("    is most typical of this type of heart failure?"),
        shown(),
        both(sideBySide("    A. Swelling of both ankles", "D. An enlarged liver")),
        both(sideBySide("    B. Crackles in both lungs", "E. Bulging neck veins")),
        both("    C. A swollen abdomen"),
        shown(),
        shown(chooseAToEThenEnterPrompt),
        printed(chooseAToEIndented),
        keyLine(correctAnswerIndented),
    }),
    // A gain of 2 to 3 pounds in a day or 5 pounds in a week is fluid, reported at once; every other gain listed stays under those limits, however its number sounds.
    question(11, "D", {
        shown(acrossRows(weightGainStart, weightGainEnd)),
        printed(weightGainStart),
        printed(weightGainEnd),
        shown(),
        both(sideBySide("    A. 1 pound in one day", "D. 3 pounds in one day")),
        both(sideBySide("    B. 2 pounds in one week", "E. 1 pound in three days")),
        both("    C. 3 pounds in one month"),
        shown(),
        shown(chooseAToEThenEnterPrompt),
        printed(chooseAToECommaIndented),
        keyLine(correctAnswerIndented),
    }),
    // Serum potassium runs 3.5 to 5.0 mEq/L, and furosemide washes it out: 3.0 is low; every other value, 3.6 included, lies inside the normal range.
    question(12, "B", {
        both(acrossRows("12. A client takes furosemide (Lasix) each morning. Which serum potassium result",
                         "    should the nurse report as low?")),
        shown(),
        both(sideBySide("    A. 3.6 mEq/L", "D. 4.4 mEq/L")),
        both(sideBySide("    B. 3.0 mEq/L", "E. 4.9 mEq/L")),
        both("    C. 3.8 mEq/L"),
        shown(),
        shown(chooseAToEThenEnterPrompt),
        printed(chooseAToEIndented),
        keyLine(correctAnswerIndented),
        screenBlankInCopy(),
    }),
    // ACE inhibitors such as lisinopril build up bradykinin, which gives a dry, lasting cough; the drug can raise potassium (C), but that causes no cough, and nothing points to infection or a clot.
    question(13, "D", {
        both("13. A client began taking lisinopril (Zestril) a month ago and has had a dry,"),
        both("    nagging cough for the past two weeks. What is the most likely cause?"),
        shown(),
        both(sideBySide("    A. A viral chest cold", "D. A side effect of the drug")),
        both(sideBySide("    B. An allergy to dust", "E. A blood clot in the lung")),
        both("    C. A high potassium level caused by the drug"),
        shown(),
        shown(chooseAToEThenEnterPrompt),
        printed(chooseAToEIndented),
        keyLine(correctAnswerIndented),
        screenBlankInCopy(),
    }),
    // Sitting first and rising slowly gives the blood pressure time to adjust; rising straight from lying, walking off at once, getting up fast and cutting fluids all deepen the drop.
    question(14, "A", {
        both("14. How can a client who gets dizzy on standing up keep from falling?"),
        shown(),
        both("    A. Sit on the edge of the bed for a moment, then stand up slowly"),
        both("    B. Go straight from lying to standing while holding on to the bed rail"),
        both("    C. Stand up slowly, then walk briskly at once to get the blood moving"),
        both("    D. Stand up quickly so that the dizzy spell is over sooner"),
        both("    E. Drink less fluid so that fewer trips to the bathroom are needed at night"),
        shown(),
        shown(chooseAToEThenEnterPrompt),
        printed(chooseAToEIndented),
        keyLine(correctAnswerIndented),
        screenBlankInCopy(),
    }),
    // Narrowed arteries fill better with gravity, so the legs rest slightly below the heart; raising them (A) is for venous disease, a heating pad (B) burns skin that cannot sense or shed heat, and crossing or bending presses the vessels shut.
    question(15, "C", {
        shown(),
        both("15. How should a client with peripheral arterial disease rest the legs?"),
        shown(),
        both(sideBySide("    A. Raised above heart level", "D. Crossed at the knees")),
        both(sideBySide("    B. Resting on a heating pad", "E. Bent over a pillow at the knees")),
        both("    C. Slightly below heart level"),
        shown(),
        shown(chooseAToEThenEnterPrompt),
        printed(chooseAToE),
        keyLine(correctAnswerIndented),
    }),
    // Vitamin C in orange juice helps iron be absorbed; the calcium of milk and chocolate and the tannins of coffee and tea hold it back.
    question(16, "B", {
        both("16. Which drink should a client take with an iron tablet to help it be absorbed?"),
        shown(),
        both(sideBySide("    A. A glass of whole milk", "D. A cup of black coffee")),
        both(sideBySide("    B. A glass of orange juice", "E. A glass of iced tea")),
        both("    C. A mug of hot chocolate"),
        shown(),
        shown(chooseAToEThenEnterPrompt),
        printed(chooseAToE),
        keyLine(correctAnswer),
        screenBlankInCopy(),
    }),
    // Rubbing the leg can break the clot loose into the lungs, and so can a compression device on that leg; walking is encouraged once anticoagulation is under way, not strict bed rest (B), and a bent or lowered leg slows the blood further.
    question(17, "A", {
        shown(),
        both("17. Which action is right for a client with a deep vein thrombosis in the calf?"),
        shown(),
        both("    A. Avoid rubbing or massaging the leg, even when it cramps or aches"),
        both("    B. Keep the client on strict bed rest until the clot has dissolved"),
        both("    C. Keep a pillow under the knee so that the leg stays bent"),
        both("    D. Keep the leg lower than the heart to help the blood reach the foot"),
        both("    E. Put a sequential compression device on the affected leg"),
        shown(),
        shown(chooseAToEThenEnterPrompt),
        printed(chooseAToE),
        keyLine(correctAnswerIndented),
        screenBlankInCopy(),
    }),
    // At any sign of a reaction the blood is stopped first and the vein kept open with normal saline in new tubing; slowing it, giving a drug while it runs or waiting for an order (D) before stopping it lets more blood in.
    question(18, "A", {
        both(acrossRows("18. Ten minutes into a transfusion of red blood cells, a client has chills, back",
                         "    pain and itching. What should the nurse do first?")),
        shown(),
        both("    A. Stop the transfusion; keep the IV open with normal saline in new tubing"),
        both(acrossRows("    B. Slow the transfusion to half its rate and check the vital signs again",
                         "       in 15 minutes")),
        both(acrossRows("    C. Give the ordered antihistamine and let the rest of the unit run in at the",
                         "       same rate")),
        both("    D. Call the provider, then stop the blood once an order is received"),
        both("    E. Cover the client with warm blankets and keep the blood running"),
        shown(),
        shown(chooseAToEThenEnterPrompt),
        printed(chooseAToEIndented),
        keyLine(correctAnswerIndented),
        screenBlankInCopy(),
    }),
    // Fluids and opioids treat the pain crisis and oxygen is given only for a low saturation; cold (A) and fluid limits (B) bring on more sickling, an uncomplicated crisis with the usual hemoglobin is not transfused for pain however long it lasts (C), and iron (D) adds to iron overload.
    question(19, "E", {
        shown(),
        both(acrossRows("19. A client in sickle cell crisis has severe pain in the knees, hips and back.",
                         "    Hemoglobin is at the client's usual level. Which plan does the nurse expect?")),
        shown(),
        both(sideBySide("    A. Oxygen, ice packs and opioids", "D. Iron pills, fluids and opioids")),
        both(sideBySide("    B. Fluid limits, warmth and opioids", "E. Fluids, opioids, O2 for low SpO2")),
        both("    C. Fluids, opioids, and a transfusion for pain that lasts"),
        shown(),
        shown(chooseAToEThenEnterPrompt),
        printed(chooseAToEWideIndented),
        keyLine(correctAnswerIndented),
        printed(),
        screenBlankInCopy(),
    }),
    // Hand hygiene is the first defense for a client with too few neutrophils; flowers in water, undercooked meat and eggs and an infected roommate all bring germs, and rectal thermometers injure the mucosa.
    question(20, "D", {
        both("20. Which precaution belongs in the care of a client with severe neutropenia?"),
        shown(),
        both("    A. Fresh flowers at the bedside, with the water changed every day"),
        both("    B. Rare meat and soft-cooked eggs for extra protein to fight infection"),
        both("    C. A roommate whose infection is being treated with antibiotics"),
        both("    D. Careful hand hygiene by everyone who enters the client's room"),
        both("    E. Rectal temperatures every four hours to detect a fever early"),
        shown(),
        shown(chooseAToEThenEnterPrompt),
        printed(chooseAToE),
        keyLine(correctAnswer),
        screenBlankInCopy(),
    }),
};

constexpr quiz::SectionBank theBank = ward_series::bankFor({
    .firstNumber = 1,
    .lastNumber = 20,
    .otherEntryRule = quiz::OtherEntryRule::SkipToNameEntry,
    // "CARDIOVASCAULAR" is kept as the students have always seen it.
    .headingLines = {"                         SECTION 1",
                     "                       Questions 1-20",
                     "            CARDIOVASCAULAR SYSTEM AND HEMATOLOGY"},
    .questions = questions,
});

}  // namespace

const quiz::SectionBank& bank() { return theBank; }

}  // namespace wardexam1
