#pragma once

namespace app {

/// Builds every catalogue of the parameter set, which must be loaded, as must the profile and the texts.
void initCatalogues();

}  // namespace app
