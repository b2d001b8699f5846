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
constexpr std::string_view weightGainEnd = "    should be reported to the health care provider that same day?";

// The sinoatrial node fires first and sets the rate; the atrioventricular node (D) only delays the impulse and takes over if the SA node fails, and the bundle of His, the bundle branches and the Purkinje fibers carry it on.
constexpr auto question1 = question(1, "A", {
    both("1. Where does the impulse of each normal heartbeat start in a healthy heart?"),
    both(sideBySide("    A. Sinoatrial node", "D. Atrioventricular node")),
    both(sideBySide("    B. Bundle of His", "E. Left bundle branch")),
    both("    C. Purkinje fibers"),
    shown(chooseAToEFirstPrompt),
    printed(chooseAToEFirstPrompt),
    keyLine(correctAnswer),
});

// The right ventricle empties into the pulmonary artery, the one artery with oxygen-poor blood; the pulmonary veins (D) return oxygenated blood to the left atrium, and the venae cavae fill the right atrium.
constexpr auto question2 = question(2, "C", {
    both(acrossRows("2. Which vessel receives the blood that the right ventricle pumps out with each",
                     "   beat of the heart?")),
    shown(),
    both(sideBySide("    A. Ascending aorta", "D. Right pulmonary vein")),
    both(sideBySide("    B. Superior vena cava", "E. Inferior vena cava")),
    both("    C. Pulmonary artery"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEFirstPrompt),
    keyLine(correctAnswerIndented),
    screenBlankInCopy(),
});

// Digoxin slows the heart and can make beats irregular, so the apical pulse is counted for a full 60 seconds; an apical count for 30 seconds doubled (D) misses irregular beats, and a radial count (B, C, E) misses beats that do not reach the wrist.
constexpr auto question3 = question(3, "A", {
    both("3. How should the nurse check the pulse before giving a dose of digoxin?"),
    shown(),
    both("    A. Count the apical pulse with a stethoscope placed over the apex of the"),
    both("       heart, listening for 60 seconds"),
    both("    B. Count the radial pulse at the wrist for 30 seconds with the arm at rest,"),
    both("       then double the count to get the rate for one full minute"),
    both("    C. Count the radial pulse at the wrist for 60 seconds while the client rests"),
    both("    D. Count the apical pulse with a stethoscope for 30 seconds and double it"),
    both("    E. Count the radial pulse at the wrist for 15 seconds and multiply by four"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEBlankDashIndented),
    keyLine(correctAnswerBlankBeforeKey),
    screenBlankInCopy(),
});

// Loss of appetite, nausea and yellow-green halos are the classic signs of digoxin toxicity; ringing ears point to aspirin (A), bleeding to warfarin (B), shakes and hunger to low blood sugar (D) and cramps with weakness to low potassium (E).
constexpr auto question4 = question(4, "C", {
    both("4. A client takes digoxin (Lanoxin) each day. Which findings should make the"),
    both("   nurse suspect digoxin toxicity?"),
    shown(),
    both(sideBySide("    A. Ringing ears, poor hearing, sweats", "D. Shaky hands, sweating, hunger")),
    both(sideBySide("    B. Gum bleeding, bruising, dark stools", "E. Cramps, weak legs, constipation")),
    both("    C. Nausea, poor appetite, yellow halos"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEBlankDashIndented),
    keyLine(correctAnswerIndented),
    screenBlankInCopy(),
});

// Elevated is a systolic of 120 to 129 with a diastolic under 80; stage 1 starts at 130 or 80, isolated systolic hypertension (E) needs 130 or more, and high-normal (A) and prehypertension (D) are other schemes' terms.
constexpr auto question5 = question(5, "B", {
    both("5. Which ACC/AHA category fits an adult's reading of 126/78 mm Hg?"),
    shown(),
    both(sideBySide("    A. High-normal blood pressure", "D. Prehypertension")),
    both(sideBySide("    B. Elevated blood pressure", "E. Isolated systolic hypertension")),
    both("    C. Stage 1 hypertension"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToDBlankDashIndented),
    keyLine(correctAnswerIndented),
    screenBlankInCopy(),
});

// The warfarin dose is set for a steady daily vitamin K intake; cutting greens (A) or adding them on a high INR (E) swings the INR, a weekly balance (C) swings it day by day, and spacing vitamin K foods from the dose (D) changes nothing.
constexpr auto question6 = question(6, "B", {
    both("6. What should the nurse reinforce about diet for a client who takes warfarin?"),
    shown(),
    both("    A. Cut down on vitamin K foods, such as spinach, kale and other greens"),
    both("    B. Eat about the same amount of leafy greens each day, without big swings"),
    both("    C. Balance vitamin K foods over the week: a big salad one day, none the next"),
    both("    D. Eat vitamin K foods each day at a different meal from the warfarin dose"),
    both("    E. Eat an extra serving of greens on any day the INR comes back too high"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToECommaIndented),
    keyLine(correctAnswerIndented),
    screenBlankInCopy(),
});

// The American Heart Association has 911 called when chest pain is no better 5 minutes after the first tablet; waiting through 3 tablets (B), the older rule it replaced, or through a second one (E) puts the call off, 2 tablets at once (D) double the dose, and the tablet needs up to 5 minutes to work, so the pain left once it has dissolved (A) is too soon to judge.
constexpr auto question7 = question(7, "C", {
    both("7. A client has nitroglycerin 0.4 mg tablets to dissolve under the tongue. By"),
    both("   current American Heart Association teaching, what is taught for chest pain?"),
    both("    A. Take 1 tablet; call 911 if the pain is no better once it has dissolved"),
    shown(),
    both("    B. Take 1 tablet each 5 minutes, up to 3; call 911 if the pain then goes on"),
    both(acrossRows("    C. Take 1 tablet; call 911 if the pain is no better",
                     "       5 minutes after it")),
    both("    D. Take 2 tablets together; call 911 if the pain goes on 5 minutes later"),
    both("    E. Take 1, a second if no better in 5 minutes; call 911 if the second fails"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEBlankDash),
    keyLine(correctAnswerTwiceIndented),
    screenBlankInCopy(),
});

// Adult CPR starts with compressions, 30 of them before 2 breaths, for one rescuer or two; breaths first (A, B) is the older order, and 15:2 (B, D) and 5:1 (E) are old or child ratios.
constexpr auto question8 = question(8, "C", {
    both("8. Which cycle does a single rescuer use to begin CPR on an adult with no pulse?"),
    shown(),
    both(sideBySide("    A. 2 breaths, then 30 compressions", "D. 15 compressions, then 2 breaths")),
    both(sideBySide("    B. 2 breaths, then 15 compressions", "E. 1 breath, then 5 compressions")),
    both("    C. 30 compressions, then 2 breaths"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEIndented),
    keyLine(correctAnswer),
    screenBlankInCopy(),
});

// Protamine sulfate binds heparin and undoes it, given slowly into a vein; vitamin K (A), prothrombin complex concentrate (B) and plasma (E) reverse warfarin, not heparin, and idarucizumab (D) reverses dabigatran alone.
constexpr auto question9 = question(9, "C", {
    both("9. Which drug undoes the effect of heparin in a client who is bleeding?"),
    shown(),
    both("    A. Vitamin K (phytonadione), given slowly into a vein over about 20 minutes"),
    both("    B. Prothrombin complex concentrate (Kcentra), dosed by the client's weight"),
    both("    C. Protamine sulfate, given slowly into a vein"),
    both("       over about 10 minutes"),
    both("    D. Idarucizumab (Praxbind), two vials given into a vein, one after the other"),
    both("    E. Fresh frozen plasma, thawed and given into a vein through a blood filter"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToE),
    keyLine(correctAnswer),
    screenBlankInCopy(),
});

// A failing left ventricle backs blood up into the lungs: crackles and breathlessness; swollen ankles, liver and belly and bulging neck veins are right-sided, so C and D hold one sign of each side.
constexpr auto question10 = question(10, "B", {
    shown(),
    both("10. The nurse cares for a client with left-sided heart failure. Which pair of"),
    both("    findings is most typical of this type of heart failure?"),
    shown(),
    both(sideBySide("    A. Swollen ankles, enlarged liver", "D. Swollen ankles, short of breath")),
    both(sideBySide("    B. Lung crackles, short of breath", "E. Swollen belly, bulging neck veins")),
    both("    C. Bulging neck veins, lung crackles"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEIndented),
    keyLine(correctAnswerIndented),
});

// A gain of 2 to 3 pounds in a day or 5 pounds in a week is fluid, reported at once; 6 pounds in a week passes that limit, while 1.5 pounds overnight (B) and the slower gains stay under both.
constexpr auto question11 = question(11, "D", {
    shown(acrossRows(weightGainStart, weightGainEnd)),
    printed(weightGainStart),
    printed(weightGainEnd),
    shown(),
    both(sideBySide("    A. 1 pound since yesterday", "D. 6 pounds over one week")),
    both(sideBySide("    B. 1.5 pounds since yesterday", "E. 7 pounds over three months")),
    both("    C. 4 pounds over two weeks"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToECommaIndented),
    keyLine(correctAnswerIndented),
});

// Serum potassium normally runs 3.5 to 5.0 mEq/L, and furosemide can wash it out; a range starting at 3.0 (A) calls a low value normal, and the higher ranges call a high one normal.
constexpr auto question12 = question(12, "B", {
    both(acrossRows("12. Before giving furosemide (Lasix), the nurse checks the serum potassium.",
                     "    Which range is normal for an adult?")),
    shown(),
    both(sideBySide("    A. 3.0 to 4.5 mEq/L", "D. 4.5 to 6.0 mEq/L")),
    both(sideBySide("    B. 3.5 to 5.0 mEq/L", "E. 5.0 to 6.5 mEq/L")),
    both("    C. 4.0 to 5.5 mEq/L"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEIndented),
    keyLine(correctAnswerIndented),
    screenBlankInCopy(),
});

// Lisinopril is an ACE inhibitor, and ACE inhibitors build up bradykinin, which gives a dry, lasting cough; thiazides (A) cause no cough, and nothing points to infection or allergy.
constexpr auto question13 = question(13, "D", {
    both("13. A client began taking lisinopril (Zestril) a month ago and has had a dry,"),
    both("    nagging cough for the past two weeks. What is the most likely cause?"),
    shown(),
    both(sideBySide("    A. A side effect of thiazide diuretics", "D. A side effect of ACE inhibitors")),
    both(sideBySide("    B. A viral infection of the airways", "E. An allergy to dust in the home")),
    both("    C. A bacterial chest infection needing antibiotics"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEIndented),
    keyLine(correctAnswerIndented),
    screenBlankInCopy(),
});

// Spironolactone keeps potassium in the body, and most salt substitutes are potassium chloride, so together they can raise it to a dangerous level; a banana or orange to replace potassium (B) is the teaching for loop and thiazide diuretics, which lose it.
constexpr auto question14 = question(14, "A", {
    both("14. What should the nurse reinforce with a client who takes spironolactone?"),
    shown(),
    both("    A. Avoid salt substitutes, as most of them are made with potassium chloride"),
    both("    B. Eat a banana or an orange each day to replace the potassium lost in urine"),
    both("    C. Cut back on dairy foods, as the calcium in them blocks the drug's effect"),
    both("    D. Drink no more than 4 cups of fluid a day, so the drug can clear the water"),
    both("    E. Take it with an antacid each morning to protect the stomach lining"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEIndented),
    keyLine(correctAnswerIndented),
    screenBlankInCopy(),
});

// Narrowed arteries fill better with gravity, so the feet rest a little below the heart; raising them (A) is for venous disease, a heating pad (D) burns skin that cannot sense or shed heat, crossed ankles (E) press the arteries, and flat (B) gives no help.
constexpr auto question15 = question(15, "C", {
    shown(),
    both("15. How should a client with peripheral arterial disease rest the legs?"),
    shown(),
    both(sideBySide("    A. Raised, a pillow under the calves", "D. Lowered, resting on a heating pad")),
    both(sideBySide("    B. Flat in bed, level with the heart", "E. Flat, with the ankles crossed")),
    both("    C. Lowered, just below heart level"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToE),
    keyLine(correctAnswerIndented),
});

// In pernicious anemia the stomach makes no intrinsic factor, without which the gut cannot take up vitamin B12 from food or a usual tablet; pepsin (A) frees B12 from food rather than destroying it, and the liver stores it well (D).
constexpr auto question16 = question(16, "B", {
    both("16. Why is vitamin B12 given by injection to a client with pernicious anemia?"),
    shown(),
    both(sideBySide("    A. Stomach pepsin destroys B12 tablets", "D. The liver cannot store B12")),
    both(sideBySide("    B. The stomach lacks intrinsic factor", "E. The kidneys lose B12 in urine")),
    both("    C. Gut bacteria use up the B12 in food"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToE),
    keyLine(correctAnswer),
    screenBlankInCopy(),
});

// A heparin drip is titrated by the aPTT, drawn every 6 hours until it is in range; the INR and PT (B, E) follow warfarin, the platelet count (C) watches for heparin-induced thrombocytopenia without setting the rate, and the D-dimer (D) does not track the drug.
constexpr auto question17 = question(17, "A", {
    shown(),
    both("17. Which result guides the dose of a heparin drip given for a blood clot?"),
    shown(),
    both("    A. Partial thromboplastin time (aPTT), drawn every 6 hours until in range"),
    both("    B. International normalized ratio (INR), drawn each morning before breakfast"),
    both("    C. Platelet count, drawn every 2 or 3 days from the start of the heparin"),
    both("    D. D-dimer level, drawn each morning while the clot is being treated"),
    both("    E. Prothrombin time (PT), drawn each morning, read against the control value"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToE),
    keyLine(correctAnswerIndented),
    screenBlankInCopy(),
});

// Once the blood is stopped, the vein is kept open with normal saline through new tubing, for the drugs a reaction may need; saline on the blood set's second spike (C) pushes the blood left in it into the vein, a removed catheter loses the line, and the drug and the bag's return come after.
constexpr auto question18 = question(18, "A", {
    both(acrossRows("18. Ten minutes into a transfusion of red blood cells, a client has chills, back",
                     "    pain and itching. The nurse stops the blood. What should the nurse do next?")),
    shown(),
    both("    A. Keep the vein open with normal saline run through a new set of IV tubing"),
    both(acrossRows("    B. Take out the IV catheter, so that none of the blood left in the tubing",
                     "       can reach the vein")),
    both(acrossRows("    C. Hang a fresh bag of normal saline on the second spike of the blood set,",
                     "       and run it to keep the vein open")),
    both("    D. Give the ordered diphenhydramine into the vein, flushed in with saline"),
    both("    E. Send the bag and its tubing, still joined, back to the blood bank"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEIndented),
    keyLine(correctAnswerIndented),
    screenBlankInCopy(),
});

// Fluids and opioids treat the pain crisis and oxygen is given for hypoxemia; cold and fluid limits bring on more sickling, and a crisis with the usual hemoglobin is not transfused for pain (C).
constexpr auto question19 = question(19, "E", {
    shown(),
    both(acrossRows("19. A client in sickle cell crisis has severe pain in the knees, hips and back.",
                     "    Hemoglobin is at the client's usual level. Which plan does the nurse expect?")),
    shown(),
    both(sideBySide("    A. Fluids, ice packs, a transfusion", "D. Fluid limits, opioids, ice packs")),
    both(sideBySide("    B. Fluid limits, ice, O2 for hypoxemia", "E. Fluids, opioids, O2 for hypoxemia")),
    both("    C. Fluids, opioids, a blood transfusion"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToEWideIndented),
    keyLine(correctAnswerIndented),
    printed(),
    screenBlankInCopy(),
});

// Nothing goes into the rectum of a client with severe neutropenia, since a suppository can tear the lining and let gut germs into the blood; filgrastim under the skin (A) raises the neutrophils, and a stool softener (B), mouth rinses (C) and a daily blood count (E) are part of the care.
constexpr auto question20 = question(20, "D", {
    both("20. Which order for a client with severe neutropenia should the nurse question?"),
    shown(),
    both("    A. Filgrastim injected under the skin each day to raise the neutrophil count"),
    both("    B. Docusate by mouth each morning to keep the stools soft and easy to pass"),
    both("    C. Rinses of salt and baking soda in water to clean the mouth after meals"),
    both("    D. A bisacodyl suppository at bedtime on any day without a bowel movement"),
    both("    E. A blood sample drawn from a vein each morning for a complete blood count"),
    shown(),
    shown(chooseAToEThenEnterPrompt),
    printed(chooseAToE),
    keyLine(correctAnswer),
    screenBlankInCopy(),
});

// The twenty questions in asking order.
constexpr quiz::QuestionItem questions[] = {
    question1,  question2,  question3,  question4,  question5,
    question6,  question7,  question8,  question9,  question10,
    question11, question12, question13, question14, question15,
    question16, question17, question18, question19, question20,
};

// The section's introduction, its heading among the series' own lines.
constexpr auto introSteps = ward_series::introduction("                         SECTION 1",
                                                      "                       Questions 1-20",
                                                      "            CARDIOVASCAULAR SYSTEM AND HEMATOLOGY");

constexpr quiz::SectionBank theBank = ward_series::bankFor({
    .firstNumber = 1,
    .lastNumber = 20,
    .otherEntryRule = quiz::OtherEntryRule::SkipToNameEntry,
    .introSteps = introSteps,
    .questions = questions,
});

}  // namespace

const quiz::SectionBank& bank() { return theBank; }

}  // namespace wardexam1
