/*
 * Keeps a tree of named style folders in which a group owns its sub-groups, so copying, comparing,
 * reading and writing repeat themselves on the next level down. Order counts: two groups with the
 * same sub-groups in another order are unequal. Reading replaces the old content, and a failed
 * read leaves an empty group.
 */
#include "host/values/layout/InStyleGroup.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"
#include "platform/sys/Memory.h"

namespace in_style_group {

constexpr int16_t kName = 1501;
constexpr int16_t kSubGroup = 1502;

} // namespace in_style_group

InStyleGroup::InStyleGroup() = default;

InStyleGroup::InStyleGroup(const InStyleGroup &other) : ZTStruct() {
    (void)Copy(other);
}

InStyleGroup::~InStyleGroup() = default;

InStyleGroup &InStyleGroup::operator=(const InStyleGroup &other) {
    if (this != &other)
        (void)Copy(other);
    return *this;
}

int32_t InStyleGroup::Copy(const InStyleGroup &other) {
    if (this == &other)
        return 0;
    name = other.name;
    subGroups.DeleteAll();
    // The first copy that fails ends the loop. Its code reaches callers of Copy only; the copy
    // constructor and the assignment drop it.
    for (int32_t i = 0; i < other.subGroups.GetCount(); ++i)
        if (const int32_t rc = subGroups.AddCopy(*other.subGroups.GetAt(i)); rc != 0)
            return rc;
    return 0;
}

int32_t InStyleGroup::Clear() {
    name = ZTWString();
    subGroups.DeleteAll();
    return 0;
}

bool InStyleGroup::IsEmpty() const {
    return name.GetLength() == 0 && subGroups.GetCount() == 0;
}

bool InStyleGroup::operator==(const InStyleGroup &other) const {
    if (!ZTWStringEqual(name, other.name) || subGroups.GetCount() != other.subGroups.GetCount())
        return false;
    for (int32_t i = 0; i < subGroups.GetCount(); ++i)
        if (*subGroups.GetAt(i) != *other.subGroups.GetAt(i))
            return false;
    return true;
}

int32_t InStyleGroup::ReadValues(ZTTagReader &reader) {
    using namespace in_style_group;
    Clear();
    const int32_t rc = InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kName:
            return reader.ReadWString(name);
        case kSubGroup: {
            InStyleGroup *group = psys::New<InStyleGroup>();
            if (!group)
                return ZTErr::ALLOCERR;
            // The group joins the list before its content is read, so a failed read leaves it
            // owned by the list. Only when Add refuses it must it be deleted here.
            if (const int32_t err = subGroups.Add(group); err != 0) {
                psys::Delete(group);
                return err;
            }
            return reader.ReadStruct(*group);
        }
        default:
            return InValueReader::kUnknownMember;
        }
    });
    // 0 and 1 both keep what was read; any other result drops the half-built tree but is still
    // returned.
    if (rc != 0 && rc != 1)
        Clear();
    return rc;
}

int32_t InStyleGroup::WriteValues(ZTTagWriter &writer) {
    using namespace in_style_group;
    InValueWriter out(writer);
    out.WString(kName, name);
    for (int32_t i = 0; i < subGroups.GetCount(); ++i)
        out.Struct(kSubGroup, *subGroups.GetAt(i));
    return m_error = out.GetResult();
}
