// Owners of the GDI objects and icons the editor makes: each frees its
// handle when it goes or is given another, so none leaks and none is freed
// twice. Whoever still uses the old handle must have been given the new one
// first (a font is deleted only once no control shows it).
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace fe::ui {

struct DeleteGdiObject {
    void operator()(HGDIOBJ object) const noexcept { DeleteObject(object); }
};

struct DestroyIconHandle {
    void operator()(HICON icon) const noexcept { DestroyIcon(icon); }
};

template <typename Handle>
using OwnedGdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, DeleteGdiObject>;

using OwnedFont = OwnedGdiObject<HFONT>;
using OwnedBrush = OwnedGdiObject<HBRUSH>;
using OwnedBitmap = OwnedGdiObject<HBITMAP>;
using OwnedIcon = std::unique_ptr<std::remove_pointer_t<HICON>, DestroyIconHandle>;

// A square icon of the program's resources at `size` pixels; null when missing.
inline OwnedIcon load_icon(HINSTANCE instance, int resource, int size) {
    return OwnedIcon(HICON(LoadImageW(instance, MAKEINTRESOURCEW(resource), IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
}

}  // namespace fe::ui
