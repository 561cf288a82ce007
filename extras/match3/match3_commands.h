#pragma once
// The runner script's match-3 lines:
//   match3 seed <n>          the next level's board comes from this seed
//   match3 move              plays the board's best move, as a drag of the player would
//   match3 swap <x> <y> <x2> <y2>   swaps two cells, as a drag would (an invalid swap slides back)
//   dump match3              prints the level, score, limit, goals, diamonds, affection, lives and board

void register_match3_script_commands();
