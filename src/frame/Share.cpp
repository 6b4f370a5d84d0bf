// SPDX-License-Identifier: MIT
// Share: constructors, dispatch, readers, start-up handlers, fonts and the
// text and message helpers.
#include "frame/Share.h"

#include <utility>
#include <vector>

#include "frame/hooks.h"

// ---- constructors

void MakeNull(TData& data) {
    // Only Kind and the two links are reset; an old StrValue, Ref or number stays in the record,
    // so readers must test Kind before using a payload.
    data.Kind = KindNull;
    data.ForwardTo = nullptr;
    data.Next = nullptr;
}

// StrValue is left as it was, which matters to ReadReference: it compares that field with its tag
// even though the kind is KindInt.
TData& MakeInt(TData& data, int32_t value) {
    data.Kind = KindInt;
    data.IntValue = value;
    data.Ref = nullptr;
    data.ForwardTo = nullptr;
    data.Next = nullptr;
    return data;
}

TData& MakeRef(TData& data, void* ref) {
    MakeInt(data, static_cast<int32_t>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(ref))));
    // Must follow MakeInt, which clears Ref.
    data.Ref = ref;
    return data;
}

void MakeStr(TData& data, std::string value) {
    data.Kind = KindStr;
    data.StrValue = std::move(value);
    data.ForwardTo = nullptr;
    data.Next = nullptr;
}

void MakeReal(TData& data, double value) {
    data.Kind = KindReal;
    data.RealValue = value;
    data.ForwardTo = nullptr;
    data.Next = nullptr;
}

void MakeForwardInt(TData& data, TEventPoint* point, int32_t value) {
    MakeInt(data, value);
    // The flag and target are set last because MakeInt writes a plain Kind and clears ForwardTo.
    data.Kind = KindInt | KindForward;
    data.ForwardTo = point;
}

void MakeForwardReal(TData& data, TEventPoint* point, double value) {
    MakeReal(data, value);
    data.Kind = KindReal | KindForward;
    data.ForwardTo = point;
}

// An exact comparison, so a value still carrying the forward flag (0x81) does not count as an
// integer.
bool IsInt(const TData& data) { return data.Kind == KindInt; }
bool IsNull(const TData& data) { return data.Kind == KindNull; }

// ---- dispatch switch: the two replaceable routines, off at start.

namespace {
using TDispatchRoutine = void (*)(const TEventPoint& point, TData& data);

// Leaves the record untouched, so while dispatch is off a reader gets back whatever it put in
// before the call.
void DispatchNothing(const TEventPoint&, TData&) {}

void FireWorking(const TEventPoint& point, TData& data) {
    const TEventPoint* p = &point;
    while (p != nullptr && p->Linked()) {
        p->Handler(p->Target, data, p->Index);
        if ((data.Kind & KindForward) == 0) return;
        // Cleared before the next handler runs, so that handler sees a plain kind (0x87 becomes 7)
        // and the chain ends there unless it sets the flag again.
        data.Kind = static_cast<uint8_t>(data.Kind - KindForward);
        // Read only after the handler has returned, so the point must still exist then; a null or
        // unlinked one ends the loop.
        p = data.ForwardTo;
    }
}

void CallWorking(const TEventPoint& point, TData& data) {
    if (point.Linked()) point.Handler(point.Target, data, point.Index);
}

// Both pointers are constant-initialised, so an event fired from a static object's constructor
// already finds the idle routine.
TDispatchRoutine g_fire = DispatchNothing;
TDispatchRoutine g_call = DispatchNothing;
}  // namespace

void EnableEvents() {
    g_fire = FireWorking;
    g_call = CallWorking;
}

// Takes effect at the next send; a forward chain already inside FireWorking runs to its end.
void DisableEvents() {
    g_fire = DispatchNothing;
    g_call = DispatchNothing;
}

bool EventsEnabled() { return g_fire == FireWorking; }

// ---- sending

void FireEvent(const TEventPoint& point, TData& data) { g_fire(point, data); }

void CallPoint(const TEventPoint& point, TData& data) { g_call(point, data); }

// The record lives only for this call: whatever the handlers write into it is dropped, and they
// must not keep its address.
void FireInt(const TEventPoint& point, int32_t value) {
    TData data;
    MakeInt(data, value);
    FireEvent(point, data);
}

void FireStr(const TEventPoint& point, std::string value) {
    TData data;
    MakeStr(data, std::move(value));
    FireEvent(point, data);
}

void FireNull(const TEventPoint& point) {
    TData data;
    FireEvent(point, data);
}

// ---- reading

void ReadData(TData& result, const TEventPoint& point) {
    if (point.Linked()) {
        // With dispatch off, a linked point leaves `result` unchanged instead of marking it
        // KindUnlinked.
        CallPoint(point, result);
    } else {
        result.Kind = KindUnlinked;
    }
}

int32_t ReadInteger(const TEventPoint& point) {
    TData data;
    CallPoint(point, data);
    return ToInteger(data);
}

namespace {
// Moves the incoming chain on by one value.
void ConsumeIncoming(TData& incoming) {
    if (incoming.Next != nullptr) {
        // The copy brings along the next value's own Next, so a chain 5, 7 becomes 7 and then
        // null. Nodes are copied, not freed; they remain their creator's.
        incoming = *incoming.Next;
    } else {
        incoming.Kind = KindNull;
    }
}
}  // namespace

std::string ReadStringParam(TData& incoming, const TEventPoint& point, const std::string& def) {
    if (point.Linked()) {
        TData answer;
        CallPoint(point, answer);
        // A handler may itself answer KindUnlinked, which falls through to the default. A null
        // answer does count, and gives "".
        if (answer.Kind != KindUnlinked) return ToString(answer);
    }
    // Returning here leaves the chain unconsumed, so the next parameter read still finds this
    // value.
    if (!def.empty() || incoming.Kind == KindNull) return def;
    std::string result = ToString(incoming);
    ConsumeIncoming(incoming);
    return result;
}

TData& ReadDataParam(TData& incoming, const TEventPoint& point, const TData* def, TData& result) {
    if (point.Linked()) {
        MakeNull(result);
        CallPoint(point, result);
        // The caller receives a single value, never the rest of a chain the handler may have
        // attached.
        result.Next = nullptr;
        if (result.Kind != KindUnlinked) return result;
    }
    if (def != nullptr && def->Kind != KindNull) {
        result = *def;
        return result;
    }
    if (&result != &incoming) {
        result = incoming;
        result.Next = nullptr;
    }
    // A null value ends the chain: without its Next, ConsumeIncoming cannot pull a later value
    // forward.
    if (incoming.Kind == KindNull) incoming.Next = nullptr;
    ConsumeIncoming(incoming);
    return result;
}

void* ReadReference(const TEventPoint& point, const std::string& tag) {
    TData data;
    ReadData(data, point);
    // Ref is untyped, so the tag is the only evidence of what it points to; callers cast on the
    // strength of it.
    if (data.Kind == KindInt && data.StrValue == tag) return data.Ref;
    return nullptr;
}

ArrayAccessor* ReadArray(const TEventPoint& point) {
    if (!point.Linked()) return nullptr;
    TData data;
    CallPoint(point, data);
    // Kind is checked before the cast because Ref alone does not tell its type. The accessor is
    // borrowed, not owned by the caller.
    return data.Kind == KindArray ? static_cast<ArrayAccessor*>(data.Ref) : nullptr;
}

MatrixAccessor* ReadMatrix(const TEventPoint& point) {
    if (!point.Linked()) return nullptr;
    TData data;
    CallPoint(point, data);
    return data.Kind == KindMatrix ? static_cast<MatrixAccessor*>(data.Ref) : nullptr;
}

// ---- start-up handlers

namespace {
struct TStartHandler {
    TStartProc Proc;
    void* Object;
};
std::vector<TStartHandler>& StartHandlers() {
    // Built on first use, so registration works from static constructors in whatever order they
    // run.
    static std::vector<TStartHandler> list;
    return list;
}
}  // namespace

// Duplicates are kept: a pair registered twice runs twice.
void AddStartHandler(TStartProc proc, void* object) { StartHandlers().push_back({proc, object}); }

void RemoveStartHandlers(void* object) {
    // Entries are cleared rather than erased, so that a removal from inside a
    // running handler keeps the indices of RunStartHandlers valid.
    for (TStartHandler& h : StartHandlers()) {
        if (h.Object == object) h.Proc = nullptr;
    }
}

void RunStartHandlers() {
    auto& list = StartHandlers();
    // By index: a handler may register another one, which then runs too.
    for (size_t i = 0; i < list.size(); ++i) {
        // A copy, because a handler that registers another may make the vector reallocate and
        // would leave a reference dangling.
        const TStartHandler h = list[i];
        if (h.Proc != nullptr) h.Proc(h.Object);
    }
    list.clear();
    list.shrink_to_fit();
}

// ---- fonts

void MakeFontRec(const std::string& name, uint8_t size, uint8_t style, uint32_t color, uint8_t charSet,
                 TFontRec& font) {
    font.Name = name;
    font.Size = size;
    font.Style = style;
    font.Color = color;
    font.CharSet = charSet;
}

// For positive sizes the added 36, half of 72, rounds to nearest: size 11 at 96 dpi is 1092 / -72,
// giving -15, where plain truncation would give -14.
int FontSizeToHeight(int size) {
    // Widened: a huge size from a property must not overflow.
    return static_cast<int>((static_cast<int64_t>(size) * ScreenDpi() + 36) / -72);
}

// ---- messages

void ShowDebugText(const std::string& text) {
    ShowMessageBox(TMessageBoxRequest{text, "String-Debug", MessageOwner(), MB_OK});
}

bool CallOldHandler(TMessage& msg, intptr_t& result, const TMessageHandlerRef& saved) {
    if (saved.Handler == nullptr) return false;
    return saved.Handler(saved.Target, msg, result);
}

// ---- text helpers

int PosFrom(std::string_view pattern, std::string_view text, int start) {
    // An empty pattern counts as not found, which also makes ReplaceAll stop at once.
    if (pattern.empty() || start < 1) return 0;
    const size_t from = static_cast<size_t>(start) - 1;
    // The first test keeps the unsigned subtraction from wrapping. With 5 characters, start 5 and
    // a pattern of 2, only 1 character remains, so the answer is 0.
    if (from > text.size() || pattern.size() > text.size() - from) return 0;
    const size_t found = text.find(pattern, from);
    return found == std::string_view::npos ? 0 : static_cast<int>(found + 1);
}

void ReplaceAll(std::string& text, std::string_view patternView, std::string_view replacementView, TPosFilter filter,
                void* filterObject) {
    // Own copies: the views may point into `text`, which changes below.
    const std::string pattern(patternView);
    const std::string replacement(replacementView);
    int p = PosFrom(pattern, text, 1);
    while (p > 0) {
        // The filter gets the position in the text as already changed by earlier replacements, not
        // in the original.
        if (filter == nullptr || filter(filterObject, p)) {
            text.replace(static_cast<size_t>(p - 1), pattern.size(), replacement);
            // Stepping over the inserted text guarantees an end even when it contains the pattern:
            // "a" to "ba" turns "aa" into "baa", resumes at 3 and finishes with "baba".
            p += static_cast<int>(replacement.size());
        } else {
            // One character only, so an overlapping match is still offered: with "aa" in "aaa", a
            // refusal at 1 is followed by a try at 2.
            p += 1;
        }
        p = PosFrom(pattern, text, p);
    }
}
