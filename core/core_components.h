#pragma once
// The component types of core that scene and template files may name, and core's script commands;
// the game registers them once before its first scene loads.

void register_core_components();
