#pragma once
// The component types of the toys and scene effects that scene files may name.

void register_extras_components();
