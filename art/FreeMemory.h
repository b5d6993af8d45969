#pragma once
// Gives freed heap memory back to the system. Painting and synthesis free many large buffers on
// worker threads; glibc keeps them in the threads' arenas unless asked, and a run that draws
// nothing would carry them as resident memory for its whole life.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace art {

inline void GiveBackFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

/// Once the art is painted: buffers of 256 KB and more (pages, sprite bakes, rasterised texts, a
/// music track) are mapped on their own from now on, so that one freed while the game plays
/// gives its memory back at once instead of leaving a hole the heap keeps resident.
inline void MapLargeBuffersFromNowOn() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

}  // namespace art
