#pragma once
// Joins the network client to the screens shell: the framework's requests go
// through the client, and the client's overlay, scene changes and notices go
// through the shell's services.

namespace app {

void WireNetwork();

}  // namespace app
