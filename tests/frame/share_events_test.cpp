// SPDX-License-Identifier: MIT
// Event points: linking, firing with forwarding, the dispatch switch, the
// readers and their consumption of incoming chains, start-up handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/Share.h"

namespace {

// Records every call it gets and answers or forwards as configured.
struct Receiver {
    // With a name alone the receiver only records: the null forward keeps onValue from forwarding,
    // and KindNull lands in the default case of onAnswer.
    explicit Receiver(std::string n, TEventPoint* forward = nullptr, uint8_t kind = KindNull, std::string text = "")
        : name(std::move(n)), forwardTo(forward), answerKind(kind), answerText(std::move(text)) {}

    // onPlain and onAnswer write shorter entries, "name:plain:value" and "name:asked:kind", so an
    // entry also tells which handler ran.
    std::vector<std::string> calls;  // "name:kind:value:index"
    std::string name;
    // Not owned. The data carries this address while the event runs, so the point must still exist
    // when the event is fired.
    TEventPoint* forwardTo;  // when set, onValue forwards value + 1
    uint8_t answerKind;      // what onAnswer writes
    std::string answerText;

    void onValue(TData& d, uint16_t index) {
        // Recorded before forwarding, because MakeForwardInt overwrites d: with 10 coming in, the
        // entry says 10 and the data leaves with 11.
        calls.push_back(name + ":" + std::to_string(d.Kind) + ":" + ToString(d) + ":" + std::to_string(index));
        if (forwardTo != nullptr) MakeForwardInt(d, forwardTo, ToInteger(d) + 1);
    }
    void onPlain(TData& d) { calls.push_back(name + ":plain:" + ToString(d)); }
    void onAnswer(TData& d, uint16_t) {
        calls.push_back(name + ":asked:" + std::to_string(d.Kind));
        switch (answerKind) {
            case KindStr: MakeStr(d, answerText); break;
            case KindInt: MakeInt(d, 42); break;
            // Only the kind changes; the payload the caller sent stays in d.
            case KindUnlinked: d.Kind = KindUnlinked; break;
            default: break;  // leaves the data as it came
        }
    }
};

class EventsTest : public ::testing::Test {
protected:
    // Dispatch is one switch shared by the whole program, so each test turns it on for itself and
    // TearDown leaves it off for whatever runs next.
    void SetUp() override { EnableEvents(); }
    void TearDown() override { DisableEvents(); }
};

TEST_F(EventsTest, LinkCallsTheMemberWithTheIndex) {
    Receiver r{"r"};
    TEventPoint p = Link<&Receiver::onValue>(&r, 7);
    EXPECT_TRUE(p.Linked());
    FireInt(p, 5);
    FireStr(p, "ab");
    FireNull(p);
    // Link also takes a member without an index parameter, and a point linked without an index
    // gets 1.
    TEventPoint q = Link<&Receiver::onPlain>(&r);
    EXPECT_EQ(q.Index, 1);
    FireInt(q, 3);
    // The second field is the number of the kind: 1 integer, 2 string, 0 null. A null value
    // converts to no text, hence the two colons in a row.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"r:1:5:7", "r:2:ab:7", "r:0::7", "r:plain:3"}));
}

TEST_F(EventsTest, ForwardingChainCallsEachStepOnceAndRemovesTheFlag) {
    Receiver a{"a"}, b{"b"}, c{"c"};
    TEventPoint toC = Link<&Receiver::onValue>(&c);
    TEventPoint toB = Link<&Receiver::onValue>(&b);
    // The receivers hold addresses of points, so the chain is wired from its end: a point has to
    // exist before the receiver ahead of it can forward there.
    a.forwardTo = &toB;
    b.forwardTo = &toC;  // c leaves the flag clear: the chain ends there
    TEventPoint toA = Link<&Receiver::onValue>(&a);
    TData d;
    MakeInt(d, 10);
    FireEvent(toA, d);
    EXPECT_EQ(a.calls, (std::vector<std::string>{"a:1:10:1"}));
    // b and c see the integer kind with the flag already removed.
    EXPECT_EQ(b.calls, (std::vector<std::string>{"b:1:11:1"}));
    EXPECT_EQ(c.calls, (std::vector<std::string>{"c:1:12:1"}));
    // The caller's own data travels along the chain and comes back with the last value written: a
    // makes 11 of 10, b makes 12 of 11, and c only records.
    EXPECT_EQ(d.Kind, KindInt);
    EXPECT_EQ(d.IntValue, 12);
}

TEST_F(EventsTest, ForwardToUnlinkedOrMissingPointEndsWithFlagRemoved) {
    TEventPoint unlinked;
    Receiver a{"a", &unlinked};
    TEventPoint toA = Link<&Receiver::onValue>(&a);
    TData d;
    MakeInt(d, 1);
    FireEvent(toA, d);
    EXPECT_EQ(d.Kind, KindInt);
    // The forwarding handler's write stands although nobody receives it: 1 came in, a wrote 2, and
    // the unlinked point added nothing.
    EXPECT_EQ(d.IntValue, 2);

    // A handler that sets the flag with no point at all ends the chain too.
    struct NoPoint {
        void onValue(TData& data, uint16_t) { data.Kind = KindReal | KindForward; }
    } n;
    TEventPoint toN = Link<&NoPoint::onValue>(&n);
    FireEvent(toN, d);
    EXPECT_EQ(d.Kind, KindReal);
}

TEST_F(EventsTest, CallPointIgnoresTheForwardFlag) {
    Receiver b{"b"};
    TEventPoint toB = Link<&Receiver::onValue>(&b);
    Receiver a{"a", &toB};
    TEventPoint toA = Link<&Receiver::onValue>(&a);
    TData d;
    MakeInt(d, 1);
    CallPoint(toA, d);
    EXPECT_EQ(a.calls.size(), 1u);
    EXPECT_TRUE(b.calls.empty());
    // CallPoint makes a single call and hands the data back as the handler left it, so following
    // or removing the flag is up to its caller.
    EXPECT_EQ(d.Kind, KindInt | KindForward);
}

TEST_F(EventsTest, FiringAnUnlinkedPointChangesNothing) {
    TEventPoint unlinked;
    TData d;
    MakeStr(d, "keep");
    FireEvent(unlinked, d);
    CallPoint(unlinked, d);
    EXPECT_EQ(d.Kind, KindStr);
    EXPECT_EQ(d.StrValue, "keep");
}

TEST_F(EventsTest, DispatchOffCallsNothingAndReadersSeeTheDataUnchanged) {
    Receiver r{"r", nullptr, KindStr, "answer"};
    TEventPoint fire = Link<&Receiver::onValue>(&r);
    TEventPoint ask = Link<&Receiver::onAnswer>(&r);
    // Turned off only after linking: the points keep their links, and the same fire point works
    // again once dispatch is back on.
    DisableEvents();
    EXPECT_FALSE(EventsEnabled());
    FireInt(fire, 1);
    FireStr(fire, "x");
    FireNull(fire);
    TData d;
    MakeReal(d, 2.5);
    FireEvent(fire, d);
    CallPoint(fire, d);
    EXPECT_EQ(d.Kind, KindReal);
    ReadData(d, ask);  // linked: as if answered without a change
    EXPECT_EQ(d.Kind, KindReal);
    EXPECT_EQ(ReadInteger(ask), 0);
    TData incoming;
    MakeStr(incoming, "in");
    // The point still counts as linked, so its unchanged null value is the answer. Neither the
    // default nor the incoming text is used, and the incoming data is not consumed.
    EXPECT_EQ(ReadStringParam(incoming, ask, "def"), "");
    EXPECT_TRUE(r.calls.empty());
    EnableEvents();
    FireInt(fire, 1);
    EXPECT_EQ(r.calls.size(), 1u);
}

TEST_F(EventsTest, ReadDataPassesTheCallersArgumentAndMarksUnlinked) {
    Receiver r{"r", nullptr, KindInt};
    TEventPoint ask = Link<&Receiver::onAnswer>(&r);
    TData d;
    MakeStr(d, "arg");
    // The same object is argument and result: the handler finds the string in d and overwrites it
    // with its answer.
    ReadData(d, ask);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"r:asked:2"}));  // saw the argument
    EXPECT_EQ(d.Kind, KindInt);
    EXPECT_EQ(d.IntValue, 42);

    TEventPoint unlinked;
    MakeReal(d, 1.5);
    ReadData(d, unlinked);
    EXPECT_EQ(d.Kind, KindUnlinked);
    // Marking the data unlinked touches the kind alone, so callers must check the kind and not
    // take the old payload for an answer.
    EXPECT_EQ(d.RealValue, 1.5);
    EXPECT_EQ(ReadInteger(unlinked), 0);
    EXPECT_EQ(ReadInteger(ask), 42);
}

// An incoming chain of two values: "first" then the integer 2.
struct Chain {
    TData second;
    TData first;
    Chain() {
        MakeInt(second, 2);
        MakeStr(first, "first");
        // This points into the same object, so a copied Chain would still lead to the original's
        // second value. The tests therefore use it in place.
        first.Next = &second;
    }
};

TEST_F(EventsTest, ReadStringParamConsumesAnIncomingChainOfTwo) {
    Chain chain;
    TData& incoming = chain.first;
    TEventPoint unlinked;
    // Each read takes the head value and moves the next one into incoming itself. The object thus
    // goes from "first" to the integer 2 and then to null, and from there on reads give an empty
    // text.
    EXPECT_EQ(ReadStringParam(incoming, unlinked, ""), "first");
    EXPECT_EQ(incoming.Kind, KindInt);
    EXPECT_EQ(incoming.IntValue, 2);
    EXPECT_EQ(incoming.Next, nullptr);
    EXPECT_EQ(ReadStringParam(incoming, unlinked, ""), "2");
    EXPECT_EQ(incoming.Kind, KindNull);
    EXPECT_EQ(ReadStringParam(incoming, unlinked, ""), "");
}

// The order tried is the point's answer, then the default, then the incoming chain. Only the last
// of these consumes anything.
TEST_F(EventsTest, ReadStringParamPrefersPointThenDefault) {
    Chain chain;
    TEventPoint unlinked;
    // A non-empty default wins over the incoming data, which stays.
    EXPECT_EQ(ReadStringParam(chain.first, unlinked, "def"), "def");
    EXPECT_EQ(chain.first.StrValue, "first");

    // A linked point that leaves the data null answers "" (not the default).
    Receiver silent{"s"};
    TEventPoint ask = Link<&Receiver::onAnswer>(&silent);
    EXPECT_EQ(ReadStringParam(chain.first, ask, "def"), "");
    EXPECT_EQ(silent.calls, (std::vector<std::string>{"s:asked:0"}));  // asked with a null value
    EXPECT_EQ(chain.first.StrValue, "first");

    Receiver answers{"a", nullptr, KindStr, "from point"};
    TEventPoint ask2 = Link<&Receiver::onAnswer>(&answers);
    EXPECT_EQ(ReadStringParam(chain.first, ask2, "def"), "from point");

    // A point that answers unlinked falls through to the incoming chain.
    Receiver passes{"p", nullptr, KindUnlinked};
    TEventPoint ask3 = Link<&Receiver::onAnswer>(&passes);
    EXPECT_EQ(ReadStringParam(chain.first, ask3, ""), "first");
    // Taking "first" moved the chain's second value into chain.first.
    EXPECT_EQ(chain.first.IntValue, 2);
}

TEST_F(EventsTest, ReadDataParamFollowsTheSameRule) {
    Chain chain;
    TData& incoming = chain.first;
    TEventPoint unlinked;
    TData result;

    TData def;
    MakeReal(def, 9.5);
    ReadDataParam(incoming, unlinked, &def, result);
    EXPECT_EQ(result.Kind, KindReal);
    EXPECT_EQ(result.RealValue, 9.5);
    EXPECT_EQ(incoming.Kind, KindStr);  // untouched

    TData nullDef;  // a null default counts as absent
    ReadDataParam(incoming, unlinked, &nullDef, result);
    EXPECT_EQ(result.Kind, KindStr);
    EXPECT_EQ(result.StrValue, "first");
    // The value taken is cut off from its chain. The rest now sits in incoming, and a link left in
    // result would lead to it a second time.
    EXPECT_EQ(result.Next, nullptr);
    EXPECT_EQ(incoming.Kind, KindInt);

    ReadDataParam(incoming, unlinked, nullptr, result);
    EXPECT_EQ(result.Kind, KindInt);
    EXPECT_EQ(result.IntValue, 2);
    EXPECT_EQ(incoming.Kind, KindNull);

    // Null incoming data with a stale Next: the Next is cleared, not followed.
    TData stale;
    MakeInt(stale, 99);
    // The reads above have already made incoming null, so the link is the only thing left over.
    // The value 99 would turn up in incoming or result if it were followed.
    incoming.Next = &stale;
    ReadDataParam(incoming, unlinked, nullptr, result);
    EXPECT_EQ(result.Kind, KindNull);
    EXPECT_EQ(incoming.Kind, KindNull);
    EXPECT_EQ(incoming.Next, nullptr);

    Receiver answers{"a", nullptr, KindInt};
    TEventPoint ask = Link<&Receiver::onAnswer>(&answers);
    // A leftover link in the result object, to show that an answer from the point clears it as
    // well.
    result.Next = &stale;
    ReadDataParam(incoming, ask, &def, result);
    EXPECT_EQ(result.Kind, KindInt);
    EXPECT_EQ(result.IntValue, 42);
    EXPECT_EQ(result.Next, nullptr);
}

struct Control {
    std::string tag;
    void GetControl(TData& d, uint16_t) {
        MakeRef(d, this);
        // The tag travels in StrValue beside the pointer, where ReadReference compares it with the
        // text it is given.
        d.StrValue = tag;
    }
};

TEST_F(EventsTest, ReadReferenceChecksKindAndTag) {
    Control c;
    TEventPoint p = Link<&Control::GetControl>(&c);
    EXPECT_EQ(ReadReference(p, ""), &c);
    EXPECT_EQ(ReadReference(p, "other"), nullptr);
    c.tag = "other";
    EXPECT_EQ(ReadReference(p, "other"), &c);
    EXPECT_EQ(ReadReference(TEventPoint{}, ""), nullptr);

    Receiver str{"s", nullptr, KindStr};
    // A linked point that answers with a string gives null, because the answer's kind has to be a
    // reference.
    EXPECT_EQ(ReadReference(Link<&Receiver::onAnswer>(&str), ""), nullptr);

    // The full pointer travels in Ref; IntValue holds its low 32 bits.
    TData d;
    MakeRef(d, &c);
    EXPECT_EQ(static_cast<uint32_t>(d.IntValue), static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&c)));
    MakeInt(d, 5);
    // Writing an integer drops the pointer, so data that is used again does not carry an old
    // reference along.
    EXPECT_EQ(d.Ref, nullptr);
}

struct Accessors {
    ArrayAccessor array{};
    MatrixAccessor matrix{};
    uint8_t kind = KindArray;
    void Answer(TData& d, uint16_t) {
        MakeRef(d, kind == KindArray ? static_cast<void*>(&array) : static_cast<void*>(&matrix));
        // Set after MakeRef, which puts its own kind into the data. In the other order both
        // readers would see a plain reference and answer null.
        d.Kind = kind;
    }
};

TEST_F(EventsTest, ReadArrayAndReadMatrixAnswerOnlyTheirKind) {
    Accessors a;
    TEventPoint p = Link<&Accessors::Answer>(&a);
    EXPECT_EQ(ReadArray(p), &a.array);
    // The pointer travels untyped, so the kind is all that keeps an array from being handed out as
    // a matrix.
    EXPECT_EQ(ReadMatrix(p), nullptr);
    a.kind = KindMatrix;
    EXPECT_EQ(ReadMatrix(p), &a.matrix);
    EXPECT_EQ(ReadArray(p), nullptr);
    EXPECT_EQ(ReadArray(TEventPoint{}), nullptr);
    EXPECT_EQ(ReadMatrix(TEventPoint{}), nullptr);
}

TEST(ConstructorsTest, SetKindPayloadAndClearLinks) {
    TData other;
    TEventPoint point;
    TData d;
    // Both links are set first so that the checks below can show MakeInt clearing them.
    d.Next = &other;
    d.ForwardTo = &point;
    EXPECT_EQ(&MakeInt(d, -3), &d);
    EXPECT_TRUE(IsInt(d));
    EXPECT_EQ(d.Next, nullptr);
    EXPECT_EQ(d.ForwardTo, nullptr);

    MakeForwardReal(d, &point, 1.25);
    // The forward flag 0x80 is combined with the real kind 7; 0x81 below is the same flag with the
    // integer kind 1.
    EXPECT_EQ(d.Kind, 0x87);
    EXPECT_EQ(d.RealValue, 1.25);
    EXPECT_EQ(d.ForwardTo, &point);
    MakeForwardInt(d, &point, 4);
    EXPECT_EQ(d.Kind, 0x81);
    EXPECT_EQ(d.IntValue, 4);

    d.Next = &other;
    MakeNull(d);
    EXPECT_TRUE(IsNull(d));
    EXPECT_FALSE(IsInt(d));
    EXPECT_EQ(d.Next, nullptr);
    EXPECT_EQ(d.ForwardTo, nullptr);
}

TEST(StartHandlersTest, RunInOrderOnceAndIncludeHandlersAddedWhileRunning) {
    // Static because the member functions of a local class cannot use the automatic variables of
    // the function around it. It outlives the test body, so it is cleared before use.
    static std::vector<int> order;
    order.clear();
    struct H {
        static void Record(void* o) { order.push_back(*static_cast<int*>(o)); }
        static void AddsAnother(void* o) {
            order.push_back(*static_cast<int*>(o));
            // The handler added here runs after this function has returned, so its object must not
            // be a local of this call.
            static int late = 99;
            // The new entry goes to the end of the list being run, which is why 99 comes after 3
            // and not directly after 2.
            AddStartHandler(Record, &late);
        }
    };
    int one = 1, two = 2, three = 3;
    AddStartHandler(H::Record, &one);
    AddStartHandler(H::AddsAnother, &two);
    AddStartHandler(H::Record, &three);
    RunStartHandlers();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 99}));
    RunStartHandlers();  // the list was emptied
    EXPECT_EQ(order.size(), 4u);
}

// Regression: an object freed before the start left its handler in the list,
// and the start then ran it on freed memory.
TEST(StartHandlersTest, RemovedObjectsAreSkippedAlsoFromInsideTheRun) {
    static std::vector<int> order;
    order.clear();
    static int one = 1, two = 2, three = 3;
    struct H {
        static void Record(void* o) { order.push_back(*static_cast<int*>(o)); }
        static void RemovesThree(void* o) {
            Record(o);
            // Entry three comes after this one, so it is removed before the run gets to it.
            RemoveStartHandlers(&three);
        }
    };
    AddStartHandler(H::Record, &one);
    AddStartHandler(H::RemovesThree, &two);
    AddStartHandler(H::Record, &three);
    AddStartHandler(H::Record, &one);
    // Removal goes by object and takes out both entries for one, the first and the last. With
    // three removed during the run, only 2 is recorded.
    RemoveStartHandlers(&one);
    RunStartHandlers();
    EXPECT_EQ(order, (std::vector<int>{2}));
}

}  // namespace
