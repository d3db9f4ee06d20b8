#pragma once
// Counts heap allocations of the whole benchmark program, so that a benchmark can check that
// a steady frame allocates nothing. Include it in exactly one file of a benchmark executable
// (each bench/*.cpp is one): it replaces the global operator new, and malloc, calloc and
// realloc for every library of the process (SDL, its drivers, the C library), which resolve
// to the definitions of the executable first.
//   gAllocations  C++ operator new
//   gMallocs      every malloc, calloc and realloc, operator new's included
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

inline std::atomic<long long> gAllocations{0};
inline std::atomic<long long> gMallocs{0};

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) {
  gMallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  gMallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
  gMallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, size);
}
void free(void* p) { __libc_free(p); }
}

// GCC cannot see that the replacements pair up.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

// Both counters at one moment, and what happened since.
struct AllocationMark {
  long long news = gAllocations.load();
  long long mallocs = gMallocs.load();
  long long NewsSince() const { return gAllocations.load() - news; }
  long long MallocsSince() const { return gMallocs.load() - mallocs; }
};
