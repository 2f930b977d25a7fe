/*
 * Lets a footnote stand in text as an inline object and supplies the routines by which the factory
 * creates, copies and compares one. Its identity rests on the host value and the thread.
 */
#include "host/values/text/InFootnote.h"

#include <new>

InFootnote::InFootnote() : value(*this) {}

InFootnote::InFootnote(const InFootnote &other)
    : IIxInlineObj(), value(*this), hostValue(other.hostValue), thread(other.thread) {}

InFootnote::~InFootnote() = default;

// The value member is not assigned, because it was built on this footnote and has to keep
// belonging to it.
InFootnote &InFootnote::operator=(const InFootnote &other) {
    if (this != &other) {
        hostValue = other.hostValue;
        thread = other.thread;
    }
    return *this;
}

bool InFootnote::operator==(const InFootnote &other) const {
    return hostValue == other.hostValue && thread == other.thread;
}

int32_t InFootnote::Clear() {
    hostValue = 0;
    thread.Clear();
    return 0;
}

bool InFootnote::IsEmpty() const {
    return hostValue == 0 && thread.IsEmpty();
}

IxInlineObjFactory::Routines InFootnoteInlineRoutines() {
    IxInlineObjFactory::Routines routines;
    routines.create = []() -> IIxInlineObj * { return new (std::nothrow) InFootnote(); };
    // The casts here and in equals rely on being handed footnotes only; when memory runs out, the
    // result is null.
    routines.copy = [](const IIxInlineObj &source) -> IIxInlineObj * {
        return new (std::nothrow) InFootnote(static_cast<const InFootnote &>(source));
    };
    routines.equals = [](const IIxInlineObj &a, const IIxInlineObj &b) {
        return static_cast<const InFootnote &>(a) == static_cast<const InFootnote &>(b);
    };
    return routines;
}
