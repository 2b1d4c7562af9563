// The delay pilot: a third player for the headless runner, of a design
// fixed before any of its results were seen. It plays as a newcomer who has
// read the manual and the level message, and who acts on what the screen
// showed a moment ago.
//
// Sight. Every 36 ticks (0.3 s) it takes a picture of what the play screen
// shows: the maze's cells (walls, pellets, stars, gates, arrows, barriers as
// they stand), the lairs still standing, each living beast's and cyborg's
// cell and facing, and its own cell, facing, energy and readiness to fire.
// At that same moment it decides, from the picture taken 36 ticks before,
// never from the world as it is; the buttons it chose are held for the next
// 36 ticks. At the first decision it has no picture yet and holds nothing.
// What it knows fresher is only what it pressed itself: it puts itself
// where that press has taken it since the picture, following its way from
// the seen cell and facing (a held direction taken at the first opening,
// onward until a wall) for as many cells as it has ever seen itself cover
// between two pictures.
//
// Ways. It finds them itself, by breadth-first search over the pictured
// cells (a gate leads to its partner, arrows and closed barriers as the
// player's step rules say); it knows nothing of any layout.
//
// What it does, the first that applies:
// 1. A cyborg in its row or column, on an open straight line within 15
//    cells: if it faces that cyborg and can fire, it fires along its way;
//    otherwise it takes the shortest way to a cell outside every cyborg's
//    open lines.
// 2. A beast within 3 steps: a beast straight ahead within 5 cells is shot
//    at while it holds its way; else it turns to the neighbour cell farthest
//    from every beast by steps.
// 3. Below the level's energy target (the full energy bar, the energy the
//    level's challenge line names) it gathers: the shortest way to the
//    nearest pellet or star, around cells within 1 step of a beast and
//    cyborgs' lines where another way exists. Once full it gathers again
//    only below half the target.
// 4. With the bar full it attacks from a lane: a straight open line of
//    floor out from a standing lair's wall (not through a star, gate, arrow
//    or barrier). It goes the shortest way to the nearest lane cell 5-12
//    cells from the wall, then runs at the wall down the lane (turning to
//    it where it came in from the side), firing while it will still stand
//    at least 3 cells from the wall when the next 0.3 s has passed (the
//    blast hits every cell up to two past the walls); when it would come
//    closer it turns and backs off along the lane to 3 cells plus twice its
//    reach per picture from the wall, or to the lane's end, and runs at it
//    again.
// 5. Otherwise it gathers.
