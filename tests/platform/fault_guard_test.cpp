// The fault guard: a processor fault inside a guarded call is that call's
// result, with the code Windows gives it on every system.
#include "platform/fault_guard.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace fe {
namespace {

// An address no system maps (the first 64 KiB never are), and not null, which
// the undefined-behaviour checker would stop at before the processor does.
volatile int* unmapped() { return reinterpret_cast<volatile int*>(std::uintptr_t{4096}); }

// A division the processor does, unchecked by the undefined-behaviour checker.
__attribute__((no_sanitize("undefined"))) int divide(int a, int b) { return a / b; }

TEST(FaultGuard, AFaultEndsTheGuardedCallWithItsCode) {
    volatile int* volatile nowhere = unmapped();
    volatile int zero = 0;
    volatile int seven = 7;  // not 1: the compiler turns 1 / x into a comparison
    volatile int sink = 0;
    int reached = 0;
    EXPECT_EQ(guard_faults([&] { sink = *nowhere; ++reached; }), kFaultAccessViolation);
    EXPECT_EQ(guard_faults([&] { *nowhere = 1; ++reached; }), kFaultAccessViolation);
#if defined(__i386__) || defined(__x86_64__)
    // Elsewhere an integer division by zero does not fault.
    EXPECT_EQ(guard_faults([&] { sink = divide(seven, zero); ++reached; }), kFaultIntegerDivideByZero);
#endif
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(guard_faults([&] { ++reached; }), 0);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(kFaultAccessViolation, static_cast<std::int32_t>(0xC0000005u));
}

TEST(FaultGuard, GuardsNestAndAFaultReachesOnlyTheInnermost) {
    volatile int* volatile nowhere = unmapped();
    std::int32_t inner = 0;
    int after_inner = 0;
    const std::int32_t outer = guard_faults([&] {
        inner = guard_faults([&] { *nowhere = 1; });
        ++after_inner;
    });
    EXPECT_EQ(inner, kFaultAccessViolation);
    EXPECT_EQ(outer, 0);
    EXPECT_EQ(after_inner, 1);
    // Many in a row: each fault leaves the next guard working.
    for (int k = 0; k < 100; ++k) ASSERT_EQ(guard_faults([&] { *nowhere = k; }), kFaultAccessViolation) << k;
}

}  // namespace
}  // namespace fe
