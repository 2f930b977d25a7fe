// What a layout model above the framework offers for one handle family (layout object, story,
// table): a maker of empty implementations and the copy and comparison between two
// implementations of its own kind. Each model fills one slot per family at start-up; a handle
// of a kind whose slot is empty gets no implementation.
#pragma once

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTHookSlot.h"
#include "ix/objects/IxHostKind.h"

#include <cstdint>

template <class I> struct IxImplFamily {
    // A new empty implementation, made with new (std::nothrow); null when memory fails.
    I *(*create)() = nullptr;
    // The target takes the source's value; both are of the model's kind. 0 or an error.
    int32_t (*assign)(I &target, const I &source) = nullptr;
    // 1 when the two values (both of the model's kind) differ.
    int32_t (*differ)(const I &a, const I &b) = nullptr;
};

// The slot of the kind (host or XPress-style), null for every other kind.
template <class I>
const ZTHookSlot<IxImplFamily<I>> *IxImplSlotOf(int32_t kind, const ZTHookSlot<IxImplFamily<I>> &host,
                                                const ZTHookSlot<IxImplFamily<I>> &xpress) {
    return kind == IxHostKind::Host ? &host : kind == IxHostKind::XPress ? &xpress : nullptr;
}

// A new implementation of the kind, or null for a kind without model, an unfilled slot or
// failed memory.
template <class I>
I *IxCreateImpl(int32_t kind, const ZTHookSlot<IxImplFamily<I>> &host, const ZTHookSlot<IxImplFamily<I>> &xpress) {
    const ZTHookSlot<IxImplFamily<I>> *slot = IxImplSlotOf(kind, host, xpress);
    if (!slot || !slot->Get().create)
        return nullptr;
    return slot->Get().create();
}

// The handle pattern's kind switch: without implementation nothing (0); the same kind clears
// the value (its result); another kind replaces the implementation by one of that kind (none
// for a kind without model); 0.
template <class I>
[[nodiscard]] int32_t IxSwitchImplKind(I *&impl, int32_t kind, const ZTHookSlot<IxImplFamily<I>> &host,
                                       const ZTHookSlot<IxImplFamily<I>> &xpress) {
    if (!impl)
        return 0;
    if (impl->GetLibType() == kind)
        return impl->Clear();
    delete impl;
    impl = IxCreateImpl(kind, host, xpress);
    return 0;
}

// The handle pattern's assignment: the target takes the source's kind, then, when both have
// implementations of one kind, the model of that kind copies the value.
template <class I>
[[nodiscard]] int32_t IxAssignImpl(I *&impl, I *source, const ZTHookSlot<IxImplFamily<I>> &host,
                                   const ZTHookSlot<IxImplFamily<I>> &xpress) {
    if (impl == source)
        return 0;
    const int32_t kind = source ? source->GetLibType() : 0;
    ZTDiscard(IxSwitchImplKind(impl, kind, host, xpress),
              "an absent maker leaves the handle empty, which the test below turns into 0");
    if (!impl || !source || impl->GetLibType() != kind)
        return 0;
    const ZTHookSlot<IxImplFamily<I>> *slot = IxImplSlotOf(kind, host, xpress);
    return slot && slot->Get().assign ? slot->Get().assign(*impl, *source) : 0;
}

// 1 when either has no implementation, the kinds differ or the model of the kind finds the
// values different.
template <class I>
[[nodiscard]] int32_t IxDifferImpl(I *a, I *b, const ZTHookSlot<IxImplFamily<I>> &host,
                                   const ZTHookSlot<IxImplFamily<I>> &xpress) {
    if (!a || !b)
        return 1;
    const int32_t kind = a->GetLibType();
    if (kind != b->GetLibType())
        return 1;
    if (a == b)
        return 0;
    const ZTHookSlot<IxImplFamily<I>> *slot = IxImplSlotOf(kind, host, xpress);
    return slot && slot->Get().differ ? slot->Get().differ(*a, *b) : 1;
}
