// Large record and file buffers are touched page by page once, at load; on
// Linux, asking for transparent huge pages for them turns thousands of
// first-touch page faults into a handful.
#pragma once

#include <cstddef>
#include <vector>

namespace fe {

// Advises the system to back [data, data + size) with huge pages where it
// can. Only a hint: nothing changes where the system has none.
void prefer_huge_pages(void* data, std::size_t size);

// Hands the whole pages inside [data, data + size) back to the system: for
// a buffer whose front has been read for the last time, so that it no longer
// counts while the rest is used. What the released bytes then hold is
// unspecified (zero on Linux; unchanged where the system offers nothing).
void release_pages(void* data, std::size_t size);

// release_pages for storage about to be freed: its pages also lose the
// preference for huge pages, since the allocator may hand the room out again
// in small pieces, and the first touch of each would then bring in a whole
// huge page.
void release_pages_before_free(void* data, std::size_t size);

// Makes `items` empty with room for exactly `count` items, preferring huge
// pages for the new storage before anything touches it.
template <typename T>
void reserve_large(std::vector<T>& items, std::size_t count) {
    std::vector<T>().swap(items);
    items.reserve(count);
    prefer_huge_pages(items.data(), count * sizeof(T));
}

// Makes `items` hold `count` copies of `value` (as assign does), preferring
// huge pages for the new storage before anything touches it.
template <typename T>
void assign_large(std::vector<T>& items, std::size_t count, const T& value) {
    items.clear();
    items.reserve(count);
    prefer_huge_pages(items.data(), count * sizeof(T));
    items.assign(count, value);
}

}  // namespace fe
