#pragma once
// The heroine's component types that template files may name; the game registers them once.

void register_heroine_components();

// Everything her template is made of, for a world without the whole game: the engine's scene, render,
// animation, audio and physics types, the spring bones and her own.
void register_heroine_and_what_she_is_made_of();
