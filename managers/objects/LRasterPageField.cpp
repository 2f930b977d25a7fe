/*
 * Finds the raster page a field belongs to and converts the field's stored fixed-point Y position
 * to a double.
 */
#include "managers/objects/LRasterPageField.h"

#include "base/core/value/ZTTagStream.h"
#include "managers/objects/LRasterPage.h"
#include "managers/proxies/ObjectMgr.h"

LRasterPage *LRasterPageField::GetRasterPage() const {
    // Any nonzero set selects the editing store.
    ObjectMgr pages(m_context, m_set != 0 ? LRasterPage::kEditingStore : LRasterPage::kReadOnlyStore);
    return dynamic_cast<LRasterPage *>(pages.Find(rasKeyObj(m_row.rfpraskeyi)));
}

double LRasterPageField::GetY() const {
    return FixedToDouble(m_row.rfppoyi);
}
