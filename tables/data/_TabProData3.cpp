/*
 * Finds and adds the attribute values of a product record in its hash table, keyed by field type.
 */
#include "tables/data/_TabProData3.h"

#include "base/core/object/ZTErrors.h"
#include "tables/data/_ProAttrib3.h"

#include <new>

const ZTWString *_TabProData3::GetAttribute(int32_t fieldTypeKey) const {
    // The result points into the stored attribute, not to a copy.
    const auto *attribute = static_cast<const _ProAttrib3 *>(Attributes.Find(fieldTypeKey));
    return attribute ? &attribute->Value : nullptr;
}

int32_t _TabProData3::AddAttribute(int32_t fieldTypeKey, const ZTWString &value) {
    auto *attribute = new (std::nothrow) _ProAttrib3(fieldTypeKey, value);
    if (!attribute)
        return ZTErr::ALLOCERR;
    // The table keeps the object only on success; a refused one, such as a duplicate key, is
    // deleted here.
    int32_t rc = Attributes.AddUnique(attribute);
    if (rc != 0)
        delete attribute;
    return rc;
}
