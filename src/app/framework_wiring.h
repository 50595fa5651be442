#pragma once
// Fills in the hooks by which the framework reaches the services it cannot
// include: the settings panels' sound manager and avatar loader, the
// configuration's sound section, the scene change, the quit, the image
// loader's routine host and the deployment's outside-service values.
// SetUpGame calls it once; a test of the running game calls it through that.
namespace app {

void WireFramework();

}  // namespace app
