#pragma once
// What the day manager asks of the room screen (life/day_neighbours.h), answered by the live room
// screen, its main view and the collections' holder; the game's wiring plugs it into the day.

class day_room_screen;

// The room screen of the room, or null while the room has none.
[[nodiscard]] day_room_screen* room_screen_of_the_room();
