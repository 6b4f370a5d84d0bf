// SPDX-License-Identifier: MIT
// The window class "OrmicAmountEdit": the window procedure, the field's
// edit sub-classed for the dialog's Tab, and the notifications.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "api/AmountAssembly.h"
#include "api/ExpressionError.h"
#include "api/win32/AmountControl.h"
#include "api/win32/TextCodec.h"
#include "api/win32/ValueWatch.h"
#include "editfield/AmountSettings.h"
#include "frame/Share.h"
// after the project's headers: they bring in the Windows headers
#include "api/win32/ActivationContext.h"
#include "api/win32/ErrorRoute.h"
#include "api/win32/RootMemory.h"
#include "api/win32/Win32AmountAssembly.h"

namespace ormic::detail {

namespace {

const wchar_t kEditOwnerProp[] = L"ORMIC_AMOUNT_OWNER";
const wchar_t kEditBaseProp[] = L"ORMIC_AMOUNT_BASE";

// The state of one control, kept in its window's extra bytes.
struct TAmountControl {
    HWND Window = nullptr;
    std::unique_ptr<TWin32AmountAssembly> Assembly;
    std::unique_ptr<TValueWatch> Watch;
    HWND Edit = nullptr;
    HFONT Font = nullptr;
    TErrorHandler Handler;
    std::shared_ptr<keypad::TKeypadMemory> Memory;  // its top-level window's

    int Id() const { return GetDlgCtrlID(Window); }

    void Command(UINT code) const {
        HWND parent = GetParent(Window);
        if (parent) SendMessageW(parent, WM_COMMAND, MAKEWPARAM(Id() & 0xFFFF, code), reinterpret_cast<LPARAM>(Window));
    }

    std::string Text() const { return Assembly->Edit->EditControl->Text(); }
    const TAmountSettings& Settings() const { return Assembly->Edit->Settings; }

    // The field's own change event: the user changed its text.
    void FieldChanged(TData&, uint16_t) { Settle(); }

    // After any change of the field's text: the one report per real change;
    // a value outside the limits is refused, the value staying.
    void Settle() {
        std::optional<double> read = Assembly->Edit->TextValue();
        if (read && !InAmountLimits(*read, Settings())) read.reset();
        if (Watch->Settle(read)) Command(OAN_VALUECHANGED);
    }

    // Shows a number text (code page 1251) as the field's text; false, with
    // the text kept, for one that is no number.
    bool ShowNumber(const std::string& text) {
        if (!ValueOfFieldText(text, Settings())) return false;
        Assembly->ShowText(text);
        Settle();
        return true;
    }

    void Apply(const TAmountSettings& settings) {
        if (settings.ReadOnly && Assembly->KeypadShown()) Assembly->ToggleKeypad();
        Assembly->Edit->ApplySettings(settings);
        Settle();
    }

    // The field's parts greyed out and refusing input, or back again; the
    // icon button of a read-only field stays off.
    void Enable(bool on) const {
        TVexaEditEx& e = *Assembly->Edit;
        for (plat::PControl* part : {e.Control, e.EditControl})
            if (part) part->SetEnabled(on);
        if (e.IconButton) e.IconButton->SetEnabled(on && !Settings().ReadOnly);
    }

    // The field's name for screen readers: the text of the label before the
    // control in its parent, as a dialog's labels name its controls, less
    // the mnemonic's "&".
    void NameField() {
        HWND label = GetWindow(Window, GW_HWNDPREV);
        wchar_t cls[16] = {};
        if (!label || !GetClassNameW(label, cls, 16) || lstrcmpiW(cls, L"Static") != 0) return;
        const int n = GetWindowTextLengthW(label);
        std::wstring text(size_t(n) + 1, L'\0');
        GetWindowTextW(label, text.data(), n + 1);
        text.resize(size_t(n));
        std::wstring plain;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == L'&' && i + 1 < text.size()) ++i;
            plain += text[i];
        }
        const std::string name = FromWide(plain);
        if (Assembly->Edit->EditControl->AccessibleName() != name) Assembly->Edit->EditControl->SetAccessibleName(name);
    }
};

TAmountSettings WithReadOnly(TAmountSettings s, bool on) {
    s.ReadOnly = on;
    return s;
}

TAmountControl* StateOf(HWND hwnd) { return reinterpret_cast<TAmountControl*>(GetWindowLongPtrW(hwnd, 0)); }

// The window a Tab from `control` goes to: the next (or previous) tab stop
// of the dialog it is in, found from the control's own window, since the
// edit that has the focus lies deeper than the dialog's controls.
void TabFrom(HWND control, bool backwards) {
    HWND dialog = GetParent(control);
    while (dialog && (GetWindowLongPtrW(dialog, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) &&
           (GetWindowLongPtrW(dialog, GWL_STYLE) & WS_CHILD) && GetParent(dialog))
        dialog = GetParent(dialog);
    if (!dialog) return;
    HWND next = GetNextDlgTabItem(dialog, control, backwards);
    if (!next || next == control) return;
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
    HWND focus = GetFocus();
    if (focus != next && !IsChild(next, focus)) SetFocus(next);
}

bool TabKey(WPARAM key) { return key == VK_TAB && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0; }

// The field's edit: Tab and Shift+Tab leave the control through its
// dialog's tab order, and the dialog is told so (WM_GETDLGCODE).
LRESULT CALLBACK EditProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    auto base = reinterpret_cast<WNDPROC>(GetPropW(h, kEditBaseProp));
    HWND owner = static_cast<HWND>(GetPropW(h, kEditOwnerProp));
    if (!base) return DefWindowProcW(h, msg, w, l);
    switch (msg) {
        case WM_GETDLGCODE: {
            const LRESULT code = CallWindowProcW(base, h, msg, w, l);
            const auto* m = reinterpret_cast<const MSG*>(l);
            if (m && (m->message == WM_KEYDOWN || m->message == WM_CHAR) && m->wParam == VK_TAB)
                return code | DLGC_WANTTAB;
            return code;
        }
        case WM_KEYDOWN:
            if (TabKey(w) && owner) {
                TabFrom(owner, GetKeyState(VK_SHIFT) < 0);
                return 0;
            }
            break;
        case WM_CHAR:
            if (w == L'\t') return 0;  // its key has moved the focus
            break;
        default: break;
    }
    return CallWindowProcW(base, h, msg, w, l);
}

void SubclassEdit(TAmountControl& c) {
    c.Edit = c.Assembly->EditWindow();
    if (!c.Edit) return;
    SetPropW(c.Edit, kEditOwnerProp, c.Window);
    SetPropW(c.Edit, kEditBaseProp, reinterpret_cast<HANDLE>(GetWindowLongPtrW(c.Edit, GWLP_WNDPROC)));
    SetWindowLongPtrW(c.Edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditProc));
}

void UnsubclassEdit(TAmountControl& c) {
    if (!c.Edit || !IsWindow(c.Edit)) return;
    if (GetWindowLongPtrW(c.Edit, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&EditProc))
        SetWindowLongPtrW(c.Edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GetPropW(c.Edit, kEditBaseProp)));
    RemovePropW(c.Edit, kEditBaseProp);
    RemovePropW(c.Edit, kEditOwnerProp);
    c.Edit = nullptr;
}

void Place(TAmountControl& c) {
    const plat::TPoint size = plat::win32::LogicalClientSize(c.Window);
    c.Assembly->Place(size.X, size.Y);
    c.Assembly->FollowField();
}

bool Create(HWND hwnd, const CREATESTRUCTW& cs) {
    StartAmountControls();
    auto* c = new TAmountControl;
    c->Window = hwnd;
    SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(c));
    c->Assembly = std::make_unique<TWin32AmountAssembly>(hwnd);
    c->Watch = std::make_unique<TValueWatch>(0.0);
    c->Assembly->Edit->onChange = Link<&TAmountControl::FieldChanged>(c);
    c->Assembly->OnKeypadResult = [c] { c->Settle(); };
    c->Assembly->OnKeypadShown = [c](bool shown) { c->Command(shown ? OAN_KEYPADSHOWN : OAN_KEYPADHIDDEN); };
    // Asked at each memory key: the top-level window the control is in then.
    c->Assembly->MemoryOfForm = [c] { return MemoryOfRoot(GetAncestor(c->Window, GA_ROOT), c->Memory); };
    SubclassEdit(*c);
    Place(*c);
    // A number given as the window's text (a dialog template's) is the
    // field's first text; it reports no change, there being no value before.
    if (cs.lpszName && !IS_INTRESOURCE(cs.lpszName)) {
        const std::string text = FromWide(cs.lpszName);
        if (const std::optional<double> value = ValueOfFieldText(text, c->Settings())) {
            c->Assembly->ShowText(text);
            c->Watch = std::make_unique<TValueWatch>(*value);
        }
    }
    if (cs.style & ES_READONLY) c->Apply(WithReadOnly(c->Settings(), true));
    c->NameField();
    if (!IsWindowEnabled(hwnd)) c->Enable(false);
    RegisterControl(
        hwnd, [c](const TExpressionError& error) { return c->Handler.Report(c->Window, c->Id(), error); },
        c->Assembly->KeypadWindowHandle(), [c] { return c->Assembly->KeypadShown(); },
        [c] { return c->Assembly->Edit->Committing; });
    return true;
}

void Destroy(HWND hwnd) {
    TAmountControl* c = StateOf(hwnd);
    if (!c) return;
    SetWindowLongPtrW(hwnd, 0, 0);
    UnregisterControl(hwnd);
    UnsubclassEdit(*c);
    c->Assembly.reset();
    delete c;
}

// The option bits the settings and the keypad have now.
UINT OptionsOf(const TAmountControl& c) {
    const TAmountSettings& s = c.Settings();
    return (s.GroupSeparatorShown ? OAO_GROUPSEPARATOR : 0u) | (s.OperatorFirst ? OAO_OPERATORFIRST : 0u) |
           (s.KeypadStartsWithValue ? OAO_KEYPADSTARTSWITHVALUE : 0u) |
           (s.KeypadOnOperator ? OAO_KEYPADONOPERATOR : 0u) |
           (c.Assembly->Keypad->ExtendedKeys ? OAO_EXTENDEDKEYS : 0u);
}

LRESULT SetOptions(TAmountControl& c, UINT mask, UINT bits) {
    const UINT before = OptionsOf(c);
    const UINT now = (before & ~mask) | (bits & mask);
    TAmountSettings s = c.Settings();
    s.GroupSeparatorShown = (now & OAO_GROUPSEPARATOR) != 0;
    s.OperatorFirst = (now & OAO_OPERATORFIRST) != 0;
    s.KeypadStartsWithValue = (now & OAO_KEYPADSTARTSWITHVALUE) != 0;
    s.KeypadOnOperator = (now & OAO_KEYPADONOPERATOR) != 0;
    c.Apply(s);
    const bool extended = (now & OAO_EXTENDEDKEYS) != 0;
    if (extended != c.Assembly->Keypad->ExtendedKeys) c.Assembly->SetExtendedKeys(extended);
    return LRESULT(before);
}

LRESULT SetRange(TAmountControl& c, const double* range) {
    if (!range || std::isnan(range[0]) || std::isnan(range[1])) return FALSE;
    TAmountSettings s = c.Settings();
    s.Minimum = range[0];
    s.Maximum = std::max(range[0], range[1]);
    c.Apply(s);
    return TRUE;
}

// The user's own separators, as the locale gives them: a group mark the
// field cannot write becomes the no-break space (after a decimal comma) or
// ",", as a Qt locale's does.
void LocaleSeparators(char& decimal, char& group) {
    wchar_t mark[8] = {};
    decimal = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, mark, 8) == 2 && mark[0] == L',' ? ',' : '.';
    const char fallback = decimal == ',' ? '\xA0' : ',';
    group = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STHOUSAND, mark, 8) == 2
                ? SeparatorByteOf(char32_t(mark[0]), fallback)
                : fallback;
    if (group == decimal) group = '\xA0';
}

LRESULT SetSeparators(TAmountControl& c, WPARAM decimalMark, LPARAM groupMark) {
    char decimal = 0, group = 0;
    if (decimalMark == 0) {
        LocaleSeparators(decimal, group);
    } else {
        if (decimalMark != L'.' && decimalMark != L',') return FALSE;
        decimal = char(decimalMark);
        group = groupMark > 0 && groupMark <= 0xFFFF ? SeparatorByteOf(char32_t(groupMark), 0) : 0;
        if (group == 0 || group == decimal) return FALSE;
    }
    TAmountSettings s = c.Settings();
    s.DecimalSeparator = decimal;
    s.GroupSeparator = group;
    c.Apply(s);
    return TRUE;
}

WCHAR WideMark(char mark) { return mark == '\xA0' ? L'\u00A0' : WCHAR(mark); }

LRESULT GetText(const TAmountControl& c, WPARAM size, LPARAM buffer) {
    auto* out = reinterpret_cast<wchar_t*>(buffer);
    if (!out || size == 0) return 0;
    const std::wstring text = ToWide(c.Text());
    const size_t n = std::min<size_t>(text.size(), size_t(size) - 1);
    text.copy(out, n);
    out[n] = L'\0';
    return LRESULT(n);
}

LRESULT Message(TAmountControl& c, UINT msg, WPARAM w, LPARAM l) {
    switch (msg) {
        case WM_SIZE: Place(c); return 0;
        case WM_MOVE: c.Assembly->FollowField(); return 0;
        case WM_SETFOCUS:
            if (c.Edit) SetFocus(c.Edit);
            c.NameField();
            return 0;
        case WM_ERASEBKGND: return 1;  // the field's panel covers the window
        case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
        case EM_SETSEL: return c.Edit ? SendMessageW(c.Edit, EM_SETSEL, w, l) : 0;
        case WM_SETFONT:
            c.Font = reinterpret_cast<HFONT>(w);
            if (c.Edit) SendMessageW(c.Edit, WM_SETFONT, w, l);
            return 0;
        case WM_GETFONT: return reinterpret_cast<LRESULT>(c.Font);
        case WM_ENABLE:
            if (!w && c.Assembly->KeypadShown()) c.Assembly->ToggleKeypad();
            c.Enable(w != 0);
            return 0;
        case WM_SETTEXT: {
            const auto* text = reinterpret_cast<const wchar_t*>(l);
            return c.ShowNumber(FromWide(text ? text : L"")) ? TRUE : FALSE;
        }
        case WM_GETTEXT: return GetText(c, w, l);
        case WM_GETTEXTLENGTH: return LRESULT(ToWide(c.Text()).size());
        case OAM_GETVALUE: {
            auto* out = reinterpret_cast<double*>(l);
            if (!out) return FALSE;
            *out = c.Watch->Value();
            return TRUE;
        }
        case OAM_SETVALUE: {
            const auto* in = reinterpret_cast<const double*>(l);
            if (!in || !std::isfinite(*in) || !InAmountLimits(*in, c.Settings())) return FALSE;
            if (*in != c.Watch->Value()) {
                c.Assembly->ShowText(AmountText(*in, c.Settings()));
                c.Settle();
            }
            return TRUE;
        }
        case OAM_SHOWKEYPAD:
            if (w && c.Settings().ReadOnly) return FALSE;
            if ((w != 0) != c.Assembly->KeypadShown()) c.Assembly->ToggleKeypad();
            return TRUE;
        case OAM_SETDECIMALS: {
            TAmountSettings s = c.Settings();
            s.Decimals = int(std::clamp<INT_PTR>(INT_PTR(w), -1, MaxAmountDecimals));
            c.Apply(s);
            return TRUE;
        }
        case OAM_GETDECIMALS: return c.Settings().Decimals;
        case OAM_SETRANGE: return SetRange(c, reinterpret_cast<const double*>(l));
        case OAM_GETRANGE: {
            auto* out = reinterpret_cast<double*>(l);
            if (!out) return FALSE;
            out[0] = c.Settings().Minimum;
            out[1] = c.Settings().Maximum;
            return TRUE;
        }
        case OAM_SETSEPARATORS: return SetSeparators(c, w, l);
        case OAM_GETSEPARATORS:
            return MAKELRESULT(WideMark(c.Settings().DecimalSeparator), WideMark(c.Settings().GroupSeparator));
        case OAM_SETOPTIONS: return SetOptions(c, UINT(w), UINT(l));
        case OAM_GETOPTIONS: return LRESULT(OptionsOf(c));
        case EM_SETREADONLY: {
            c.Apply(WithReadOnly(c.Settings(), w != 0));
            const LONG_PTR style = GetWindowLongPtrW(c.Window, GWL_STYLE);
            SetWindowLongPtrW(c.Window, GWL_STYLE, w ? (style | ES_READONLY) : (style & ~LONG_PTR(ES_READONLY)));
            return TRUE;
        }
        case OAM_ISKEYPADSHOWN: return c.Assembly->KeypadShown() ? TRUE : FALSE;
        case OAM_SETERRORHANDLER:
            return reinterpret_cast<LRESULT>(
                c.Handler.Install(reinterpret_cast<ORMICERRORPROC>(l), reinterpret_cast<void*>(w)));
        default: break;
    }
    return DefWindowProcW(c.Window, msg, w, l);
}

LRESULT CALLBACK AmountEditProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    const TActivation activation;  // the control's windows are comctl32 v6 ones
    switch (msg) {
        case WM_CREATE: try { return Create(hwnd, *reinterpret_cast<const CREATESTRUCTW*>(l)) ? 0 : -1;
            } catch (...) {
                Destroy(hwnd);
                return -1;  // no control: CreateWindowEx answers NULL
            }
        case WM_DESTROY: Destroy(hwnd); break;
        default:
            if (TAmountControl* c = StateOf(hwnd)) return Message(*c, msg, w, l);
            break;
    }
    return DefWindowProcW(hwnd, msg, w, l);
}

}  // namespace

bool RegisterAmountEditClass() {
    HINSTANCE module = plat::win32::BackendModule();
    WNDCLASSEXW probe{};
    probe.cbSize = sizeof(probe);
    if (GetClassInfoExW(module, ORMIC_AMOUNTEDIT_CLASSW, &probe)) return true;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    // Global: every module of the process (a dialog template of the
    // program's) finds the class by its name.
    wc.style = CS_GLOBALCLASS | CS_DBLCLKS;
    wc.lpfnWndProc = AmountEditProc;
    wc.cbWndExtra = sizeof(TAmountControl*);
    wc.hInstance = module;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.lpszClassName = ORMIC_AMOUNTEDIT_CLASSW;
    return RegisterClassExW(&wc) != 0;
}

void UnregisterAmountEditClass() { UnregisterClassW(ORMIC_AMOUNTEDIT_CLASSW, plat::win32::BackendModule()); }

void StartAmountControls() {
    static bool started = false;
    if (started) return;
    started = true;
    StartActivationContext();
    const TActivation activation;
    InitWinUnit();
    InstallErrorRoute();
}

}  // namespace ormic::detail
