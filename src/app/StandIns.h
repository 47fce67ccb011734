#pragma once

namespace app {

/// Puts a local stand-in behind the interface of each outside service. Needs the runtime and the stage.
/// `Reachability` and `Opener` touch the world outside, and so are the host's to provide.
void installStandIns();

}  // namespace app
