#pragma once
// The effect objects and scene effects that scene files and templates may name.

void register_effects_components();
