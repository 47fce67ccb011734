#pragma once

namespace bake {

// Digests of the source code that shapes the baked files; the build generates their definitions. The
// program's own bytes would not do, for they change with every engine file that is linked in.

extern const char* const SOUND_CODE_FINGERPRINT;
extern const char* const OTHER_CODE_FINGERPRINT;

}  // namespace bake
