#pragma once
// The component types of the heroine's day that scene files name (the day manager, the schedule
// engine, the clocks, the need values, the new-day banner) and its script command "dump day"; the game
// registers them once before its first scene loads.

void register_life_components();
