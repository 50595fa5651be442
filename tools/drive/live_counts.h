#pragma once
// The driver's `counts`: what the game holds now, read from the engine's own
// books, to watch for growth over a long run.
//
//   counts    rss_kib (resident memory), nodes (every node alive), scene_nodes
//             and components (those in the loaded scenes), enabled (the
//             runtime's enabled components), routines (running), listeners
//             (UI events), network_handlers (link-state subscribers),
//             requests (answers awaited), worlds (match worlds alive),
//             entities (the running match's, 0 outside one) and tops (the nodes
//             under each child of a top-level node, by scene and TOP/CHILD)
#include "driver.h"

namespace drive {

Json LiveCounts();

}  // namespace drive
