/*
 * Streams a host box by reading and writing the page item of its owner, so reading and writing
 * must agree on the member number kPageItem.
 */
#include "host/values/layout/IxBoxInStruct.h"

#include "base/core/value/ZTTagWriter.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/scheme/InValueReader.h"

namespace IxBoxInStream {
enum : uint16_t { kPageItem = 1 };
} // namespace IxBoxInStream

int32_t IxBoxInStruct::Clear() {
    (void)m_owner.Clear();
    return m_error = 0;
}

int32_t IxBoxInStruct::ReadValues(ZTTagReader &reader) {
    using namespace IxBoxInStream;
    InPageItem &item = m_owner.GetPageItem();
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        return id == kPageItem ? reader.ReadStruct(item) : InValueReader::kUnknownMember;
    });
}

int32_t IxBoxInStruct::WriteValues(ZTTagWriter &writer) {
    using namespace IxBoxInStream;
    InPageItem &item = m_owner.GetPageItem();
    // An empty item writes no member, and m_error then becomes 0.
    return m_error = item.IsEmpty() ? 0 : writer.WriteStruct(kPageItem, item);
}
