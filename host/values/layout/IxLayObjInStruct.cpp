/*
 * Streams a host layout object as tagged members and rebuilds it from such a stream. Reads and
 * writes go straight to the owner's lists, so this class buffers nothing itself. Each list element
 * gets a tag of its own, and the order of equal tags is the order of the list.
 */
#include "host/values/layout/IxLayObjInStruct.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/string/ZTString.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/scheme/InValueReader.h"
#include "platform/sys/Memory.h"

namespace IxLayObjInStructIds {
// These numbers are stored with the values, so changing one makes values already written
// unreadable.
enum : uint16_t { kMarker = 0xFFE, kPageItem = 1, kStory = 2, kAnchoredData = 3, kObjectStyle = 4 };
// Which layout model wrote the value.
constexpr const char *kLibraryMarker = "INDESIGN";

// A new element read from the pending nested member and appended; deleted when either fails.
template <class T, class Arr> int32_t ReadElement(Arr &array, ZTTagReader &reader) {
    // The element belongs to this function until Add returns 0; after that the array holds it, so
    // only a failure deletes it.
    T *element = psys::New<T>();
    if (!element)
        return ZTErr::ALLOCERR;
    int32_t rc = reader.ReadStruct(*element);
    if (rc == 0)
        rc = array.Add(element);
    if (rc != 0)
        psys::Delete(element);
    return rc;
}
} // namespace IxLayObjInStructIds

IxLayObjInStruct::~IxLayObjInStruct() = default;

int32_t IxLayObjInStruct::Clear() {
    return m_owner.Clear();
}

int32_t IxLayObjInStruct::ReadValues(ZTTagReader &reader) {
    using namespace IxLayObjInStructIds;
    IxLayObjInImpl &lay = m_owner;
    // Elements are appended to whatever the lists already hold. The marker has no case here and
    // would be reported as unknown.
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kPageItem:
            return ReadElement<InPageItem>(lay.pageItems, reader);
        case kStory:
            return ReadElement<InStory>(lay.stories, reader);
        case kAnchoredData:
            return reader.ReadStruct(lay.anchoredData);
        case kObjectStyle:
            return ReadElement<InObjectStyle>(lay.objectStyles, reader);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t IxLayObjInStruct::WriteValues(ZTTagWriter &writer) {
    using namespace IxLayObjInStructIds;
    IxLayObjInImpl &lay = m_owner;
    // The first failure stops all later writes. Empty anchoring settings are left out, so a layout
    // object without content writes just the marker.
    int32_t rc = writer.WriteString(kMarker, ZTString(kLibraryMarker));
    for (int32_t i = 0; rc == 0 && i < lay.pageItems.GetCount(); ++i)
        rc = writer.WriteStruct(kPageItem, *lay.pageItems.GetAt(i));
    for (int32_t i = 0; rc == 0 && i < lay.GetStoryCount(); ++i)
        rc = writer.WriteStruct(kStory, *lay.stories.GetAt(i));
    if (rc == 0 && !lay.anchoredData.IsEmpty())
        rc = writer.WriteStruct(kAnchoredData, lay.anchoredData);
    for (int32_t i = 0; rc == 0 && i < lay.objectStyles.GetCount(); ++i)
        rc = writer.WriteStruct(kObjectStyle, *lay.objectStyles.GetAt(i));
    return m_error = rc;
}
