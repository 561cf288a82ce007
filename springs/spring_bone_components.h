#pragma once
// The component types of the spring bones, sway bones and look-at rigs that scene files may name.

void register_spring_bone_components();
