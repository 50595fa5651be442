// The ping: operation 249 without a table, every 5 s. Its answer is optional
// and the client ignores it, so it gets none.
#include "server/families/families.h"
#include "server/router.h"

namespace server {

void RegisterPngFamily(Router& router) {
  router.AddOperation(249, [](RequestContext&) {});
}

}  // namespace server
