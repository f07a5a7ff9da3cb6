/*
 * Holds the fixed wording of the player panes, plus the number rows for the motion settings.
 * Position carries meaning: a skill's check box is 1601 plus its index here, so entries must not
 * be moved or inserted without changing the code that counts on them. A surplus entry fails to
 * compile, but a missing one leaves a null pointer at the end of a text array. In a caption, &&
 * shows as one ampersand, because a single one would mark a keyboard shortcut.
 */
#include "ui/pane_texts.h"

namespace fe::ui {

// The shortest of the three style lists: it lacks Roaming Flank, Crossing Specialist, Orchestrator
// and Fullback Finisher. An index means nothing without its list, as Target Man is 13 here and 4
// in the other two.
const std::array<const wchar_t*, 18> kPlayStylesA = {
    L"None", L"Goal Poacher", L"Dummy Runner", L"Fox in the Box", L"Prolific Winger", L"Classic No. 10",
    L"Hole Player", L"Box to Box", L"Anchor Man", L"The Destroyer", L"Extra Frontman", L"Offensive Fullback",
    L"Defensive Fullback", L"Target Man", L"Creative Playmaker", L"Build Up", L"Offensive Goalkeeper",
    L"Defensive Goalkeeper"};

// Holds the same 22 names as the next list, but Build Up stands at 15, ahead of the three fullback
// styles at 16 to 18.
const std::array<const wchar_t*, 22> kPlayStylesB = {
    L"None", L"Goal Poacher", L"Dummy Runner", L"Fox in the Box", L"Target Man", L"Creative Playmaker",
    L"Prolific Winger", L"Roaming Flank", L"Crossing Specialist", L"Classic No. 10", L"Hole Player",
    L"Box to Box", L"The Destroyer", L"Orchestrator", L"Anchor Man", L"Build Up", L"Offensive Fullback",
    L"Fullback Finisher", L"Defensive Fullback", L"Extra Frontman", L"Offensive Goalkeeper",
    L"Defensive Goalkeeper"};

// Differs from the list above only at 15 to 18: the fullback styles come first and Build Up
// follows at 18.
const std::array<const wchar_t*, 22> kPlayStylesC = {
    L"None", L"Goal Poacher", L"Dummy Runner", L"Fox in the Box", L"Target Man", L"Creative Playmaker",
    L"Prolific Winger", L"Roaming Flank", L"Crossing Specialist", L"Classic No. 10", L"Hole Player",
    L"Box to Box", L"The Destroyer", L"Orchestrator", L"Anchor Man", L"Offensive Fullback",
    L"Fullback Finisher", L"Defensive Fullback", L"Build Up", L"Extra Frontman", L"Offensive Goalkeeper",
    L"Defensive Goalkeeper"};

// Custom must stay at index 7, the item that the presets select by number.
const std::array<const wchar_t*, 8> kSkinColours = {L"White/Def", L"Light", L"Fair",  L"Medium",
                                                    L"Olive",     L"Brown", L"Black", L"Custom"};

// As created; the marking pass re-applies the "*" and "^" markers at start-up.
const std::array<const wchar_t*, 41> kSkillNames = {
    L"Scissors Feint*", L"Flip Flap*", L"Marseille Turn*", L"Sombrero*", L"Cut Behind && Turn",
    L"Scotch Move*", L"Heading*", L"Long Range Drive", L"Knuckle Shot", L"Acrobatic Finishing*",
    L"Heel Trick*", L"First-time Shot*", L"One-touch Pass^", L"Weighted Pass", L"Pinpoint Crossing^",
    L"Outside Curler", L"Rabona*", L"Low Lofted Pass", L"Low Punt Trajectory", L"Long Throw",
    L"GK Long Throw", L"Malicia*", L"Man Marking", L"Track Back", L"Acrobatic Clear", L"Captaincy",
    L"Super-sub", L"Fighting Spirit", L"Double Touch", L"Crossover Turn*", L"Step on Skill*", L"Chip Shot",
    L"Dipping Shots", L"Rising Shots", L"No Look Pass*", L"High Punt Trajectory", L"Penalty Specialist",
    L"GK Penalty Specialist", L"Interception", L"Long Range Shooting", L"Through Passing"};

// Only entry 0 carries a marker, which agrees with the marking pass.
const std::array<const wchar_t*, 7> kComStyleNames = {L"Trickster*",       L"Mazing Runner", L"Speeding Bullet",
                                                      L"Incisive Run",     L"Long Ball Expert",
                                                      L"Early Cross",      L"Long Ranger"};

const std::array<const wchar_t*, 25> kAbilityLabels = {
    L"Attacking Prowess:", L"Ball Control:",    L"Dribbling:",         L"Low Pass:",        L"Lofted Pass:",
    L"Finishing:",         L"Place Kicking:",   L"Swerve:",            L"Header:",          L"Defensive Prowess:",
    L"Ball Winning:",      L"Kicking Power:",   L"Speed:",             L"Explosive Power:", L"Body Control:",
    L"Physical Contact:",  L"Jump:",            L"Stamina:",           L"Goalkeeping:",     L"Catching:",
    L"Clearing:",          L"Reflexes:",        L"Coverage:",          L"Tight Possession:", L"Aggression:"};

// The text in each row equals the number after it: "1" with 1, and "0" with 0 for the two
// celebrations. The outer pair of braces belongs to std::array, the inner one to the array it
// wraps.
const std::array<MotionRow, 9> kMotionRows = {{
    {L"Hunching (dribbling):", L"1", 1, 3, 5},
    {L"Arm movement (dribbling):", L"1", 1, 8, 10},
    {L"Hunching (running):", L"1", 1, 3, 5},
    {L"Arm movement (running):", L"1", 1, 8, 10},
    {L"Corner kick:", L"1", 1, 6, 10},
    {L"Free kick:", L"1", 1, 16, 20},
    {L"Penalty kick:", L"1", 1, 4, 7},
    {L"Goal celebration 1:", L"0", 0, 122, 162},
    {L"Goal celebration 2:", L"0", 0, 122, 162},
}};

}  // namespace fe::ui
