// SPDX-License-Identifier: MIT
// The DLL's activation context, made from its manifest resource.
#include "platform/win32/host_win32.h"
// after the platform's header, which brings in the Windows headers
#include "api/win32/ActivationContext.h"

namespace ormic::detail {

namespace {
HANDLE& Context() {
    static HANDLE context = INVALID_HANDLE_VALUE;
    return context;
}
}  // namespace

void StartActivationContext() {
    if (Context() != INVALID_HANDLE_VALUE) return;
    HMODULE module = plat::win32::BackendModule();
    // Resource 2 is the manifest of a DLL (ISOLATIONAWARE_MANIFEST_RESOURCE_ID).
    if (!FindResourceW(module, MAKEINTRESOURCEW(2), MAKEINTRESOURCEW(24))) return;
    ACTCTXW act{};
    act.cbSize = sizeof(act);
    act.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    act.hModule = module;
    act.lpResourceName = MAKEINTRESOURCEW(2);
    Context() = CreateActCtxW(&act);
}

TActivation::TActivation() {
    if (Context() != INVALID_HANDLE_VALUE) Active = ActivateActCtx(Context(), &Cookie) != FALSE;
}

TActivation::~TActivation() {
    if (Active) DeactivateActCtx(0, Cookie);
}

}  // namespace ormic::detail
