// No exception leaves a window procedure: Windows would unwind through its
// own frames. A failure inside a handler leaves the message unhandled.
#pragma once

#include <windows.h>

namespace fe::ui {

template <typename Body>
LRESULT guarded(Body&& body, LRESULT on_failure = 0) noexcept {
    try {
        return body();
    } catch (...) {
        return on_failure;
    }
}

}  // namespace fe::ui
