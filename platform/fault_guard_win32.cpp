#include "platform/fault_guard.h"

#include <windows.h>

namespace fe {

// A vectored handler sees a fault first, before any frame's handler (a
// window procedure's caller swallows some faults on 64-bit Windows). It
// does not jump away from inside the dispatch: it lets the faulting thread
// carry on in land(), on the same stack, which jumps back to the guard. The
// jump restores only registers: no frame of the faulted call is unwound.
namespace {

struct Landing {
    void* registers[5];   // __builtin_setjmp's buffer
    DWORD code = 0;
#ifndef _WIN64
    void* seh_chain = nullptr;  // 32-bit Windows keeps a chain of frame handlers on the stack
#endif
};

thread_local Landing* t_landing = nullptr;

bool is_processor_fault(DWORD code) {
    switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_IN_PAGE_ERROR:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_PRIV_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_INT_OVERFLOW:
    case EXCEPTION_DATATYPE_MISALIGNMENT:
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
    case EXCEPTION_FLT_DIVIDE_BY_ZERO:
    case EXCEPTION_FLT_INVALID_OPERATION:
    case EXCEPTION_FLT_OVERFLOW:
    case EXCEPTION_FLT_UNDERFLOW:
    case EXCEPTION_FLT_INEXACT_RESULT:
    case EXCEPTION_FLT_DENORMAL_OPERAND:
    case EXCEPTION_FLT_STACK_CHECK:
        return true;
    default:
        return false;  // a stack overflow leaves no stack to land on
    }
}

#ifndef _WIN64
// The head of 32-bit Windows' chain of frame handlers, at fs:[0].
void* seh_chain() {
    void* head;
    __asm__ volatile("movl %%fs:0, %0" : "=r"(head));
    return head;
}
void set_seh_chain(void* head) { __asm__ volatile("movl %0, %%fs:0" : : "r"(head) : "memory"); }
#endif

[[noreturn]] __attribute__((noinline)) void land() { __builtin_longjmp(t_landing->registers, 1); }

LONG CALLBACK on_exception(EXCEPTION_POINTERS* exception) {
    Landing* landing = t_landing;
    if (!landing || !is_processor_fault(exception->ExceptionRecord->ExceptionCode)) return EXCEPTION_CONTINUE_SEARCH;
    landing->code = exception->ExceptionRecord->ExceptionCode;
    CONTEXT* context = exception->ContextRecord;
    // land() starts as if called: below the faulting frame, aligned.
#ifdef _WIN64
    context->Rsp = ((context->Rsp - 256) & ~DWORD64{15}) - 8;
    context->Rip = reinterpret_cast<DWORD64>(&land);
#else
    context->Esp = ((context->Esp - 256) & ~DWORD{15}) - 4;
    context->Eip = reinterpret_cast<DWORD>(&land);
#endif
    return EXCEPTION_CONTINUE_EXECUTION;
}

void install_handler() {
    static const PVOID handler = AddVectoredExceptionHandler(1, on_exception);
    (void)handler;
}

}  // namespace

__attribute__((noinline)) std::int32_t call_guarding_faults(void (*body)(void*), void* context) {
    install_handler();
    Landing landing;
    Landing* volatile outer = t_landing;
#ifndef _WIN64
    landing.seh_chain = seh_chain();
#endif
    if (__builtin_setjmp(landing.registers)) {
#ifndef _WIN64
        // The faulted call's frame handlers lie on the stack we left.
        set_seh_chain(landing.seh_chain);
#endif
        t_landing = outer;
        return static_cast<std::int32_t>(landing.code);
    }
    t_landing = &landing;
    body(context);
    t_landing = outer;
    return 0;
}

}  // namespace fe
