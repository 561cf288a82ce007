#pragma once
// The component types of the shop that scene files may name.

void register_shop_components();
