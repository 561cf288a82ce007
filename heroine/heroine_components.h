#pragma once
// The heroine's component types that template files may name; the game registers them once.

void register_heroine_components();
