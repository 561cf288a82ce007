#pragma once
// The piece above the heroine that her units reach: the story director, which keeps every unit in its
// registry from the unit's start to its destruction and puts the player's saved look on at the set-up.
// Plugged in app/registration.cpp; without a director a unit lives on its own.
//
// Main thread only.

#include "core/neighbour_link.h"

class unit;

class unit_director {
  public:
    virtual ~unit_director() = default;
    virtual void unit_started(unit& model) = 0;
    virtual void unit_destroyed(unit& model) = 0;
    virtual void dressOnAllCloth(unit& model) = 0;
};

struct heroine_neighbours {
    static inline neighbour_link<unit_director> director{"heroine.director"};
};
