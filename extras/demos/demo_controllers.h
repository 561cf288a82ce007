#pragma once
// The demo scenes' controllers (drag a toy, walk a body, swap a body map, draw a line, the slot help)
// for scene files, and the runner line "dump demos" (one line per controller: where its toy or body
// is and what it shows).

void register_demo_controllers();
