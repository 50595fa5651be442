#pragma once
// The driver's `counts`: what the game holds now, read from the engine's own
// books, to watch for growth over a long run.
//
//   counts [DEPTH]
//             rss_kib (resident memory), heap_kib (allocated and not freed),
//             sounds_kib (of it, the decoded sounds kept), sprites
//             (pictures loaded), nodes (every node alive), scene_nodes
//             and components (those in the loaded scenes), enabled (the
//             runtime's enabled components), routines (running), listeners
//             (UI events), network_handlers (link-state subscribers),
//             requests (answers awaited), worlds (match worlds alive),
//             entities (the running match's, 0 outside one) and tops (by
//             scene, every node booked once under its path TOP/CHILD/...: a
//             node above DEPTH levels under its own path, one DEPTH levels
//             down with its whole subtree; DEPTH 2 when not given). Two deep
//             readings a match apart name the nodes that were added.
#include "driver.h"

namespace drive {

Json LiveCounts(int depth = 2);

}  // namespace drive
