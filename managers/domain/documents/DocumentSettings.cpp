// Settings of an open document changed in its cached objects; the next save writes them.
#include "managers/domain/documents/DocumentMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/CatalogDocumentSelector.h"
#include "managers/objects/KtyDocumentScope.h"
#include "managers/objects/ObjectMgr.h"
#include "managers/registry/ScopeFields.h"

namespace {

// The scope of the document columns that stay alike in every catalogue variant.
constexpr int32_t kSharedDocumentScope = 2;

} // namespace

int32_t DocumentMgrImpl::UpdateCatalogDocument(const dokData &row) {
    ObjectMgr store(Registry(), kCatalogDocumentStore);
    auto *cached = dynamic_cast<CatalogDocument *>(store.Find(dokKeyObj(row.dokkeyi, row.dokkavkeyi)));
    if (!cached)
        return 0;
    // Line breaks alone (CR LF against LF) are no change.
    ZTKeyArr changed;
    if (const int32_t rc = cached->GetData().GetChangedColumns(row, changed))
        return rc;
    if (changed.GetCount() == 0)
        return 0;
    // Taken before the row changes: the new row may name another catalogue.
    const KtyDocumentScope *scope = cached->GetDocumentScopeFields();
    const ScopeFields *shared = scope ? scope->GetScope(kSharedDocumentScope) : nullptr;
    cached->SetDataRaw(row);
    cached->GetState().Change(2);
    if (!shared)
        return 0;
    ZTKeyArr copied;
    for (int32_t i = 0; i < changed.GetCount(); ++i)
        if (shared->HasColumn(changed.GetAt(i)))
            if (const int32_t rc = copied.Add(changed.GetAt(i)))
                return rc;
    if (copied.GetCount() == 0)
        return 0;
    ZTObjArr keys;
    if (const int32_t rc = SelectCatalogDocuments(CatalogDocumentSelector(row.dokkeyi), keys, 0))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = static_cast<const dokKeyObj *>(keys.GetAt(i));
        if (key->dokkavkeyi == row.dokkavkeyi)
            continue;
        auto *other = dynamic_cast<CatalogDocument *>(store.Find(*key));
        if (!other)
            continue;
        dokData values = other->GetData();
        if (const int32_t rc = values.CopyColumns(row, copied))
            return rc;
        other->SetDataRaw(values);
        other->GetState().Change(2);
    }
    return 0;
}
