#pragma once
// The component types of the look editors that scene files may name.

void register_editors_components();
