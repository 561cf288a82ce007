// Diamonds and coins. Every change of diamonds is a save point.

#include <algorithm>

#include "core/game_player.h"

void game_player::set_dia(int n) {
    m_dia = std::max(n, 0);
    write_save_document();
}

void game_player::add_dia(int n) { set_dia(sum_of(m_dia, n)); }

void game_player::set_gold(int n) {
    m_gold = std::max(n, 0);
    set_value_int("m_gold", m_gold, true);
}

void game_player::add_gold(int n) { set_gold(sum_of(m_gold, n)); }
