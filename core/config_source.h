#pragma once
// Where the bytes of a configuration table come from, first match wins: the store's downloaded tables
// (by lower-case name), the "config" asset bundle (writable data folder, else the read-only one), the
// built-in resource "config/<name>". A table found nowhere is logged and gives no bytes.

#include <cstdint>
#include <string>
#include <vector>

class game_data;

[[nodiscard]] std::vector<std::uint8_t> find_config_bytes(game_data& store, const std::string& name);
// The same through the process-wide store.
[[nodiscard]] std::vector<std::uint8_t> find_config_bytes(const std::string& name);
