/*
 * Keeps a job's documents and assets as two key arrays and mirrors them as items directly below
 * the root of a multi-select tree. Changes go to the arrays first; an addition then rebuilds the
 * whole tree, while a removal takes out just the one item. Each item carries its kind and a packed
 * number made of key and variant, from which selection and search recover the keys. Without an
 * attached tree the arrays still change and only the display steps are skipped.
 */
#include "modules/jobs/JobAttachTreeController.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bldData.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "ix/window/BmpStore.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/ZTPict2.h"

namespace job_attach_tree_controller {

constexpr int32_t kPageText = 0x60047;

// Packs the variant into the upper and the key into the lower 32 bits: key 5 with variant 2 gives
// 0x0000000200000005, or 8589934597. Going through uint32_t keeps a negative key from spreading
// its sign bits over the variant. GetItemKind is the inverse and must change together with this.
int64_t Value(int32_t key, int32_t variant) {
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(variant)) << 32) |
                                static_cast<uint32_t>(key));
}

// The cast is unchecked, so item has to come from the document array. The variant is part of the
// identity: one document in two variants counts as two attachments.
bool SameDocument(const ZTObject *item, const dokKeyObj &document) {
    const auto *held = static_cast<const dokKeyObj *>(item);
    return held->dokkeyi == document.dokkeyi && held->dokkavkeyi == document.dokkavkeyi;
}

} // namespace job_attach_tree_controller

namespace jatc = job_attach_tree_controller;

JobAttachTreeController::~JobAttachTreeController() {
    // The tree is told to let go only if it still points here; a controller set since then stays
    // in place.
    if (m_tree && m_tree->GetController() == this)
        m_tree->SetController(nullptr);
    m_documentIcon.Release();
    m_documentIcon.Detach();
    m_assetIcon.Release();
    m_assetIcon.Detach();
}

// Attaching adds no items; they appear with the next Rebuild.
void JobAttachTreeController::Attach(ZTTreeLB2 *tree) {
    m_tree = tree;
    if (m_tree) {
        m_tree->SetMultiSelect(1);
        m_tree->SetAllowWithAncestors(0);
    }
}

void JobAttachTreeController::Detach(ZTTreeLB2 *tree) {
    // A detach from some other tree must not drop the one in use.
    if (tree == m_tree)
        m_tree = nullptr;
}

// Release comes before Detach so that the old count is given back while the reference still holds
// its bitmap. Items receive their icon in AddItem, so a change here shows only on items added
// afterwards.
void JobAttachTreeController::SetIcons(const ZTBitMapRef &document, const ZTBitMapRef &asset) {
    m_documentIcon.Release();
    m_documentIcon.Detach();
    m_documentIcon.Attach(document.GetBitMap());
    m_assetIcon.Release();
    m_assetIcon.Detach();
    m_assetIcon.Attach(asset.GetBitMap());
}

void JobAttachTreeController::LoadIcons(int32_t documentIcon, int32_t assetIcon) {
    ZTBitMapRef document, asset;
    ZTDiscard(BmpStore::Register(documentIcon, document), "the items show no document icon");
    ZTDiscard(BmpStore::Register(assetIcon, asset), "the items show no asset icon");
    SetIcons(document, asset);
    // SetIcons counts its own; ours go back.
    document.Release();
    document.Detach();
    asset.Release();
    asset.Detach();
}

int32_t JobAttachTreeController::SetAttachments(const ZTObjArr &documents, const ZTObjArr &assets) {
    m_documents.Reset(0);
    m_assets.Reset(0);
    // If copying fails, its code is returned and the tree is not rebuilt.
    int32_t rc = m_documents.AddCopies(documents);
    if (rc == 0)
        rc = m_assets.AddCopies(assets);
    if (rc == 0 && m_tree && (documents.GetCount() > 0 || assets.GetCount() > 0))
        rc = Rebuild();
    return rc;
}

// A document already held is a success without a rebuild. With 7/1 (key/variant) in the array,
// adding 7/1 again does nothing, while 7/2 becomes a second entry. If the rebuild fails, the new
// entry nevertheless stays in the array.
int32_t JobAttachTreeController::AddDocument(const dokKeyObj &document) {
    for (int32_t i = 0; i < m_documents.GetCount(); ++i)
        if (jatc::SameDocument(m_documents.GetAt(i), document))
            return 0;
    if (const int32_t rc = m_documents.Add(document))
        return rc;
    return Rebuild();
}

int32_t JobAttachTreeController::AddAsset(const bldKeyObj &asset) {
    for (int32_t i = 0; i < m_assets.GetCount(); ++i)
        if (static_cast<const bldKeyObj *>(m_assets.GetAt(i))->bldkeyi == asset.bldkeyi)
            return 0;
    if (const int32_t rc = m_assets.Add(asset))
        return rc;
    return Rebuild();
}

void JobAttachTreeController::RemoveDocument(const dokKeyObj &document) {
    for (int32_t i = 0; i < m_documents.GetCount(); ++i)
        if (jatc::SameDocument(m_documents.GetAt(i), document)) {
            m_documents.DeleteAt(i);
            // The test for item > 0 rules out both "not found" (-1) and the root (0). Removing one
            // node also spares the other items the database loads that a rebuild makes for their
            // labels.
            if (const int32_t item = m_tree ? FindItem(document.dokkeyi, document.dokkavkeyi, kDocument) : -1; item > 0)
                m_tree->RemoveNode(item);
            return;
        }
}

void JobAttachTreeController::RemoveAsset(const bldKeyObj &asset) {
    for (int32_t i = 0; i < m_assets.GetCount(); ++i)
        if (static_cast<const bldKeyObj *>(m_assets.GetAt(i))->bldkeyi == asset.bldkeyi) {
            m_assets.DeleteAt(i);
            // The -1 only fills the variant parameter; FindItem does not compare variants for
            // assets.
            if (const int32_t item = m_tree ? FindItem(asset.bldkeyi, -1, kAsset) : -1; item > 0)
                m_tree->RemoveNode(item);
            return;
        }
}

// The tree may have documents and assets selected together; this picks out the documents and
// GetSelectedAssets the rest. The output is emptied first, so with no tree the result is an empty
// list and 0.
int32_t JobAttachTreeController::GetSelectedDocuments(ZTObjArr &out) const {
    out.Reset(0);
    for (int32_t i = 0; m_tree && i < m_tree->GetSelectedNodeCount(); ++i) {
        int32_t key = 0, variant = 0;
        if (GetItemKind(m_tree->GetSelectedNode(i), key, variant) == kDocument)
            if (const int32_t rc = out.Add(dokKeyObj(key, variant)))
                return rc;
    }
    return 0;
}

int32_t JobAttachTreeController::GetSelectedAssets(ZTObjArr &out) const {
    out.Reset(0);
    for (int32_t i = 0; m_tree && i < m_tree->GetSelectedNodeCount(); ++i) {
        int32_t key = 0, variant = 0;
        if (GetItemKind(m_tree->GetSelectedNode(i), key, variant) == kAsset)
            if (const int32_t rc = out.Add(bldKeyObj(key)))
                return rc;
    }
    return 0;
}

// Searching the root's direct children is enough, because AddItem puts every item there. Keys of 0
// or below are never found.
int32_t JobAttachTreeController::FindItem(int32_t key, int32_t variant, int32_t kind) const {
    if (key <= 0 || !m_tree)
        return -1;
    for (int32_t i = 0; i < m_tree->GetChildCount(0); ++i) {
        const int32_t item = m_tree->GetChild(0, i);
        int32_t itemKey = 0, itemVariant = 0;
        if (GetItemKind(item, itemKey, itemVariant) == kind && itemKey == key &&
            (kind == kAsset || itemVariant == variant))
            return item;
    }
    return -1;
}

// Returns -1 for a missing tree or an unknown kind, with key and variant set to 0. The root is
// answered before its node is looked up, as it has no packed value.
int32_t JobAttachTreeController::GetItemKind(int32_t item, int32_t &key, int32_t &variant) const {
    key = variant = 0;
    if (!m_tree)
        return -1;
    if (item == 0)
        return kRootKind;
    const int32_t kind = m_tree->GetNodeKind(item);
    if (kind != kDocument && kind != kAsset)
        return -1;
    const auto value = static_cast<uint64_t>(m_tree->GetNodeValue(item));
    // Undoes Value: 0x0000000200000005 gives key 5 from the lower half and variant 2 from the
    // upper. Assets report variant -1.
    key = static_cast<int32_t>(static_cast<uint32_t>(value & 0xFFFFFFFFu));
    variant = kind == kAsset ? -1 : static_cast<int32_t>(static_cast<uint32_t>(value >> 32));
    return kind;
}

ZTWString JobAttachTreeController::DocumentLabel(const dokKeyObj &document) const {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return ZTWString();
    dokData row;
    katData project;
    kavData variant;
    // The order matters: the project's key comes from the document row loaded first, and || stops
    // at the first failure. Any failure gives an empty label, but Rebuild still adds the item.
    if (ClientDokMgr(factory).LoadByKey(dokKeyObj(document.dokkeyi, document.dokkavkeyi), row, 0) != 0 ||
        ClientKatMgr(factory).LoadByKey(katKeyObj(row.dokkatkeyi), project, 0) != 0 ||
        ClientKavMgr(factory).LoadByKey(kavKeyObj(document.dokkavkeyi), variant) != 0)
        return ZTWString();
    ZTWString label = project.katbezc;
    label += u" [";
    label += variant.kavbezc;
    label += u"] ";
    label += GetTextById(jatc::kPageText);
    label += u" ";
    label += ZTWStringFromInt(row.doksnei);
    // The last page is added only if it differs from the first: pages 4 to 6 end the label in
    // "4-6", a single page 4 in "4".
    if (row.doksnli != row.doksnei) {
        label += u"-";
        label += ZTWStringFromInt(row.doksnli);
    }
    return label;
}

// Starts with the bracketed key, such as "[12]", and replaces it only if the image opens and has a
// non-empty name. The opened image belongs to this method, which deletes it.
ZTWString JobAttachTreeController::AssetLabel(int32_t key) {
    ZTWString label = u"[";
    label += ZTWStringFromInt(key);
    label += u"]";
    ZTPict2 *image = nullptr;
    ZTDiscard(PictOpenImage(key, image), "an image that cannot be opened keeps the bracketed key");
    if (image) {
        ZTWString name;
        image->GetName(name);
        if (name.GetLength() > 0)
            label = name;
        delete image;
    }
    return label;
}

// Uses m_tree untested, so callers must have checked it, as Rebuild does. A negative node number
// is reported as an allocation error.
int32_t JobAttachTreeController::AddItem(const ZTWString &label, int32_t key, int32_t variant, int32_t kind) {
    const int32_t item = m_tree->AddNode(label, 0, -1, kind, jatc::Value(key, variant), 0, 0);
    if (item < 0)
        return ZTErr::ALLOCERR;
    const ZTBitMapRef &icon = kind == kDocument ? m_documentIcon : m_assetIcon;
    if (!icon.IsEmpty())
        m_tree->SetNodeIcon(item, icon);
    return 0;
}

// Clears everything below the root, then adds documents before assets, each in array order. The
// first error stops the run and leaves the items added so far; the arrays are not touched.
int32_t JobAttachTreeController::Rebuild() {
    if (!m_tree)
        return 0;
    m_tree->RemoveChildren(0, 1);
    for (int32_t i = 0; i < m_documents.GetCount(); ++i) {
        const auto *document = static_cast<const dokKeyObj *>(m_documents.GetAt(i));
        if (const int32_t rc = AddItem(DocumentLabel(*document), document->dokkeyi, document->dokkavkeyi, kDocument))
            return rc;
    }
    for (int32_t i = 0; i < m_assets.GetCount(); ++i) {
        const int32_t key = static_cast<const bldKeyObj *>(m_assets.GetAt(i))->bldkeyi;
        if (const int32_t rc = AddItem(AssetLabel(key), key, -1, kAsset))
            return rc;
    }
    return 0;
}
