// Windows offers no such advice for ordinary heap memory: every hint is a
// no-op, and released pages keep what they held.
#include "platform/large_buffers.h"

namespace fe {

void prefer_huge_pages(void*, std::size_t) {}
void release_pages(void*, std::size_t) {}
void release_pages_before_free(void*, std::size_t) {}

}  // namespace fe
