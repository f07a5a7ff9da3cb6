#include "platform/fault_guard.h"

#include <csetjmp>
#include <csignal>
#include <iterator>
#include <mutex>

namespace fe {

// A signal handler for the four fault signals jumps back to the innermost
// guard of the faulting thread; outside a guard it hands the signal to what
// handled it before (by default: the end of the program, as without us).
namespace {

thread_local sigjmp_buf* t_landing = nullptr;

constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE};
struct sigaction g_previous[4];

std::int32_t code_of(int signal_number) {
    switch (signal_number) {
    case SIGBUS: return kFaultInPageError;
    case SIGILL: return kFaultIllegalInstruction;
    case SIGFPE: return kFaultIntegerDivideByZero;
    default: return kFaultAccessViolation;
    }
}

void on_fault(int signal_number, siginfo_t* info, void* machine_context) {
    if (sigjmp_buf* landing = t_landing) siglongjmp(*landing, signal_number);
    for (std::size_t k = 0; k < std::size(kFaultSignals); ++k) {
        if (kFaultSignals[k] != signal_number) continue;
        const struct sigaction& previous = g_previous[k];
        if (previous.sa_flags & SA_SIGINFO) {
            previous.sa_sigaction(signal_number, info, machine_context);
        } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
            previous.sa_handler(signal_number);
        } else {
            // The default action, once this handler returns and the signal
            // (blocked while it runs) is delivered again.
            signal(signal_number, SIG_DFL);
            raise(signal_number);
        }
    }
}

void install_handler() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        struct sigaction action {};
        action.sa_sigaction = on_fault;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        for (std::size_t k = 0; k < std::size(kFaultSignals); ++k) sigaction(kFaultSignals[k], &action, &g_previous[k]);
    });
}

}  // namespace

std::int32_t call_guarding_faults(void (*body)(void*), void* context) {
    install_handler();
    sigjmp_buf landing;
    sigjmp_buf* const outer = t_landing;
    // The saved signal mask is restored by the jump: the fault's signal is
    // blocked while its handler runs.
    if (const int signal_number = sigsetjmp(landing, 1)) {
        t_landing = outer;
        return code_of(signal_number);
    }
    t_landing = &landing;
    body(context);
    t_landing = outer;
    return 0;
}

}  // namespace fe
