/*
 * Holds transparency attributes as a list and leaves copying, comparing and streaming to the
 * shared list functions. Its own part is the table that maps old stream indexes to attribute ids,
 * and the slot through which PutIntoDoc reaches the host writer.
 */
#include "host/values/graphics/InXPGraphicAttribute.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/graphics/InAttributeListAccess.h"
#include "host/values/scheme/InValueReader.h"
#include "ix/objects/InErrors.h"

#include <iterator>

// Constant initialisation makes the slot ready before any dynamic start-up code runs, so filling
// it does not depend on the order of initialisers.
constinit ZTHookSlot<InXPGraphicAttributePutFn> InXPGraphicAttributePutSlot("InXPGraphicAttributePutSlot");

namespace {
// Old streams' attribute indexes of the transparency settings.
constexpr InLegacyAttributeId kInXPGraphicLegacyIds[] = {
    {1, 0x10817},  {2, 0x10816},  {3, 0x10818},  {4, 0x10819},  {5, 0x1081F},  {6, 0x1081A},
    {7, 0x1081E},  {8, 0x1081B},  {9, 0x1081C},  {10, 0x10820}, {11, 0x10837}, {12, 0x10821},
    {13, 0x10822}, {14, 0x10823}, {15, 0x10824}, {16, 0x10825},
};
} // namespace

InXPGraphicAttribute::InXPGraphicAttribute() = default;

InXPGraphicAttribute::InXPGraphicAttribute(const InXPGraphicAttribute &other) : InAttributeList() {
    *this = other;
}

InXPGraphicAttribute::~InXPGraphicAttribute() = default;

InXPGraphicAttribute &InXPGraphicAttribute::operator=(const InXPGraphicAttribute &other) {
    InCopyAttributeList(GetList(), other.GetList());
    return *this;
}

bool InXPGraphicAttribute::operator==(const InXPGraphicAttribute &other) const {
    return InAttributeListsEqual(GetList(), other.GetList());
}

int32_t InXPGraphicAttribute::ReadValues(ZTTagReader &reader) {
    // The mapping needs a table because the ids do not rise with the indexes: 5 stands for 0x1081F
    // but 6 for 0x1081A. The callback accepts no further members, as the class adds none to the
    // list.
    return InReadAttributeList(*this, reader, kInXPGraphicLegacyIds,
                               static_cast<int32_t>(std::size(kInXPGraphicLegacyIds)),
                               [](int16_t) -> int32_t { return InValueReader::kUnknownMember; });
}

int32_t InXPGraphicAttribute::WriteValues(ZTTagWriter &writer) {
    return m_error = InWriteAttributeList(GetList(), writer);
}

int32_t InXPGraphicAttribute::PutIntoDoc(const IxUIDRef &item, const InXPGraphicAttribute &attributes,
                                         IxLayObjReplaceHandler *names, IxLayObjErrHandler *errors) {
    // The slot is read once, so the pointer tested is the pointer called.
    if (InXPGraphicAttributePutFn put = InXPGraphicAttributePutSlot.Get())
        return put(item, attributes, names, errors);
    // Nothing can reach a document without the host library.
    return InErr::UNKNOWN_ERROR;
}
