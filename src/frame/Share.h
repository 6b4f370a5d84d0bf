// SPDX-License-Identifier: MIT
// Share: the typed value record TData and the event points every component
// talks through, the dispatch switch, the value conversions, the start-up
// handler list, the font description record and a few shared text helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

struct TData;
struct TEventPoint;

// Kind tags of TData. KindForward is a flag added to one of the others: after
// the current handler returns, the dispatcher removes it and continues with
// ForwardTo (forward integer = 0x81, forward real = 0x87).
inline constexpr uint8_t KindNull = 0;
inline constexpr uint8_t KindInt = 1;
inline constexpr uint8_t KindStr = 2;
inline constexpr uint8_t KindReal = 7;
inline constexpr uint8_t KindArray = 13;
inline constexpr uint8_t KindMatrix = 16;
inline constexpr uint8_t KindUnlinked = 0x15;
inline constexpr uint8_t KindForward = 0x80;

// The value passed along event points. StrValue (code page 1251 bytes) is the
// only owning field. References (a control, an accessor record) travel in Ref,
// which is as wide as a pointer; IntValue then holds its low 32 bits for code
// that only looks at the integer. Fields that no constructor sets are zero.
struct TData {
    uint8_t Kind = KindNull;
    int32_t IntValue = 0;
    void* Ref = nullptr;
    std::string StrValue;
    double RealValue = 0.0;
    TEventPoint* ForwardTo = nullptr;
    TData* Next = nullptr;
};

// A handler: (receiving object, modifiable value, the point's Index).
using THandlerProc = void (*)(void* target, TData& data, uint16_t index);

// A slot of the sending component, filled by the assembly with a method of the
// receiving component. Plain data: copying or linking allocates nothing.
struct TEventPoint {
    void* Target = nullptr;
    THandlerProc Handler = nullptr;
    uint16_t Index = 0;

    bool Linked() const { return Handler != nullptr; }
};

namespace share_detail {
template <auto Method, class T>
void Thunk(void* target, TData& data, uint16_t index) {
    T* self = static_cast<T*>(target);
    if constexpr (std::is_invocable_v<decltype(Method), T&, TData&, uint16_t>) {
        (self->*Method)(data, index);
    } else {
        static_assert(std::is_invocable_v<decltype(Method), T&, TData&>,
                      "Link<&Class::method>: the method must take (TData&, uint16_t) or (TData&)");
        (void)index;
        (self->*Method)(data);
    }
}
}  // namespace share_detail

// Makes a point that calls target->*Method, e.g. Link<&TVexaEditEx::doText>(edit).
// The thunk is one function per (method, class) made at compile time.
template <auto Method, class T>
TEventPoint Link(T* target, uint16_t index = 1) {
    return TEventPoint{static_cast<void*>(target), &share_detail::Thunk<Method, T>, index};
}

// Records that KindArray / KindMatrix values reference (through Ref). Each
// begins with a method reference this program never calls.
struct TUnusedMethodRef {
    void* Target = nullptr;
    void (*Proc)() = nullptr;
};

struct ArrayAccessor {
    TUnusedMethodRef Unused;
    // Delivers the element at `index` (the evaluator passes a KindReal) into
    // `result`; answers true when there is such an element.
    bool (*GetElement)(void* target, const TData& index, TData& result) = nullptr;
    void* Target = nullptr;
};

struct MatrixAccessor {
    TUnusedMethodRef Unused;
    // Delivers element (i, j) into `result`; a result left KindNull means that
    // there is no such element.
    void (*GetElement)(void* target, int32_t i, int32_t j, TData& result) = nullptr;
    void* Target = nullptr;
};

// ---- constructors: each sets Kind and the payload, clears ForwardTo and Next.
void MakeNull(TData& data);
TData& MakeInt(TData& data, int32_t value);  // also clears Ref
TData& MakeRef(TData& data, void* ref);      // KindInt; IntValue = low 32 bits of ref
void MakeStr(TData& data, std::string value);
void MakeReal(TData& data, double value);
void MakeForwardInt(TData& data, TEventPoint* point, int32_t value);
void MakeForwardReal(TData& data, TEventPoint* point, double value);
bool IsInt(const TData& data);
bool IsNull(const TData& data);

// ---- sending. While dispatch is off these do nothing.
// Calls the point's handler, then follows forward flags (see MakeForwardInt)
// iteratively, so a chain of components does not deepen the call stack.
void FireEvent(const TEventPoint& point, TData& data);
// One handler call; the forward flag is not looked at.
void CallPoint(const TEventPoint& point, TData& data);
void FireInt(const TEventPoint& point, int32_t value);
void FireStr(const TEventPoint& point, std::string value);
void FireNull(const TEventPoint& point);

// ---- reading (pull). An unlinked point never calls anything.
// Linked: the handler gets the caller's data as it is and writes its answer
// into it. Unlinked: Kind becomes KindUnlinked, the rest is left alone.
void ReadData(TData& result, const TEventPoint& point);
int32_t ReadInteger(const TEventPoint& point);
// A string parameter of a request whose data arrived as `incoming`: the linked
// point's answer; else `def` when it is not empty or `incoming` is null; else
// the first value of the `incoming` chain, which is consumed (the next value
// of the chain moves into `incoming`, or it becomes null).
std::string ReadStringParam(TData& incoming, const TEventPoint& point, const std::string& def);
// The same rule for a whole value; `def` may be null. Returns `result`.
TData& ReadDataParam(TData& incoming, const TEventPoint& point, const TData* def, TData& result);
// The reference the point answers with, when it answers KindInt with
// StrValue equal to `tag`; nullptr otherwise.
void* ReadReference(const TEventPoint& point, const std::string& tag);
ArrayAccessor* ReadArray(const TEventPoint& point);
MatrixAccessor* ReadMatrix(const TEventPoint& point);

// ---- conversions.
// KindInt -> integer text, KindStr -> StrValue, KindReal -> real text, else "".
std::string ToString(const TData& data);
// KindReal is rounded to nearest, halves to even, as a 64-bit value whose low
// 32 bits are returned; outside the 64-bit range it raises Exception code 11.
int32_t ToInteger(const TData& data);
double ToReal(const TData& data);

// Decimal, "-" for negatives, "0" for zero.
std::string IntToStr(int32_t value);
// The value correctly rounded to 15 significant digits (halves to even), "."
// separator, never an exponent; trailing fraction zeros removed; -0.0 gives
// "0". Every text reads back as a number: the few doubles next to the largest
// one, whose rounding would exceed it, are rounded toward zero instead.
// Infinity gives "INF"/"-INF" and NaN gives "NAN" (the checked arithmetic
// never lets them reach here).
std::string RealToStr(double value);
// Leading sign, then decimal digits up to the first non-digit, wrapping
// modulo 2^32. No blanks skipped: " 1" gives 0, "12abc" gives 12.
int32_t StrToInt(std::string_view text);
// The nearest double to the number the text starts with: sign, digits, one
// ".", fraction, "E"/"e" with a signed integer exponent; the first other
// character ends the scan ("2,5" gives 2, "1e" gives 1). Leaving the double
// range raises Exception code 13; underflow quietly gives 0, and so does a
// zero mantissa whatever its exponent. See ReadDecimal (frame/RealText.h).
double StrToReal(std::string_view text);

// ---- dispatch switch and start-up handlers. Dispatch is off at start.
void EnableEvents();
void DisableEvents();
bool EventsEnabled();
using TStartProc = void (*)(void* object);
void AddStartHandler(TStartProc proc, void* object);
// Calls every registered handler in registration order (including ones added
// while running), then empties the list.
void RunStartHandlers();
// Drops every start-up handler registered for `object`; a component that is
// freed before the start calls it so that no handler runs on freed memory.
void RemoveStartHandlers(void* object);

// ---- font description of component properties.
inline constexpr uint8_t FontStyleBold = 1;
inline constexpr uint8_t FontStyleItalic = 2;
inline constexpr uint8_t FontStyleUnderline = 4;
inline constexpr uint8_t FontStyleStrikeOut = 8;

struct TFontRec {
    std::string Name;
    uint8_t Size = 0;     // points
    uint8_t Style = 0;    // FontStyle* bits
    uint32_t Color = 0;   // 0x00BBGGRR, or 0xFF0000nn for a system colour
    uint8_t CharSet = 0;  // 1 = default character set
};

void MakeFontRec(const std::string& name, uint8_t size, uint8_t style, uint32_t color, uint8_t charSet, TFontRec& font);
// Logical font height for a size in points: (size * dpi + 36) / -72, truncated
// toward zero; dpi comes from the screen-resolution hook and is read once
// (installing a new hook reads it again). Size 8 at 96 dpi gives -11.
int FontSizeToHeight(int size);

// ---- message helpers.
// A modal box with `text`, caption "String-Debug", one OK button, owned by
// MessageOwner(); goes through the message-box hook.
void ShowDebugText(const std::string& text);
// The window that owns the program's message boxes, or nullptr.
void* MessageOwner();

// A raw window message with the Win32 numbering.
struct TMessage {
    uint32_t Id = 0;
    uintptr_t WParam = 0;
    intptr_t LParam = 0;
};

// A saved raw message handler (the one installed before a component took
// over): answers true when it handled the message, with its result in `result`.
struct TMessageHandlerRef {
    void* Target = nullptr;
    bool (*Handler)(void* target, TMessage& msg, intptr_t& result) = nullptr;
};

// Calls the saved handler when assigned and returns its answer; else false.
bool CallOldHandler(TMessage& msg, intptr_t& result, const TMessageHandlerRef& saved);

// ---- text helpers (1-based positions, 0 = not found).
int PosFrom(std::string_view pattern, std::string_view text, int start);
using TPosFilter = bool (*)(void* object, int pos);
// Replaces every occurrence of `pattern` for which `filter` (when given)
// answers true; replacements are never searched again.
void ReplaceAll(std::string& text, std::string_view pattern, std::string_view replacement, TPosFilter filter = nullptr,
                void* filterObject = nullptr);
