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

}  // namespace art
