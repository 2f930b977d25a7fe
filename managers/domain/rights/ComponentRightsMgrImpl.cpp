#include "managers/domain/rights/ComponentRightsMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "managers/impl/IKavMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/objects/UserRights.h"

#include <algorithm>
#include <map>
#include <vector>

namespace component_rights_mgr_impl {

constexpr int32_t kInWork = 1;

// The catalogue of a variant, read once per call; 0 when it cannot be read.
class CatalogOfVariant {
public:
    explicit CatalogOfVariant(ZTUnknown *registry) : m_variants(registry) {}
    int32_t operator()(int32_t variant) {
        auto found = m_known.find(variant);
        if (found != m_known.end())
            return found->second;
        kavData row;
        int32_t catalog = 0;
        if (m_variants && m_variants->LoadByKey(kavKeyObj(variant), row) == 0 && row.kavkeyi != 0)
            catalog = row.kavkatkeyi;
        m_known.emplace(variant, catalog);
        return catalog;
    }

private:
    MgrRef<IKavMgr> m_variants;
    std::map<int32_t, int32_t> m_known;
};

void RemoveKey(ZTObjArr &keys, const komKeyObj &key) {
    const ZTDataSetKeyComparator same;
    for (int32_t i = keys.GetCount() - 1; i >= 0; --i)
        if (same.Compare(keys.GetAt(i), &key) == 0)
            keys.DeleteAt(i);
}

// Takes the component out of the list: in the denied variants when the key names a variant,
// else the key itself.
void RemoveDenied(ZTObjArr &keys, const komKeyObj &key, const ZTObjArr &denied) {
    if (key.komkavkeyi == 0) {
        RemoveKey(keys, key);
        return;
    }
    for (int32_t i = 0; i < denied.GetCount(); ++i)
        if (const auto *variant = dynamic_cast<const kavKeyObj *>(denied.GetAt(i)))
            RemoveKey(keys, komKeyObj(key.komkeyi, variant->kavkeyi));
}

} // namespace component_rights_mgr_impl

using namespace component_rights_mgr_impl;

int32_t ComponentRightsMgrImpl::MayModifyAnyLimits() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermComponentOp1, nullptr);
}

int32_t ComponentRightsMgrImpl::MayModifyCompLayout() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermModifyCompLayout, nullptr);
}

int32_t ComponentRightsMgrImpl::MayUserModifyCompContentOnly() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermUserModifyCompContentOnly, nullptr);
}

#define VESK_COMPONENT_DOCUMENT_RIGHT(name, pred)                                                                      \
    int32_t ComponentRightsMgrImpl::name(const dokKeyObj &document, int32_t *out) {                                    \
        return ClientRightsMgr(Registry())                                                                             \
            .CheckDocumentRight(document, component_rights_mgr_impl::kInWork, pred, out, nullptr, 0);                  \
    }

VESK_COMPONENT_DOCUMENT_RIGHT(MayModifyTextContent, PermModifyTextContent)
VESK_COMPONENT_DOCUMENT_RIGHT(MayModifyImageContent, PermModifyImageContent)
VESK_COMPONENT_DOCUMENT_RIGHT(MayModifyAnyContent, PermModifyAnyContent)
VESK_COMPONENT_DOCUMENT_RIGHT(MayModifyCompLayout, PermModifyCompLayout)
VESK_COMPONENT_DOCUMENT_RIGHT(MayModifyTextCompLayout, PermModifyTextCompLayout)
VESK_COMPONENT_DOCUMENT_RIGHT(MaySaveCompLayout, PermSaveCompLayout)
VESK_COMPONENT_DOCUMENT_RIGHT(MayUserModifyCompContentOnly, PermUserModifyCompContentOnly)
VESK_COMPONENT_DOCUMENT_RIGHT(MayModifyTextLimits, PermComponentOp12)
VESK_COMPONENT_DOCUMENT_RIGHT(MayModifyImageLimits, PermComponentOp13)
VESK_COMPONENT_DOCUMENT_RIGHT(MayModifyAnyLimits, PermComponentOp14)
VESK_COMPONENT_DOCUMENT_RIGHT(MayPlaceComponents, PermPlaceComponents)
VESK_COMPONENT_DOCUMENT_RIGHT(MayCreateComponent, PermCreateComponent)

#undef VESK_COMPONENT_DOCUMENT_RIGHT

// The whole-catalogue answer of the first document speaks for its own catalogue only: documents
// of other catalogues (or whose catalogue cannot be told) are checked one by one.
int32_t ComponentRightsMgrImpl::MayModifyCompLayoutOfDocs(const ZTObjArr &documents, ZTObjArr &allowed) {
    ClientRightsMgr rights(Registry());
    CatalogOfVariant catalogOf(Registry());
    int32_t shortcutCatalog = 0;
    for (int32_t i = 0; i < documents.GetCount(); ++i) {
        const auto *document = dynamic_cast<const dokKeyObj *>(documents.GetAt(i));
        if (!document)
            continue;
        if (i == 0) {
            int32_t whole = 0;
            const int32_t held = rights.CheckDocumentRight(*document, component_rights_mgr_impl::kInWork,
                                                           PermModifyCompLayout, &whole, nullptr, 0);
            if (held && whole == 1) {
                shortcutCatalog = catalogOf(document->dokkavkeyi);
                if (shortcutCatalog != 0)
                    allowed.Reset(0);
            }
            if (held)
                allowed.Add(*document);
            continue;
        }
        if (shortcutCatalog != 0 && catalogOf(document->dokkavkeyi) == shortcutCatalog) {
            allowed.Add(*document);
            continue;
        }
        if (rights.CheckDocumentRight(*document, component_rights_mgr_impl::kInWork, PermModifyCompLayout, nullptr,
                                      nullptr, 0))
            allowed.Add(*document);
    }
    return allowed.GetCount() > 0 ? 1 : 0;
}

// The layout right on the documents the component stands on, then the delete right.
int32_t ComponentRightsMgrImpl::MayDeleteComponent(const dokKeyObj &document, const komKeyObj &component) {
    ClientRightsMgr rights(Registry());
    const kavKeyObj variant(document.dokkavkeyi);
    if (!rights.CheckComponentDocumentRight(variant, component, component_rights_mgr_impl::kInWork,
                                            PermModifyCompLayout, nullptr, nullptr))
        return 0;
    return rights.CheckComponentRight(variant, component, component_rights_mgr_impl::kInWork, PermDeleteComponent,
                                      nullptr, nullptr)
               ? 1
               : 0;
}

int32_t ComponentRightsMgrImpl::MayDeleteComponents(int32_t, const ZTObjArr &components, ZTObjArr &deletable) {
    ClientRightsMgr rights(Registry());
    deletable.CopyFrom(components);
    std::vector<int32_t> handled;
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const auto *component = dynamic_cast<const komKeyObj *>(components.GetAt(i));
        if (!component || std::find(handled.begin(), handled.end(), component->komkeyi) != handled.end())
            continue;
        ZTObjArr denied;
        if (!rights.GetComponentDeniedDocumentVariants(*component, component_rights_mgr_impl::kInWork,
                                                       PermModifyCompLayout, denied, nullptr))
            RemoveDenied(deletable, *component, denied);
        if (!rights.GetComponentDeniedVariants(*component, component_rights_mgr_impl::kInWork, PermDeleteComponent,
                                               denied, nullptr))
            RemoveDenied(deletable, *component, denied);
        handled.push_back(component->komkeyi);
    }
    return deletable.GetCount() > 0 ? 1 : 0;
}

int32_t ComponentRightsMgrImpl::GetCopyTextBoxGlobalFlag(const dokKeyObj &document, int32_t &flag) {
    int32_t global = 0;
    // The local answer is not asked for: only the global one decides.
    ZTDiscard(MayCreateComponent(document, &global), "only the global answer, written to the flag, decides");
    flag = global ? 1 : 0;
    return 0;
}

int32_t ComponentRightsMgrImpl::MayRecordCopyText(const dokKeyObj &document, int32_t *out) {
    return MayPlaceComponents(document, out);
}

int32_t ComponentRightsMgrImpl::MayRecordCopyTextInVariant(const dokKeyObj &document, int32_t *out) {
    return MayModifyTextContent(document, out);
}

int32_t ComponentRightsMgrImpl::MayModifyFlaggedTextContent(const dokKeyObj &document, int32_t *out) {
    return MayModifyTextContent(document, out);
}

int32_t ComponentRightsMgrImpl::MayModifyFlaggedImageContent(const dokKeyObj &document, int32_t *out) {
    return MayModifyImageContent(document, out);
}

int32_t ComponentRightsMgrImpl::MayModifyInternetAnyContent(const dokKeyObj &document, int32_t *out) {
    return MayModifyAnyContent(document, out);
}

int32_t ComponentRightsMgrImpl::MayLayoutAllVariants(const dokKeyObj &document, int32_t *out) {
    int32_t whole = 0;
    const int32_t held =
        ClientRightsMgr(Registry())
            .CheckDocumentRight(document, component_rights_mgr_impl::kInWork, PermModifyCompLayout, &whole, nullptr, 0);
    const int32_t all = held && whole == 1 ? 1 : 0;
    if (out)
        *out = all;
    return all;
}
