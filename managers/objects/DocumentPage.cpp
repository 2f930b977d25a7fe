/*
 * Holds one page row together with its key and reports changes to the tracking base through
 * Touch(). The setters compare first, so storing an equal value does not touch the page. What the
 * row alone cannot answer goes through proxies built on the spot from m_context: the document
 * manager for the page side, and for a field text the way from catalogue document to catalogue,
 * catalogue type and field definition.
 */
#include "managers/objects/DocumentPage.h"

#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/CatalogType.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/objects/FieldDef.h"

namespace document_page {

// The order fixes the index: 0 reads dpgvf1c and 4 reads dpgvf5c. The length has to stay equal to
// DocumentPage::kFreeFields, against which GetFieldText checks the index.
constexpr ZTWString dpgData::*kFreeFields[] = {&dpgData::dpgvf1c, &dpgData::dpgvf2c, &dpgData::dpgvf3c,
                                               &dpgData::dpgvf4c, &dpgData::dpgvf5c};

} // namespace document_page

DocumentPage::DocumentPage(ZTUnknown *context, const dpgData &row)
    : TrackedObject(context, dpgKeyObj(row.dpgdokkeyi, row.dpgkavkeyi, row.dpgsnrs), row) {}

DocumentPage::DocumentPage(const DocumentPage &other) : TrackedObject(other) {
    m_saved.SetState(0);
}

void DocumentPage::SetData(const dpgData &row) {
    if (static_cast<const ZTDataSet2 &>(row).IsEqual(static_cast<const ZTDataSet2 &>(m_row)))
        return;
    m_row = row;
    // The key columns come back from m_key, so the row cannot drift away from the key of the page.
    m_row.dpgdokkeyi = m_key.dpgdokkeyi;
    m_row.dpgkavkeyi = m_key.dpgkavkeyi;
    m_row.dpgsnrs = m_key.dpgsnrs;
    Touch();
}

void DocumentPage::SetRasterKey(int32_t raster) {
    if (raster == m_row.dpgraskeyi)
        return;
    m_row.dpgraskeyi = raster;
    Touch();
}

void DocumentPage::SetGridKey(int32_t grid, int32_t mark) {
    if (grid == m_row.dpggrdkeyi)
        return;
    m_row.dpggrdkeyi = grid;
    if (mark)
        Touch();
}

dokKeyObj DocumentPage::GetDocumentKey(dokKeyObj &out) const {
    out.dokkeyi = m_row.dpgdokkeyi;
    out.dokkavkeyi = m_row.dpgkavkeyi;
    return out;
}

ZTWString DocumentPage::GetFieldText(int32_t index) const {
    if (index < 0 || index >= kFreeFields)
        return ZTWString();
    const ZTWString stored = m_row.*document_page::kFreeFields[index];
    DocumentMgr documents(m_context);
    ClientCatalogMgr catalogs(m_context);
    dokKeyObj key;
    const CatalogDocument *document = documents.FindCatalogDocument(GetDocumentKey(key));
    if (!document)
        return stored;
    const Catalog *catalog = catalogs.FindCatalog(document->GetCatalogKey());
    // One missing link leaves the definition null, and FormatByDefinition is still called with it.
    const CatalogType *type = catalog ? catalog->GetCatalogType() : nullptr;
    const FieldDef *definition = type ? type->GetPageField(index) : nullptr;
    return FormatByDefinition(stored, definition);
}

int32_t DocumentPage::IsLeftPage() const {
    DocumentMgr documents(m_context);
    return documents.IsPageWithoutSpreadPosition(m_key);
}

int32_t DocumentPage::IsRightPage() const {
    DocumentMgr documents(m_context);
    return documents.HasPageSpreadPosition(m_key);
}
