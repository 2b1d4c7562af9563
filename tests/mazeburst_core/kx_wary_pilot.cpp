// The wary pilot: a fourth player for the headless runner, of a design
// fixed and written down here before any of its results were seen. It is a
// judge only: no layout is ever chosen with it, and while it was built it
// was run on the first level and on levels 6-10 alone, never on levels 2-5.
// It plays as a newcomer's hands.
//
// Hands. It decides at irregular moments: each decision draws the gap to
// the next, 36-72 ticks (0.3-0.6 s), from a random stream of its own seeded
// by the run's seed (the game's streams are left alone), so a run plays the
// same every time. At a decision it takes a picture of the screen, and it
// decides from the picture taken at the decision before, never from the
// world as it is; it does not work out where its own presses have taken it
// since. The buttons it chooses, a direction or none and fire or not, are
// held until the next decision. At the first decision it has no picture yet
// and holds nothing. About one decision in 20 (a draw from the same stream)
// its hand slips: it presses a direction a quarter turn from the chosen one
// (either side, drawn) instead.
//
// Sight. The picture holds what the screen shows: the cells (walls,
// pellets, stars, gates, arrows, barriers as they stood), the lairs with
// their life, each living beast's and each visible cyborg's cell and
// facing, and its own cell, facing, life, armour and energy, and whether its
// weapon is ready with energy for a shot. It knows nothing of any layout.
//
// Ways. It finds them by its own cheapest-way search over the pictured
// cells, a bucket queue over whole costs: a gate leads to its partner,
// arrows and closed barriers as the step rules say. A step into a cell costs
// 1, plus 4 when the cell lies on a cyborg's straight open line within 10
// cells, plus 3 when it is within 2 steps of a beast. It follows a way by
// holding a button for it: the way's first step where that is not its
// facing; else the direction of the way's next turn, or its facing while an
// opening that way comes before the turn (a held button turns at the first
// opening).
//
// What it does at a decision, the first that applies:
// 1. Danger. When its life fell by more than 15 % of its full life over the
//    pictures of the last 2 s, it retreats: the cheapest way to the cheapest
//    cell 8 or more steps from every beast and cyborg.
// 2. A cyborg straight ahead along its facing, on an open line within 6
//    cells, when its weapon is ready with energy for a shot: it fires,
//    holding its facing.
// 3. Gathering, from the start until its energy reaches the energy the level
//    message names (the first level's names 2,000; where none is named,
//    2,000), and again once its energy falls below 40 % of that: the cheapest
//    way to the nearest pellet by cost. With no pellet to be reached it
//    attacks, while it has energy for a shot.
// 4. Attack. Over all standing lairs it picks a firing cell: a cell on a
//    straight open line of floor out of a lair's wall, not on the mouth side
//    (the side its beasts leave by), 4-10 cells from the wall, that
//    minimises the cost of its way there plus 2 x the open cells that see
//    the firing cell along a straight line within 10 cells. It keeps that
//    choice until the lair falls or it gathers again. On that lane, 4-10
//    cells from the wall, it faces the wall and fires; elsewhere it takes the
//    cheapest way to the firing cell. It steps back off the lane, the
//    cheapest way to the cheapest cell 3 or more steps from where it stands
//    and not on the lane, when on the lane a beast is within 3 steps of it,
//    or when it fired at the lair at the decision before while the lair's
//    life was under 15 % of its full life; once a picture shows it there, or
//    anywhere off the lane 3 or more steps from where it began, it attacks
//    again.
// 5. With nothing to gather or fire from it holds nothing.
