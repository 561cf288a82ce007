#pragma once
// The component types of core that scene and template files may name (the bus, the system hub, the
// screen set-up, the busy overlay and the log console), and core's script commands; the game
// registers them once before its first scene loads.

void register_core_components();
