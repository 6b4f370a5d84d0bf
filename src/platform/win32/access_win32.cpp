// SPDX-License-Identifier: MIT
// Accessibility over MSAA: each control answers WM_GETOBJECT with one
// IAccessible that gives its name, description, role, state and press
// action, and leaves location, navigation, children and parent to the
// system's standard object of its window, so that the tree stays the window
// tree. The object outlives its control only as a shell that says so.
#include <atomic>

#include "platform/accessible.h"
#include "platform/win32/late_bound_win32.h"
#include "platform/win32/win32_impl.h"

#include <ole2.h>
#include <oleacc.h>

namespace plat::win32 {

namespace {

// By accessible kind: a form's or panel's client area, a push button, a
// group, an edit, a label.
constexpr long kRoles[] = {ROLE_SYSTEM_CLIENT,   ROLE_SYSTEM_CLIENT, ROLE_SYSTEM_PUSHBUTTON,
                           ROLE_SYSTEM_GROUPING, ROLE_SYSTEM_TEXT,   ROLE_SYSTEM_STATICTEXT};

long StateOf(PControl& c) {
    const PControl::Impl* d = c.impl();
    long state = 0;
    if (!IsWindowVisible(d->hwnd)) state |= STATE_SYSTEM_INVISIBLE;
    if (!c.Enabled())
        state |= STATE_SYSTEM_UNAVAILABLE;
    else if (d->focusable && d->kind != TControlKind::Label)
        state |= STATE_SYSTEM_FOCUSABLE;
    if (c.Focused()) state |= STATE_SYSTEM_FOCUSED;
    if (d->kind == TControlKind::Button && (SendMessageW(d->hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED))
        state |= STATE_SYSTEM_PRESSED;
    if (d->kind == TControlKind::Edit && (GetWindowLongPtrW(d->hwnd, GWL_STYLE) & ES_READONLY))
        state |= STATE_SYSTEM_READONLY;
    if (d->accessExpandable) state |= d->accessExpanded ? STATE_SYSTEM_EXPANDED : STATE_SYSTEM_COLLAPSED;
    return state;
}

}  // namespace

class ControlAccessible final : public IAccessible {
public:
    ControlAccessible(PControl* control, IAccessible* standard) : control_(control), std_(standard) {}

    // The control's window is gone: no call reaches it or the standard object again.
    void Disconnect() {
        control_ = nullptr;
        if (std_) std_->Release();
        std_ = nullptr;
        late::CoDisconnectObject(this, 0);  // clients in other processes hear RPC_E_DISCONNECTED
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (iid != __uuidof(IUnknown) && iid != __uuidof(IDispatch) && iid != __uuidof(IAccessible))
            return E_NOINTERFACE;
        *out = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++refs_; }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --refs_;
        if (left == 0) delete this;
        return left;
    }

    // Late binding by name is not offered; clients call the interface itself.
    STDMETHODIMP GetTypeInfoCount(UINT* n) override { return n ? (*n = 0, S_OK) : E_POINTER; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

#define ORMIC_STANDARD(method, params, args) \
    STDMETHODIMP method params override { return Live() ? std_->method args : RPC_E_DISCONNECTED; }
    ORMIC_STANDARD(get_accParent, (IDispatch * *out), (out))
    ORMIC_STANDARD(get_accChildCount, (long* out), (out))
    ORMIC_STANDARD(get_accChild, (VARIANT child, IDispatch** out), (child, out))
    ORMIC_STANDARD(get_accValue, (VARIANT child, BSTR* out), (child, out))
    ORMIC_STANDARD(get_accHelp, (VARIANT child, BSTR* out), (child, out))
    ORMIC_STANDARD(get_accHelpTopic, (BSTR * file, VARIANT child, long* topic), (file, child, topic))
    ORMIC_STANDARD(get_accKeyboardShortcut, (VARIANT child, BSTR* out), (child, out))
    ORMIC_STANDARD(get_accFocus, (VARIANT * out), (out))
    ORMIC_STANDARD(get_accSelection, (VARIANT * out), (out))
    ORMIC_STANDARD(accSelect, (long flags, VARIANT child), (flags, child))
    ORMIC_STANDARD(accLocation, (long* x, long* y, long* w, long* h, VARIANT child), (x, y, w, h, child))
    ORMIC_STANDARD(accNavigate, (long dir, VARIANT start, VARIANT* out), (dir, start, out))
    ORMIC_STANDARD(accHitTest, (long x, long y, VARIANT* out), (x, y, out))
    ORMIC_STANDARD(put_accName, (VARIANT child, BSTR name), (child, name))
    ORMIC_STANDARD(put_accValue, (VARIANT child, BSTR value), (child, value))
#undef ORMIC_STANDARD

    STDMETHODIMP get_accName(VARIANT child, BSTR* out) override {
        return Text(
            child, out, [](PControl& c) { return AccessibleNameOf(c); }, &IAccessible::get_accName);
    }
    STDMETHODIMP get_accDescription(VARIANT child, BSTR* out) override {
        return Text(
            child, out, [](PControl& c) { return c.impl()->accessDescription; }, &IAccessible::get_accDescription);
    }
    STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* out) override {
        return Text(
            child, out, [](PControl& c) { return std::string(AccessPressable(c) ? "Press" : ""); },
            &IAccessible::get_accDefaultAction);
    }

    STDMETHODIMP get_accRole(VARIANT child, VARIANT* out) override {
        return Number(
            child, out, [](PControl& c) { return kRoles[size_t(AccessibleKindOf(c))]; }, &IAccessible::get_accRole);
    }
    STDMETHODIMP get_accState(VARIANT child, VARIANT* out) override {
        return Number(child, out, StateOf, &IAccessible::get_accState);
    }

    STDMETHODIMP accDoDefaultAction(VARIANT child) override {
        PControl* c = Live();
        if (!c) return RPC_E_DISCONNECTED;
        if (!Self(child)) return std_->accDoDefaultAction(child);
        if (!AccessPressable(*c)) return DISP_E_MEMBERNOTFOUND;
        // The press may destroy the control: its memory and this object stay
        // until the press is over.
        AddRef();
        c->impl()->EnterDispatch();
        AccessPress(*c);
        c->impl()->LeaveDispatch();
        Release();
        return S_OK;
    }

private:
    ~ControlAccessible() = default;

    PControl* Live() const { return control_ && ControlAlive(control_) ? control_ : nullptr; }
    static bool Self(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

    // A text of the control itself, or the standard object's where it has none.
    template <class Read>
    HRESULT Text(const VARIANT& child, BSTR* out, Read read,
                 HRESULT (STDMETHODCALLTYPE IAccessible::*standard)(VARIANT, BSTR*)) {
        if (!out) return E_POINTER;
        *out = nullptr;
        PControl* c = Live();
        if (!c) return RPC_E_DISCONNECTED;
        const std::string text = Self(child) ? read(*c) : std::string();
        if (text.empty()) return (std_->*standard)(child, out);
        *out = late::SysAllocString(Wide(text).c_str());
        return *out ? S_OK : E_OUTOFMEMORY;
    }

    // A number of the control itself, or the standard object's for a child.
    template <class Read>
    HRESULT Number(const VARIANT& child, VARIANT* out, Read read,
                   HRESULT (STDMETHODCALLTYPE IAccessible::*standard)(VARIANT, VARIANT*)) {
        if (!out) return E_POINTER;
        *out = VARIANT{};  // VT_EMPTY
        PControl* c = Live();
        if (!c) return RPC_E_DISCONNECTED;
        if (!Self(child)) return (std_->*standard)(child, out);
        out->vt = VT_I4;
        out->lVal = read(*c);
        return S_OK;
    }

    std::atomic<ULONG> refs_{1};  // the control's own reference
    PControl* control_;
    IAccessible* std_;
};

bool AnswerGetObject(PControl::Impl* d, WPARAM w, LPARAM l, LRESULT& out) {
    if (static_cast<LONG>(l) != OBJID_CLIENT) return false;
    // Handing the object over marshals it, which needs COM on this thread
    // (the thread of the windows; already there is fine too).
    static const HRESULT com = late::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)com;
    if (!d->accessible) {
        IAccessible* standard = nullptr;
        if (FAILED(late::CreateStdAccessibleObject(d->hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                                   reinterpret_cast<void**>(&standard))))
            return false;
        ControlAccessible* made = d->accessible = new ControlAccessible(d->self, standard);
        WatchDestroy(d->self, [made] {
            made->Disconnect();
            made->Release();
        });
    }
    out = late::LresultFromObject(__uuidof(IAccessible), w, d->accessible);
    return true;
}

}  // namespace plat::win32

namespace plat {

void PControl::Impl::AnnounceAccessState() {
    if (hwnd) NotifyWinEvent(EVENT_OBJECT_STATECHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace plat
