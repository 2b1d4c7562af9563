// The constant tables: ranks, traits, conditions, states, defences, moves,
// stars, shields, prize money, brackets, tournaments and the small scales.
#include "games/arenarch/core/vorn_tables.h"

// Defines the fixed data that rules and screens look up by number: a rank, condition, move, star
// or match kind is a position in one of these arrays, so the order of rows is part of the meaning.
// Tables about the same thing run in parallel and must be reordered together, as the condition
// words, colours and percentages show. The tournament tables also have to agree with the day
// schedule in vorn_tournament.cpp. The extern declarations in vorn_tables.h give these const
// arrays external linkage; without that include they would be private to this source file. A row
// too many fails to compile, while a missing one is silently filled with zeros or null pointers.
const char* const VORN_RANK_NAMES[VORN_RANK_COUNT] = {"Beginner", "Intermediate", "Veteran",
                                                      "Elite",    "Master",       "Champion"};

// The last four, 10 to 13, stand in the same order as weapon_class 0 to 3 in the weapon table:
// blades, axes, blunts, staves.
const char* const VORN_TRAIT_NAMES[VORN_TRAIT_COUNT] = {
    "Smithing",   "Mercantile", "Personality", "Blocking", "Technician", "Stealth", "Intuition",
    "Deathproof", "Nimbleness", "Starguided",  "Blades",   "Axes",       "Blunts",  "Staves"};

// The words carry their own trailing space, so a name can follow directly. VORN_CONDITION_WORDS
// holds the same conditions for use on their own.
const char* const VORN_CONDITION_PREFIXES[VORN_CONDITION_COUNT] = {"Shoddy ", "Worn ", "Used ",
                                                                   "",        "Fine ", "Exceptional "};
const char* const VORN_CONDITION_WORDS[VORN_CONDITION_COUNT] = {"Shoddy", "Worn", "Used", "OK", "Fine", "Exceptional"};
// Fine and Exceptional share colour 11, so colour alone does not tell the two best conditions
// apart.
const int32_t VORN_CONDITION_COLOURS[VORN_CONDITION_COUNT] = {4, 12, 14, 10, 11, 11};
// Index 3, OK, is the neutral 100 percent here and in the damage table. Applied to a Broad Sword's
// 1600, Shoddy's 40 percent gives 640 and Exceptional's 140 gives 2240.
const int32_t VORN_CONDITION_PRICE_PCT[VORN_CONDITION_COUNT] = {40, 60, 80, 100, 120, 140};
// Damage varies less than price at both ends: Shoddy keeps 50 percent of the damage at 40 percent
// of the price, and Exceptional adds 10 percent damage for 40 percent more money.
const int32_t VORN_CONDITION_DAMAGE_PCT[VORN_CONDITION_COUNT] = {50, 80, 90, 100, 105, 110};

const char* const VORN_STATE_WORDS[VORN_STATE_COUNT] = {"OK", "KO", "Dead", "Ashes!", "Splat!", "Frozen!"};

const T_VORN_DEFENCE VORN_DEFENCES[VORN_DEFENCE_COUNT] = {
    {"Shield Block", "Blocking with a shield is extremely effective, at least until the shield breaks."},
    {"Weapon Block", "Blocking with a weapon works best with 2-handed weapons and may wear the weapon out."},
    {"Stand Fast", "Standing fast will make your next turn come sooner, but isn't likely to protect you."},
    {"Parry", "Parrying an attack is very tricky, but when successful, you can make a counterattack!"},
    {"Dodge", "Dodging is the most basic means of defending against an attack."},
    {"Roll", "Rolling out of the way works very well, but will delay your next turn by a bit."},
};

// The weapon types name these rows by letter, "A" for row 0 to "V" for row 21, so inserting or
// moving a row changes the moves of the weapons. Thrust and Overhead trade damage against accuracy
// evenly: 80 x 125 and 125 x 80 both equal the 100 x 100 of a Slash. The last three rows are
// misses, and each weapon type's letters end with them. The phrases begin with a space or a comma
// because they continue a sentence already begun.
const T_VORN_MOVE VORN_MOVES[VORN_MOVE_COUNT] = {
    {"Slash", 1, 100, 100, " with a slashing move!"},        {"Chop", 1, 100, 100, " with a chopping move!"},
    {"Bash", 1, 100, 100, " with a bashing move!"},          {"Club", 1, 100, 100, " with a clubbing move!"},
    {"Thrust", 0, 80, 125, " with a thrusting move!"},       {"Overhead", 1, 125, 80, " with an overhead strike!"},
    {"Chip", 0, 50, 80, " with a weak chipping strike!"},    {"Feint", 2, 75, 75, " with a tricky feint!"},
    {"Cleave", 2, 250, 100, " with a desperate cleave!"},    {"Slam", 2, 250, 100, " with a desperate slam!"},
    {"Slice", 2, 250, 50, " with a quick slice!"},           {"Smash", 2, 250, 50, " with a quick smash!"},
    {"Focussed", 1, 100, 10000, " with a focussed strike!"}, {"Charge", 1, 100, 75, " with a careless charge!"},
    {"Critical", 2, 200, 100, " with a critical strike!"},   {"Knockout", 2, 100, 40, ", goes for a knockout..."},
    {"Decap", 2, 100, 25, ", tries for a decapitation..."},  {"Splatter", 2, 100, 25, ", attempts a splatter..."},
    {"Impale", 2, 100, 50, ", tries for an impalement..."},  {"Oops!", 0, 100, 100, ", but is way off target!"},
    {"Broken!", 0, 100, 100, ", but misses very badly!"},    {"Slip!", 0, 100, 100, ", but slips and falls down!"},
};

// The value is what vorn_store_sell_star pays, and it does not rise with the index: Blue at 2 is
// worth 10000, Purple at 3 only 5000. In the options a middle "- OR -" marks a choice between the
// outer two, as for Brown and Cyan; Gold and White list three rewards that come together. Caption
// and options state the same rewards, so change them together.
const T_VORN_STAR VORN_STARS[VORN_STAR_COUNT] = {
    {"Green", 500, "(+5 Max HP)", {"", "Increase HP by 5", ""}},
    {"Red", 2000, "(+50 Stat Points)", {"", "Gain 50 Stat Points", ""}},
    {"Blue", 10000, "(+1 Trait)", {"", "Receive 1 Trait", ""}},
    {"Purple", 5000, "(+10 Stat Points)", {"", "Gain 10 Stat Points", ""}},
    {"Brown", 1000, "(+40 Max HP *OR* +20 Stat Points)", {"Increase HP by 40", "- OR -", "Gain 20 Stat Points"}},
    {"Cyan", 7500, "(+100 Stat Points *OR* +1 Trait)", {"Gain 100 Stat Points", "- OR -", "Receive 1 Trait"}},
    {"Gold",
     25000,
     "(+100 Stat Points, +50 Max HP, +1 Trait)",
     {"Increase HP by 50", "Gain 100 Stat Points", "Receive 1 Trait"}},
    {"White",
     100000,
     "(+200 Stat Points, +100 Max HP, +1 Trait)",
     {"Increase HP by 100", "Gain 200 Stat Points", "Receive 1 Trait"}},
};

// From Buckler on, each step adds 5 to rating and durability and costs 10 points of speed; going
// without a shield gives 110 percent. The last string repeats the numbers as ready-made columns,
// so a change to a figure has to be made there too, with the spacing kept.
const T_VORN_SHIELD VORN_SHIELDS[VORN_SHIELD_COUNT] = {
    {"None", 110, 0, 0, "None                   Rating:  0     Durability:  0     Speed: 110%"},
    {"Buckler", 100, 45, 65, "Buckler                Rating: 45     Durability: 65     Speed: 100%"},
    {"Targe", 90, 50, 70, "Targe                  Rating: 50     Durability: 70     Speed:  90%"},
    {"Wankel", 80, 55, 75, "Wankel Shield          Rating: 55     Durability: 75     Speed:  80%"},
    {"Heater", 70, 60, 80, "Heater Shield          Rating: 60     Durability: 80     Speed:  70%"},
    {"Kite", 60, 65, 85, "Kite Shield            Rating: 65     Durability: 85     Speed:  60%"},
    {"Scutum", 50, 70, 90, "Scutum Shield          Rating: 70     Durability: 90     Speed:  50%"},
};

// Money by rank, one rank per row: 1st, 2nd, 3rd place, consolation.
// clang-format off
#define VORN_MONEY_A                                                   \
  {{  4000,   2400,   1200,    400},                                   \
   {  8000,   4800,   2400,    800},                                   \
   { 12000,   7200,   3600,   1200},                                   \
   { 16000,   9600,   4800,   1600},                                   \
   { 20000,  12000,   6000,   2000},                                   \
   { 24000,  15000,   7500,   2500}}
// A macro because the same block fills two match kinds, and a nested array initialiser cannot be
// copied from another array. Row by row the first prize rises by 5000, and the other places get
// 60, 30 and 10 percent of it: 5000, 3000, 1500, 500.
#define VORN_MONEY_B                                                   \
  {{  5000,   3000,   1500,    500},                                   \
   { 10000,   6000,   3000,   1000},                                   \
   { 15000,   9000,   4500,   1500},                                   \
   { 20000,  12000,   6000,   2000},                                   \
   { 25000,  15000,   7500,   2500},                                   \
   { 30000,  18000,   9000,   3000}}
// Every amount is twice the one at the same place in VORN_MONEY_B.
#define VORN_MONEY_C                                                   \
  {{ 10000,   6000,   3000,   1000},                                   \
   { 20000,  12000,   6000,   2000},                                   \
   { 30000,  18000,   9000,   3000},                                   \
   { 40000,  24000,  12000,   4000},                                   \
   { 50000,  30000,  15000,   5000},                                   \
   { 60000,  36000,  18000,   6000}}
// For one-on-one kinds: second and third place pay nothing, and the loser's consolation is 8
// percent of the prize, 160 of 2000, except in the last row, where it is 1000 of 12000.
#define VORN_MONEY_D                                                   \
  {{  2000,      0,      0,    160},                                   \
   {  4000,      0,      0,    320},                                   \
   {  6000,      0,      0,    480},                                   \
   {  8000,      0,      0,    640},                                   \
   { 10000,      0,      0,    800},                                   \
   { 12000,      0,      0,   1000}}

// Indexed by match kind, rank, then place from 0, so the blocks must stay in the order of the
// match kind numbers. A Veteran who wins a battle royale is [1][2][0], or 15000. The zero rows are
// levels without a prize: tournaments cover ranks 0 to 4 only, and the champion block starts at
// level 1, from where it equals VORN_MONEY_D.
const int32_t VORN_PRIZE_MONEY[VORN_MATCH_KIND_COUNT][VORN_RANK_COUNT][4] = {
    VORN_MONEY_A,  // free-for-all
    VORN_MONEY_B,  // battle royale
    VORN_MONEY_B,  // bracket
    VORN_MONEY_C,  // berserker
    VORN_MONEY_C,  // endurance
    VORN_MONEY_A,  // equal footing
    VORN_MONEY_D,  // challenged
    VORN_MONEY_D,  // challenge
    // tournament
    {{ 25000,  15000,   7500,   1250},
     { 50000,  30000,  15000,   2500},
     { 75000,  45000,  22500,   3750},
     {100000,  60000,  30000,   5000},
     {160000, 100000,  50000,   7500},
     {     0,      0,      0,      0}},
    // champion
    {{     0,      0,      0,      0},
     {  4000,      0,      0,    320},
     {  6000,      0,      0,    480},
     {  8000,      0,      0,    640},
     { 10000,      0,      0,    800},
     { 12000,      0,      0,   1000}},
};
// clang-format on
#undef VORN_MONEY_A
#undef VORN_MONEY_B
#undef VORN_MONEY_C
#undef VORN_MONEY_D

// By group size, one shape per row (out: out_per_group, final: final_size).
// clang-format off
const T_VORN_BRACKET_SHAPE VORN_BRACKETS[VORN_BRACKET_SETS][VORN_BRACKET_ROWS] = {
    // fighters  rounds  out  final  chance
    {{ 16,       3,      1,   4,     60},  // groups of 2
     { 16,       4,      1,   2,     100},
     { 20,       3,      1,   5,     20},
     { 24,       3,      1,   6,     25},
     { 24,       4,      1,   3,     80},
     { 28,       3,      1,   7,     10},
     { 32,       3,      1,   8,     40},
     { 32,       4,      1,   4,     75},
     { 32,       5,      1,   2,     100}},
    {{ 18,       2,      2,   6,     2},  // groups of 3
     { 18,       3,      2,   2,     5},
     { 24,       2,      2,   8,     3},
     { 27,       3,      2,   3,     5},
     { 36,       3,      2,   4,     5}},
    {{ 16,       2,      3,   4,     4},  // groups of 4
     { 16,       3,      2,   4,     10},
     { 20,       2,      3,   5,     2},
     { 24,       2,      3,   6,     4},
     { 24,       3,      2,   6,     8},
     { 28,       2,      3,   7,     1},
     { 32,       3,      3,   2,     10},
     { 32,       3,      2,   8,     6},
     { 32,       4,      2,   4,     8}},
    {{ 15,       2,      4,   3,     1},  // groups of 5
     { 15,       2,      3,   6,     1},
     { 20,       2,      4,   4,     2},
     { 20,       2,      3,   8,     2},
     { 25,       2,      4,   5,     1},
     { 25,       2,      3,   10,    1},
     { 30,       2,      4,   6,     1}},
    {{ 18,       2,      3,   9,     2},  // groups of 6
     { 18,       2,      4,   6,     3},
     { 18,       2,      5,   3,     3},
     { 24,       3,      3,   6,     5},
     { 24,       2,      4,   8,     2},
     { 24,       2,      5,   4,     1},
     { 30,       2,      4,   10,    1},
     { 30,       2,      5,   5,     1},
     { 36,       3,      3,   9,     7},
     { 36,       3,      4,   4,     3},
     { 36,       2,      5,   6,     1}},
};
// clang-format on

const int32_t VORN_TOURNAMENT_DAYS[VORN_TOURNAMENT_RANKS] = {4, 3, 4, 3, 5};
// The field must equal the fighter count of day 1 in the tournament schedule.
const int32_t VORN_TOURNAMENT_FIELD[VORN_TOURNAMENT_RANKS] = {64, 40, 64, 40, 32};
// Indexed by the day itself, not day - 1. Each count has to bridge two days of the schedule:
// Beginner starts with 64, and taking off 32, 8 and 8 leaves the 32, 24 and 16 fighters of days 2
// to 4. The last day of each rank eliminates nobody, and unused days are 0.
const int32_t VORN_TOURNAMENT_ELIMINATED[VORN_TOURNAMENT_RANKS][VORN_TOURNAMENT_DAYS_MAX + 1] = {
    {0, 32, 8, 8, 0, 0}, {0, 20, 8, 0, 0, 0}, {0, 32, 8, 12, 0, 0}, {0, 20, 10, 0, 0, 0}, {0, 16, 0, 8, 4, 0},
};
// The place is the index, so places below tenth have no entry and must be kept out before the
// lookup.
const int32_t VORN_TOURNAMENT_POINTS[11] = {0, 100, 60, 40, 20, 10, 5, 4, 3, 2, 1};

// A smaller number means more named fighters: 100 is one in a hundred for level 0, and 2 is every
// second one for level 5.
const int32_t VORN_NAMED_ODDS[VORN_RANK_COUNT] = {100, 50, 25, 10, 5, 2};
const int32_t VORN_LEVEL_STAT_PCT[VORN_RANK_COUNT] = {110, 150, 180, 210, 240, 300};
// Each point of Intuition takes one off the speed: -2 reads entry 0, which is 7, and +2 reads
// entry 4, which is 3. A value outside that range would read past the table.
const int32_t VORN_REEL_SPEED[5] = {7, 6, 5, 4, 3};

// Entries 0 to 6 open the award text of a single match and 7 to 10 that of a tournament. They
// break off before the award itself, which has to follow.
const char* const VORN_AWARD_OPENINGS[11] = {
    "For your triumphant victory you are awarded",
    "For achieving second place you are awarded",
    "For achieving third place you are awarded",
    "For reaching the finals you are awarded",
    "For reaching the semi-finals you are awarded",
    "For reaching the quarter-finals you are awarded",
    "For your participation in this battle you receive",
    "For your outstanding victory in this tournament, you are awarded",
    "For achieving second place in this tournament, you are awarded",
    "For achieving third place in this tournament, you are awarded",
    "For participating in this tournament you receive",
};

// Rows 0 to 6 are the messages chosen by vorn_store_judge; 7 to 10 concern enhancing and forging.
// Rows 0, 1, 3, 4 and 5 take the item's name, the others take no argument, so an edit must keep
// the number of "%s" in a row.
const char* const VORN_NOTICES[11] = {
    "This %s is way out of your price range!",
    "You cannot afford this %s",
    "You're short so little that the shopkeeper's agreed to sell it to you!",
    "You can barely afford this %s!",
    "You can afford this %s!",
    "All it takes to buy this %s is pocket change!",
    "You must own at least one weapon before you can buy enhancers!",
    "This weapon is already enhanced!",
    "This weapon is currently as good as you could forge it",
    "If you forged this weapon now, it would just end up worse!",
    "This weapon is as exceptional as it's gonna get!",
};
