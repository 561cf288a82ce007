#pragma once
// The component types of core that scene and template files may name (the bus, the system hub, the
// screen set-up, the busy overlay and the log console), core's script commands and core's own plugs
// (the bus and the player record reading the hub); the game registers them once before its first
// scene loads.

void register_core_components();
