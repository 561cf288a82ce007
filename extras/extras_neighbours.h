#pragma once
// The piece above the extras that the mini-game reaches: the room screen, whose diamond label shows
// the balance anew when the mini-game closes. Plugged in app/registration.cpp; in a scene without a
// room screen nothing needs refreshing.
//
// Main thread only.

#include "core/neighbour_link.h"

class extras_room_screen {
  public:
    virtual ~extras_room_screen() = default;
    // The diamond label, the affection level bar and the calendar show what the record holds.
    virtual void UpdateDia() = 0;
};

struct extras_neighbours {
    static inline neighbour_link<extras_room_screen> room_screen{"extras.room_screen"};
};
