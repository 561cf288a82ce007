#pragma once
// The story director's component types that scene and template files may name; the game registers
// them once.

void register_director_components();
