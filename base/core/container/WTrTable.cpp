/*
 * Builds the key and value table on TrEntry2Table by handing it a maker for _WTrTab, so the
 * inherited operations work on that array type.
 */
#include "base/core/container/WTrTable.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

namespace {

_TrEntry2Arr *MakeWTrTab() {
    return psys::New<_WTrTab>();
}

} // namespace

_WTrTab::~_WTrTab() {
    SetSize(0);
}

WTrTable::WTrTable(int32_t n) : TrEntry2Table(n, MakeWTrTab) {}

int32_t WTrTable::CopyFrom(const WTrTable &other) {
    if (&other == this)
        return 0;
    int32_t rc = EnsureEntries();
    if (rc != 0)
        return rc;
    // A source without an array counts as empty, so this table is emptied too.
    if (!other.HasEntries()) {
        Entries()->SetSize(0);
        return 0;
    }
    return Entries()->CopyFrom(*other.Entries());
}

ZTWString WTrTable::Translate(const ZTWString &key) const {
    const int32_t i = FindFrom(key);
    return i < 0 ? ZTWString() : GetToAt(i);
}
