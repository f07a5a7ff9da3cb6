#include "platform/large_buffers.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace fe {

#if defined(__linux__)
namespace {

// Advises `advice` for the whole, aligned pages of `page` bytes inside
// [data, data + size); nothing when there are none or the system has no advice.
void advise_whole_pages(void* data, std::size_t size, std::uintptr_t page, int advice) {
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + page - 1) & ~(page - 1);
    const std::uintptr_t last = (begin + size) & ~(page - 1);
    if (data == nullptr || last <= first) return;
    madvise(reinterpret_cast<void*>(first), last - first, advice);
}

}  // namespace
#endif

void prefer_huge_pages(void* data, std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only whole, aligned huge pages inside the buffer can be backed by one.
    advise_whole_pages(data, size, std::uintptr_t{2} << 20, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

void release_pages(void* data, std::size_t size) {
#if defined(__linux__)
    advise_whole_pages(data, size, static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)), MADV_DONTNEED);
#else
    (void)data;
    (void)size;
#endif
}

void release_pages_before_free(void* data, std::size_t size) {
#if defined(__linux__) && defined(MADV_NOHUGEPAGE)
    advise_whole_pages(data, size, static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)), MADV_NOHUGEPAGE);
#endif
    release_pages(data, size);
}

}  // namespace fe
