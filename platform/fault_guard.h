// Calls into code we do not own (the crypter library), and the first touches
// of memory it hands us, run under a guard: a processor fault inside them
// ends that call alone and comes back as the fault's code, instead of ending
// the program. Windows numbers the faults (an access violation is
// 0xC0000005, printed signed: -1073741819); the same numbers stand for the
// matching signals elsewhere, so a fault reads the same on every system.
#pragma once

#include <cstdint>
#include <type_traits>

namespace fe {

inline constexpr std::int32_t kFaultAccessViolation = -1073741819;     // 0xC0000005 (SIGSEGV)
inline constexpr std::int32_t kFaultInPageError = -1073741818;         // 0xC0000006 (SIGBUS)
inline constexpr std::int32_t kFaultIllegalInstruction = -1073741795;  // 0xC000001D (SIGILL)
inline constexpr std::int32_t kFaultIntegerDivideByZero = -1073741676; // 0xC0000094 (SIGFPE)

// Runs `body(context)`: 0 when it ran to its end, else the code of the
// processor fault that stopped it. The stopped call is abandoned where it
// faulted, nothing of it is unwound: `body` must own nothing that needs a
// destructor (call C functions, copy bytes), and whatever the faulting code
// held (memory, its own state) is lost with it. A fault outside any guard
// ends the program as it would without one. Guards nest, per thread.
std::int32_t call_guarding_faults(void (*body)(void*), void* context);

template <typename Body>
std::int32_t guard_faults(Body&& body) {
    using Plain = std::remove_reference_t<Body>;
    return call_guarding_faults([](void* context) { (*static_cast<Plain*>(context))(); }, &body);
}

}  // namespace fe
