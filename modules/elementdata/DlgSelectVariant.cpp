/*
 * Lets the user choose variants of a catalogue by choosing variant types in a tree, or by ticking
 * a box that stands for a given list of head variants. Init must come first, since InitControls
 * reads what it keeps and FillTree reduces the catalogue's variants to the types the tree shows.
 * Tree events and UpdateControls share the state that turns a double-clicked group into its types.
 * UpdateSelectionText describes the choice in words, and GetSelectedVariants turns the types back
 * into variant keys.
 */
#include "modules/elementdata/DlgSelectVariant.h"

#include "app/contracts/IModContext.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/cltData.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/BmpStore.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/elementdata/VariantTreeCtrlData.h"
#include "modules/elementdata/VariantTreeLoader.h"

#include <new>

namespace dlg_select_variant {

constexpr int32_t kSelectedText = (277 << 16) | 2;
constexpr int32_t kHeadVariantsText = (277 << 16) | 3;
constexpr int32_t kSuggestionText = (277 << 16) | 4;
constexpr int32_t kNodeBuckets = 101;
constexpr int32_t kGroupPicture = 20050;
constexpr int32_t kVariantTypePicture = 20105;
// Below the tree when the check box or the suggestion button shows.
constexpr int32_t kTreeGap = 10;

// Entries that are null or not a kavKeyObj are passed over.
bool HasVariant(const ZTObjArr &list, int32_t variant) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const kavKeyObj *>(list.GetAt(i)); key && key->kavkeyi == variant)
            return true;
    return false;
}

// Each type once: two variants of one type would otherwise show it twice.
int32_t AddType(ZTObjArr &types, int32_t type) {
    // A type that is already there counts as success; a nonzero result means that adding failed.
    for (int32_t i = 0; i < types.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const kvtKeyObj *>(types.GetAt(i)); key && key->kvtkeyi == type)
            return 0;
    return types.Add(kvtKeyObj(type));
}

const kavData *VariantAt(const ZTObjArr &rows, int32_t i) {
    return dynamic_cast<const kavData *>(rows.GetAt(i));
}

} // namespace dlg_select_variant

namespace dsv = dlg_select_variant;

DlgSelectVariant::DlgSelectVariant(IModuleApp *app) : IxDialog(kWindowId, kResourceId, kTitleTextId, 1), m_app(app) {}

DlgSelectVariant::~DlgSelectVariant() {
    // The tree lets go of its controller before the controller, loader and table go.
    if (m_tree)
        m_tree->SetController(nullptr);
}

// Keeps copies, so the caller's lists need not outlive the call. The first copy that fails stops
// the ones after it and is reported at the end.
void DlgSelectVariant::Init(const katKeyObj &catalog, const ZTObjArr &candidates, const ZTObjArr &preselected,
                            const ZTObjArr &fixed, const ZTObjArr *headVariants, int32_t suggestion) {
    m_catalog = catalog;
    int32_t rc = m_candidates.CopyFrom(candidates);
    if (rc == 0)
        rc = m_preselected.CopyFrom(preselected);
    if (rc == 0)
        rc = m_fixed.CopyFrom(fixed);
    m_headList.Reset(0);
    m_headGiven = 0;
    if (rc == 0 && headVariants) {
        rc = m_headList.CopyFrom(*headVariants);
        // A list that is given but empty counts as none, and InitControls then hides the check
        // box.
        m_headGiven = m_headList.GetCount() > 0 ? 1 : 0;
    }
    m_suggestionOffered = suggestion ? 1 : 0;
    if (rc != 0)
        IxErrorAlert(rc);
}

void DlgSelectVariant::CreateControls() {
    m_tree = new (std::nothrow) IxTreeCtrl(this, view_select_variant::kTree);
    m_headVariants = new (std::nothrow) IxCheckBox(this, view_select_variant::kHeadVariants, dsv::kHeadVariantsText);
    m_suggestion = new (std::nothrow) IxButton(this, view_select_variant::kSuggestion, dsv::kSuggestionText);
    m_label = new (std::nothrow) IxStaticText(this, view_select_variant::kSelectionLabel, dsv::kSelectedText);
    m_selection = new (std::nothrow) IxEdit(this, view_select_variant::kSelection, 0);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    int32_t rc = ZTErr::ALLOCERR;
    if (m_tree && m_headVariants && m_suggestion && m_label && m_selection && ok && cancel) {
        // Clicks choose the types: with click selection off the tree would take none.
        m_tree->SetMultiSelect(1);
        m_tree->SetClickSelect(1);
        m_tree->SetAllowSelectExtend(1);
        rc = AttachControls({m_tree, m_headVariants, m_suggestion, m_label, m_selection, ok, cancel});
    }
    if (rc != 0) {
        // With m_tree null InitControls makes no m_treeData, so code guarded by m_treeData may use
        // m_tree unchecked.
        m_tree = nullptr;
        m_headVariants = nullptr;
        m_suggestion = nullptr;
        m_label = nullptr;
        m_selection = nullptr;
        IxErrorAlert(rc);
        EndDialog();
    }
}

void DlgSelectVariant::InitControls() {
    if (!m_tree)
        return;
    m_selection->Enable(0);
    m_selection->SetText(ZTWString());
    // The node pictures must be there before the tree is.
    for (int32_t picture : {dsv::kGroupPicture, dsv::kVariantTypePicture}) {
        ZTBitMapRef registered;
        const int32_t rc = BmpStore::Register(picture, registered);
        registered.Release();
        registered.Detach();
        if (rc != 0) {
            IxErrorAlert(rc);
            EndDialog();
            return;
        }
    }
    m_nodes.reset(new (std::nothrow) ZTObjHashTable(dsv::kNodeBuckets));
    if (m_nodes)
        m_loader.reset(new (std::nothrow) VariantTreeLoader(m_app, m_nodes.get()));
    if (m_loader)
        m_treeData.reset(new (std::nothrow) VariantTreeCtrlData(m_nodes.get(), m_loader.get()));
    int32_t rc = m_treeData ? 0 : ZTErr::ALLOCERR;
    // The error code runs through the loop, so the first icon that fails stops those after it,
    // including the one for the variant types.
    for (int32_t kind : {int32_t(VariantTreeLoader::kVariantGroupsClass), int32_t(VariantTreeLoader::kAllVariantsClass),
                         int32_t(VariantTreeLoader::kFolderClass), int32_t(VariantTreeLoader::kGroupClass)})
        if (rc == 0)
            rc = m_treeData->AddNodeIcon(kind, dsv::kGroupPicture);
    if (rc == 0)
        rc = m_treeData->AddNodeIcon(VariantTreeLoader::kVariantTypeClass, dsv::kVariantTypePicture);
    if (rc != 0) {
        // Dropped before the tree has it as controller, so the event and update methods find no
        // tree data and leave the tree alone.
        m_treeData.reset();
        IxErrorAlert(rc);
        EndDialog();
        return;
    }
    m_tree->SetController(m_treeData.get());
    ZTDiscard(FillTree(), "a tree not filled shows what it has; the failure was the manager's to say");

    int32_t left = 0, top = 0, right = 0, bottom = 0;
    m_headVariants->GetFrame(left, top, right, bottom);
    int32_t treeX = 0, treeY = 0, treeWidth = 0, treeHeight = 0;
    m_tree->GetPosition(treeX, treeY);
    m_tree->GetSize(treeWidth, treeHeight);
    // What is not offered is neither shown nor usable: a switch or button that does nothing
    // would still look like a choice.
    m_headVariants->Enable(m_headGiven);
    m_headVariants->Show(m_headGiven);
    m_suggestion->Enable(m_suggestionOffered);
    m_suggestion->Show(m_suggestionOffered);
    // The check box's frame marks the row below the tree. With the tree at 40 and the frame from
    // 300 to 320, the tree is 250 high when the row is in use (300 - 40 - 10) and 280 when it is
    // not (320 - 40).
    if (m_headGiven || m_suggestionOffered)
        m_tree->SetSize(treeWidth, top - treeY - dsv::kTreeGap);
    else
        m_tree->SetSize(treeWidth, bottom - treeY);
}

int32_t DlgSelectVariant::FillTree() {
    m_visibleTypes.Reset(0);
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    katData catalog;
    catalog.Clear();
    int32_t rc = ClientKatMgr(factory).LoadByKey(m_catalog, catalog, 0);
    ZTObjArr clusterTypes;
    // A cluster key of 0 means that the catalogue has no cluster; the types are then not limited
    // by one, here and in the loop below.
    if (rc == 0 && catalog.katcltkeyi != 0)
        rc = ClientKvtMgr(factory).LoadKeysByClt(cltKeyObj(catalog.katcltkeyi), clusterTypes);
    ZTObjArr variants;
    if (rc == 0)
        rc = ClientKavMgr(factory).LoadByKat(m_catalog, variants);
    if (rc != 0)
        return rc;
    ZTKeyArr clusterKeys;
    for (int32_t i = 0; rc == 0 && i < clusterTypes.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const kvtKeyObj *>(clusterTypes.GetAt(i)))
            rc = clusterKeys.Add(key->kvtkeyi);
    ZTObjArr preselectedTypes, fixedTypes;
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
        const kavData *variant = dsv::VariantAt(variants, i);
        // An empty candidate list lets every variant through. With candidates 11 and 12, both of
        // type 3, and a variant 13 of type 5, only type 3 is shown.
        if (!variant || (m_candidates.GetCount() > 0 && !dsv::HasVariant(m_candidates, variant->kavkeyi)))
            continue;
        if (catalog.katcltkeyi != 0 && clusterKeys.Find(variant->kavkvtkeyi) < 0)
            continue;
        // The tree knows types only, so a type counts as preselected or fixed as soon as one of
        // its variants that passed the filters is.
        const int32_t type = variant->kavkvtkeyi;
        rc = dsv::AddType(m_visibleTypes, type);
        if (rc == 0 && dsv::HasVariant(m_preselected, variant->kavkeyi))
            rc = dsv::AddType(preselectedTypes, type);
        if (rc == 0 && dsv::HasVariant(m_fixed, variant->kavkeyi))
            rc = dsv::AddType(fixedTypes, type);
    }
    if (rc == 0)
        rc = m_treeData->Load(ktyKeyObj(catalog.katktykeyi), cltKeyObj(catalog.katcltkeyi), m_visibleTypes,
                              preselectedTypes, fixedTypes);
    UpdateSelectionText();
    return rc;
}

void DlgSelectVariant::OnControlEvent(int32_t widgetId, int32_t event) {
    if (widgetId == view_select_variant::kTree && m_treeData) {
        // A double click starts a wait by setting m_groupPending and notes the group, or -1 if no
        // single group is selected. In the -1 case the next selection event looks for the group
        // again and marks it taken, so that the next UpdateControls selects its types and ends the
        // wait. NormaliseSelection is held back while the wait lasts.
        if (event == kTreeSelection) {
            if (m_groupPending == 1 && m_pendingGroup == -1) {
                m_pendingGroup = m_treeData->GetSingleSelectedGroupNode();
                m_groupTaken = 1;
                // A double click that found no single group waits for none: without this the
                // selection would no longer take the fixed types in.
                if (m_pendingGroup == -1)
                    m_groupPending = m_groupTaken = 0;
            } else if (m_groupPending == 1 && m_groupTaken == 1) {
                // The group is known and taken: its types become the selection and the wait ends,
                // so NormaliseSelection below runs in this same event.
                ZTKeyArr rows;
                m_treeData->GetTypeNodesUnder(m_pendingGroup, rows);
                if (rows.GetCount() > 0)
                    m_tree->SetSelectedNodes(rows);
                m_pendingGroup = -1;
                m_groupPending = m_groupTaken = 0;
            }
            if (m_groupPending == 0)
                NormaliseSelection();
        } else if (event == kTreeDoubleClick) {
            m_groupPending = 1;
            m_pendingGroup = m_treeData->GetSingleSelectedGroupNode();
        }
        UpdateSelectionText();
    } else if (widgetId == view_select_variant::kHeadVariants && m_headGiven) {
        // Only the text changes here. The tree keeps its selection, which counts again once the
        // box is unticked.
        UpdateSelectionText();
    } else if (widgetId == view_select_variant::kSuggestion && m_suggestionOffered) {
        Suggest();
    }
}

void DlgSelectVariant::UpdateControls() {
    if (!m_treeData)
        return;
    // For a group found at the double click, the first pass selects its types and sets
    // m_groupTaken; a second pass or a selection event selects them again and ends the wait. A
    // group without types, or one already taken by a selection event, ends it in this pass.
    if (m_groupPending == 1 && m_pendingGroup != -1) {
        ZTKeyArr rows;
        m_treeData->GetTypeNodesUnder(m_pendingGroup, rows);
        if (rows.GetCount() == 0) {
            m_groupTaken = 1;
        } else {
            m_tree->SetSelectedNodes(rows);
            // Runs after the nodes are set and before UpdateSelectionText asks the tree data for
            // its keys.
            m_treeData->CollectSelection(nullptr);
        }
        UpdateSelectionText();
        if (m_groupTaken == 1) {
            m_pendingGroup = -1;
            m_groupPending = 0;
            m_groupTaken = 0;
        } else {
            m_groupTaken = 1;
        }
    }
}

void DlgSelectVariant::NormaliseSelection() {
    // The fixed types and the types of selected groups join the tree's selection.
    ZTKeyArr rows, selected, joined;
    // The union only adds: with node 4 selected and rows 4 and 9 collected, 4 and 9 end up
    // selected. If it fails, the selection stays as it was.
    m_treeData->CollectSelection(&rows);
    m_tree->GetSelectedNodes(selected);
    if (joined.SetUnion(selected, rows) == 0)
        m_tree->SetSelectedNodes(joined);
}

bool DlgSelectVariant::HeadChecked() const {
    // The text and the result both use this test, so they agree on whether the head variants or
    // the tree count.
    return m_headGiven && m_headVariants && m_headVariants->IsChecked();
}

void DlgSelectVariant::UpdateSelectionText() {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    LBArray2 names;
    int32_t rc = 0;
    // Head variants are shown by their own names, looked up among the catalogue's variants; a tree
    // selection is shown by the names of its types. A head variant that the catalogue does not
    // have adds no name.
    if (HeadChecked()) {
        ZTObjArr variants;
        rc = ClientKavMgr(factory).LoadByKat(m_catalog, variants);
        for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i)
            if (const kavData *variant = dsv::VariantAt(variants, i);
                variant && dsv::HasVariant(m_headList, variant->kavkeyi))
                rc = names.Add(variant->kavbezc, variant->kavkvtkeyi);
    } else if (m_treeData) {
        ZTKeyArr keys;
        rc = m_treeData->GetSelectedKeys(keys);
        ClientKvtMgr types(factory);
        for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
            kvtData row;
            row.Clear();
            rc = types.LoadByKey(kvtKeyObj(keys.GetAt(i)), row);
            if (rc == 0)
                rc = names.Add(row.kvtbezc, row.kvtkeyi);
        }
    }
    ZTWString text;
    // Sorted by name, so the text does not depend on the order of selection. The names Red and
    // Blue give "Blue, Red".
    if (rc == 0)
        rc = names.SortByText(1);
    for (int32_t i = 0; rc == 0 && i < names.GetCount(); ++i) {
        if (i > 0)
            text += u", ";
        text += *names.GetTextAt(i);
    }
    // A half-built list of names would misstate the choice, so an error leaves the text empty.
    if (rc != 0)
        text = ZTWString();
    m_selectionText = text;
    if (m_selection)
        m_selection->SetText(text);
    if (rc != 0)
        IxErrorAlert(rc);
}

void DlgSelectVariant::GetSelectedVariants(ZTObjArr &out) {
    out.Reset(0);
    if (HeadChecked()) {
        if (const int32_t rc = out.CopyFrom(m_headList); rc != 0) {
            out.Reset(0);
            IxErrorAlert(rc);
        }
        return;
    }
    ZTKeyArr types;
    int32_t rc = m_treeData ? m_treeData->GetSelectedKeys(types) : 0;
    ZTObjArr variants;
    // Without a selected type nothing is loaded and the result stays empty. Otherwise a type
    // stands for each of its variants in the catalogue: type 3 with variants 11 and 12 gives both
    // keys.
    if (rc == 0 && types.GetCount() > 0)
        rc = ClientKavMgr(m_app ? m_app->GetDataModelFactory() : nullptr).LoadByKat(m_catalog, variants);
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i)
        if (const kavData *variant = dsv::VariantAt(variants, i); variant && types.Find(variant->kavkvtkeyi) >= 0)
            rc = out.Add(kavKeyObj(variant->kavkeyi));
    // A partial result is dropped, so after an error the caller gets an empty list, just as when
    // nothing is selected.
    if (rc != 0) {
        out.Reset(0);
        IxErrorAlert(rc);
    }
}

ZTWString DlgSelectVariant::GetSelectionText() const {
    return m_selectionText;
}

void DlgSelectVariant::Suggest() {
    if (!m_suggestionOffered || !m_treeData)
        return;
    IxUIDRef front;
    // A suggestion needs a front document with a key and a single product in the context. Where
    // one of these is lacking, the method returns without a message and the selection stays.
    if (!IxDocUtils::GetFrontDocument(front))
        return;
    dokKeyObj document;
    ZTDiscard(ReadDocKeyFromDokSlug(front, document), "without a document key nothing is suggested");
    if (document.dokkeyi == 0)
        return;
    ModContextPtr context;
    if (!context.Get())
        return;
    proKeyObj element;
    context.Get()->GetSingleProduct(element);
    if (element.prokeyi == 0)
        return;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    ZTObjArr suggested, variants;
    int32_t rc = ClientElementMgr(factory).SuggestSplitVariants(document, element, suggested);
    if (rc == 0)
        rc = ClientKavMgr(factory).LoadByKat(m_catalog, variants);
    // A variant must be both suggested and a candidate for its type to count. AddUnique keeps a
    // type single when several of its variants qualify.
    ZTKeyArr types;
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i)
        if (const kavData *variant = dsv::VariantAt(variants, i); variant &&
            dsv::HasVariant(suggested, variant->kavkeyi) && dsv::HasVariant(m_candidates, variant->kavkeyi))
            rc = types.AddUnique(variant->kavkvtkeyi);
    if (rc == 0) {
        // Unticked because the head variants would otherwise stay the answer and hide the
        // suggested types. This is reached only after both loads succeeded, so a failed load
        // leaves box and tree as they were.
        if (m_headGiven && m_headVariants)
            m_headVariants->SetChecked(0);
        rc = m_treeData->SetSelectedKeys(types);
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    UpdateSelectionText();
}

ZTWString DlgSelectVariant::GetClassName() {
    return ZTWString();
}
