/*
 * Appends entries without looking for duplicates and searches them from the front, so among equal
 * names the one added first is found.
 */
#include "interchange/xp/names/_XpBoxNameInfoArr.h"

#include "base/core/string/ZTWString.h"

const XpBoxNameInfo *_XpBoxNameInfoArr::FindByName(const ZTWString &name) const {
    for (int32_t i = 0; i < GetCount(); ++i)
        if (GetAt(i).name.Compare(name) == 0)
            return &GetAt(i);
    return nullptr;
}

int32_t _XpBoxNameInfoArr::AddName(const ZTWString &name, const IxUIDRef &ref) {
    XpBoxNameInfo entry;
    entry.name = name;
    entry.ref = ref;
    return Add(entry);
}
