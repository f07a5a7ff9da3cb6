#include "ui/app/app.h"

namespace fe::ui {
namespace {

// The main window holds its App as a window property.
constexpr const wchar_t* kAppProperty = L"mirvo12_app.object";

}  // namespace

void attach_app(HWND main, App* app) {
    if (app) SetPropW(main, kAppProperty, HANDLE(app));
    else RemovePropW(main, kAppProperty);
}

App* find_app(HWND window) {
    HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
    return root ? static_cast<App*>(GetPropW(root, kAppProperty)) : nullptr;
}

}  // namespace fe::ui
