/*
 * Connects the index palette's tree, list, buttons and variant popup to the catchword managers,
 * and turns user actions into database calls followed by a redraw. CreateControls has to run
 * before InitControls, which hands the tree and the list their data objects; Refresh then fills
 * both from the front document's keys. Afterwards OnControlEvent is the hub: it reads the selected
 * catchwords, sends one action on its way and recomputes which buttons are enabled. The detail
 * list depends on the tree's selection, so it is loaded after the tree. Result codes travel up as
 * int32_t, 0 meaning success, and the outer handlers show them.
 */
#include "modules/documents/catchwords/PalIndex.h"

#include "app/contracts/IModContext.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/KeyArrMessage.h"
#include "app/core/MessageIds.h"
#include "app/core/ModContextPtr.h"
#include "app/core/PlhMessage.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/cwoData.h"
#include "datamodel/katData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/plhData.h"
#include "managers/proxies/ClientCwoMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientIndexMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/documents/catchwords/DlgEditIndex.h"
#include "modules/documents/catchwords/IndexData2.h"
#include "modules/documents/catchwords/IndexTree.h"

#include <new>

namespace pal_index {

constexpr int32_t kNodeBuckets = 8003;
constexpr int32_t kNodePicture = 20050;
constexpr int32_t kBoxClassId = 3;
constexpr int32_t kAskDelete = 0x6001B;
constexpr int32_t kVariantText = 0xF10003;

struct Button {
    int32_t id, tip, picture, action;
};
// The position in this table is also the index into m_buttons, and the loops in CreateControls and
// InitControls run to a fixed 4. A further row needs the array and both loops widened with it.
constexpr Button kButtonList[] = {
    {view_pal_index::kNew, 0x603A9, 20080, 10075},
    {view_pal_index::kButton, 0x603AA, 20000, 10076},
    {view_pal_index::kAssign, 0x603AB, 22925, 10077},
    {view_pal_index::kDelete, 0x603AC, 20005, 10078},
};

// The element placeholders' letters.
bool ElementLetter(char letter) {
    // The range includes both ends, so 'M' and 'T' pass while 'L' and 'U' do not; lower-case
    // letters are refused as well.
    return letter == 'A' || letter == 'C' || letter == 'E' || letter == 'K' || (letter >= 'M' && letter <= 'T');
}

} // namespace pal_index

namespace pix = pal_index;

// The application object is kept as a reference in m_impl, so it has to outlive the palette.
PalIndex::PalIndex(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId), m_impl(app) {}

// The tree data and the detail list belong to unique_ptr members, which are destroyed after this
// body. Both controls are detached first so that neither keeps a pointer to an object that is
// about to go.
PalIndex::~PalIndex() {
    if (m_tree)
        m_tree->SetController(nullptr);
    if (m_list)
        m_list->SetListData(nullptr);
}

// The result can be null; callers test it, or call DocumentRight, which is false without a
// factory.
DataModelFactory *PalIndex::Factory() const {
    return m_impl.GetDataModelFactory();
}

void PalIndex::CreateControls() {
    m_tree = new (std::nothrow) IxTreeCtrl(this, kTree);
    m_list = new (std::nothrow) IxListBox(this, view_pal_index::kPanel);
    for (int32_t i = 0; i < 4; ++i)
        m_buttons[i] = new (std::nothrow)
            IxImageButton(this, pix::kButtonList[i].id, pix::kButtonList[i].tip, pix::kButtonList[i].action);
    m_label = new (std::nothrow) IxStaticText(this, view_pal_index::kWindowId, pix::kVariantText);
    m_popup = new (std::nothrow) IxPopup(this, view_pal_index::kPopup);
    // The nothrow allocations yield null instead of throwing. All eight pointers are checked
    // before the first one is attached, so a shortage of memory never leaves the palette with only
    // some of its controls attached.
    IxControl *const controls[] = {m_tree,       m_list,  m_buttons[0], m_buttons[1],
                                   m_buttons[2], m_buttons[3], m_label, m_popup};
    for (IxControl *control : controls)
        if (!control) {
            IxErrorAlert(ZTErr::ALLOCERR);
            return;
        }
    for (IxControl *control : controls)
        if (AttachControls({control}) != 0)
            return;
}

void PalIndex::InitControls() {
    for (int32_t i = 0; i < 4; ++i)
        if (m_buttons[i])
            m_buttons[i]->SetValue(pix::kButtonList[i].picture);
    // Each object takes a raw pointer to the one before it: the loader uses the node table, the
    // tree data uses both. A failed allocation leaves everything after it null and surfaces below
    // as ALLOCERR. The members are declared in the same order, so destruction runs backwards and
    // users go before what they use.
    m_nodes.reset(new (std::nothrow) ZTObjHashTable(pix::kNodeBuckets));
    if (m_nodes)
        m_loader.reset(new (std::nothrow) IndexTreeLoader(&m_impl, m_nodes.get()));
    if (m_loader)
        m_treeData.reset(new (std::nothrow) IndexTreeCtrlData(m_nodes.get(), m_loader.get()));
    int32_t rc = m_treeData ? m_treeData->AddNodeIcon(cwoKeyObj::kClassId, pix::kNodePicture) : ZTErr::ALLOCERR;
    // Letter nodes have a class id of their own and therefore need their own registration, though
    // they share the catchwords' picture.
    if (rc == 0)
        rc = m_treeData->AddNodeIcon(LetterKeyObj::kClassId, pix::kNodePicture);
    if (rc == 0 && m_tree) {
        // The buttons, the drag and the detail list work on several catchwords at once.
        m_tree->SetMultiSelect(1);
        m_tree->SetController(m_treeData.get());
    }
    if (rc == 0) {
        m_details.reset(new (std::nothrow) IndexData2(&m_impl));
        rc = m_details ? 0 : ZTErr::ALLOCERR;
    }
    if (rc == 0 && m_list)
        m_list->SetListData(m_details.get());
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalIndex::GetSizeLimits() {
    m_minWidth = 207;
    m_minHeight = 112;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

void PalIndex::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    ZTKeyArr buttons;
    for (const pix::Button &button : pix::kButtonList)
        if (buttons.Add(button.id) != 0)
            return;
    int32_t barBottom = 0;
    if (const int32_t rc = IxPalleteUtils::CreatePaletteMenu(this, buttons, config, width, barBottom); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    int32_t x = 0, y = 0, oldWidth = 0, oldHeight = 0;
    if (m_tree) {
        m_tree->GetPosition(x, y);
        // The tree ends at half the width and the list starts 5 further on. With a width of 400
        // and the tree at x = 10, the tree is 190 wide and ends at 200; the list runs from 205 for
        // 195 and ends at 400.
        m_tree->SetSize(width / 2 - x, height - y);
    }
    if (m_list) {
        m_list->GetPosition(x, y);
        m_list->MoveTo(width / 2 + 5, y);
        m_list->SetSize(width / 2 - 5, height - y);
    }
    if (m_popup) {
        m_popup->GetPosition(x, y);
        m_popup->GetSize(oldWidth, oldHeight);
        // Only the width follows the palette; the height is written back unchanged. At x = 100 in
        // a width of 400 the popup becomes 285 wide and stops 15 short of the right edge.
        m_popup->SetSize(width - x - 15, oldHeight);
    }
}

void PalIndex::OnShow() {
    if (const int32_t rc = Refresh(1))
        IxErrorAlert(rc);
}

// A hidden palette does nothing unless forced. When forced while hidden, it still loads the tree
// and the details but leaves the popup and the buttons alone. The first error skips the steps that
// follow it.
int32_t PalIndex::Refresh(int32_t force) {
    const bool shown = IsShown() != 0;
    if (!shown && !force)
        return 0;
    // Without a front document both keys stay as constructed, and the tree and the list are still
    // loaded with them, so nothing of the previous document is kept.
    ktyKeyObj type;
    kvtKeyObj variantType;
    if (const Document *document = GetFrontDocDbContext(Factory())) {
        type = document->GetKtyKey();
        variantType = document->GetKvtKey();
    }
    int32_t rc = shown ? FillVariantPopup(type, variantType) : 0;
    if (rc == 0 && m_treeData)
        rc = m_treeData->SetContext(type, variantType, 1);
    if (rc == 0 && m_details) {
        LanguageContext language;
        if (ModContextPtr context; context)
            context->GetLanguage(language);
        ZTKeyArr keys;
        // The selection is read only after the tree has been rebuilt, so the list matches what the
        // tree now has selected.
        if (m_treeData)
            ZTDiscard(m_treeData->GetSelectedKeys(keys), "an empty selection lists nothing");
        rc = m_details->Load(type.ktykeyi, language.m_contentLanguage.lankeyi, keys);
    }
    if (rc == 0 && shown)
        UpdateControls();
    return rc;
}

// Keeps m_variantList and the popup's items in the same order. OnControlEvent relies on this when
// it uses the popup's index to look up a key in the list.
int32_t PalIndex::FillVariantPopup(const ktyKeyObj &type, const kvtKeyObj &variantType) {
    m_variantList.Clear();
    ZTObjArr rows;
    int32_t rc = 0;
    if (type.ktykeyi != 0)
        if (DataModelFactory *factory = Factory())
            rc = ClientKvtMgr(factory).LoadByKty(type, rows);
    int32_t selected = 0;
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const kvtData *>(rows.GetAt(i));
        // The count before Add is the index the row is about to get: with two entries present, a
        // matching third row sets selected to 2. Without a match the first entry stays chosen.
        if (row->kvtkeyi == variantType.kvtkeyi)
            selected = m_variantList.GetCount();
        rc = m_variantList.Add(row->kvtbezc, row->kvtkeyi);
    }
    // Runs after a failed load too, so the popup shows the entries gathered so far and not those
    // of an earlier catalogue type.
    if (m_popup)
        m_popup->SetItems(m_variantList, selected);
    return rc;
}

int32_t PalIndex::GetVariantPopupIndex() const {
    return m_popup ? m_popup->GetSelectedIndex() : -1;
}

ZTKeyArr PalIndex::SelectedNumbers() const {
    ZTKeyArr numbers;
    ZTObjArr keys;
    if (m_treeData && m_treeData->GetSelectedCatchwords(keys))
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (numbers.AddUnique(static_cast<const cwoKeyObj *>(keys.GetAt(i))->cwokeyi) != 0)
                break;
    return numbers;
}

// Starts from the products in the module context and keeps those whose key is a proKeyObj, for
// which an element is found, and which are not of kind two. Without a context or a factory the
// result is empty, which also switches off the assign button.
ZTKeyArr PalIndex::CurrentElements() const {
    ZTKeyArr elements;
    ModContextPtr context;
    DataModelFactory *factory = Factory();
    if (!context || !factory)
        return elements;
    ZTObjArr products;
    context->GetProducts(products);
    for (int32_t i = 0; i < products.GetCount(); ++i) {
        const auto *key = dynamic_cast<const proKeyObj *>(products.GetAt(i));
        const Element *element = key ? ClientElementMgr(factory).FindElement(*key, 0) : nullptr;
        if (element && !element->IsKindTwo() && elements.AddUnique(key->prokeyi) != 0)
            break;
    }
    return elements;
}

// Null document and null factory both give false. Callers build on that: after a true result they
// use the document and the factory without testing them again.
bool PalIndex::DocumentRight(const Document *document) const {
    DataModelFactory *factory = Factory();
    return document && factory && DocumentRightsMgr(factory).MayChangeDocuments(document->GetDokKey(), nullptr) != 0;
}

bool PalIndex::AssignRight(const Document *document) const {
    if (!DocumentRight(document))
        return false;
    int32_t granted = 0;
    // The call answers twice, by its return value and through granted; both have to be nonzero.
    return DocumentRightsMgr(Factory()).MayEditIndexElements(document->GetDokKey(), &granted) != 0 && granted != 0;
}

// Works in two stages: the number of selected catchwords decides what makes sense, then the rights
// can only take permissions away. Letters are not counted, so a selection of one letter gives n =
// 0: create stays possible, while edit, assign and remove do not.
PalIndex::Allowed PalIndex::ComputeAllowed() {
    Allowed allowed;
    ZTObjArr selected;
    if (m_treeData)
        ZTDiscard(m_treeData->GetSelectedCatchwords(selected), "an empty selection lists nothing");
    const int32_t n = selected.GetCount();
    DataModelFactory *factory = Factory();
    allowed.create = n < 2;
    allowed.edit = n == 1;
    allowed.remove = n > 0;
    // One catchword with children blocks deletion of the whole selection: of three selected, a
    // single nonzero count is enough. The database is asked, not the tree, since children may not
    // have been loaded yet. A count above 0 implies that m_treeData exists, so the loop can use
    // it.
    for (int32_t i = 0; allowed.remove && factory && i < n; ++i)
        if (ClientCwoMgr(factory).CountByParent(m_treeData->GetCatalogTypeKey(),
                                                *static_cast<const cwoKeyObj *>(selected.GetAt(i))) != 0)
            allowed.remove = false;
    allowed.assign = n > 0 && CurrentElements().GetCount() > 0;
    const Document *document = GetFrontDocDbContext(factory);
    const bool documentRight = DocumentRight(document);
    // Without a factory no right can be checked, so the permissions computed above are dropped
    // together.
    if (!factory)
        return Allowed{};
    DocumentRightsMgr rights(factory);
    allowed.assign = allowed.assign && AssignRight(document);
    // Creating depends on the index right alone; the other three also require the right to change
    // the front document.
    allowed.create = allowed.create && rights.MayEditIndex() != 0;
    allowed.edit = allowed.edit && documentRight && rights.MayEditIndex2() != 0;
    allowed.remove = allowed.remove && documentRight && rights.MayEditIndex3() != 0;
    return allowed;
}

void PalIndex::UpdateControls() {
    const Allowed allowed = ComputeAllowed();
    const bool front = GetFrontDocDbContext(Factory()) != nullptr;
    EnableControl(view_pal_index::kNew, allowed.create && front ? 1 : 0);
    EnableControl(view_pal_index::kButton, allowed.edit && front ? 1 : 0);
    EnableControl(view_pal_index::kAssign, allowed.assign && front ? 1 : 0);
    EnableControl(view_pal_index::kDelete, allowed.remove && front ? 1 : 0);
    // The popup depends only on having entries, not on a front document or a right.
    EnableControl(view_pal_index::kPopup, m_variantList.GetCount() > 0 ? 1 : 0);
}

int32_t PalIndex::ReloadDetails() {
    ZTKeyArr keys;
    if (!m_details || !m_treeData)
        return 0;
    ZTDiscard(m_treeData->GetSelectedKeys(keys), "an empty selection lists nothing");
    return m_details->Reload(keys);
}

void PalIndex::OnControlEvent(int32_t widgetId, int32_t event) {
    int32_t rc = 0;
    ZTObjArr selected;
    if (m_treeData)
        ZTDiscard(m_treeData->GetSelectedCatchwords(selected), "an empty selection lists nothing");
    // The selection is passed to the module context even when it is empty, so deselecting
    // everything clears the catchwords there as well.
    if (widgetId == kTree && event == kSelectionChanged) {
        if (ModContextPtr context; context)
            context->SetCatchwords(selected);
        rc = ReloadDetails();
    } else if (widgetId == kTree && event == kDoubleClick) {
        const Document *document = GetFrontDocDbContext(Factory());
        // A double click has no button that UpdateControls could disable, so the rights are tested
        // here. With several catchwords selected, the first one is edited.
        if (document && DocumentRight(document) && DocumentRightsMgr(Factory()).MayEditIndex2() != 0 &&
            selected.GetCount() > 0)
            rc = EditCatchword(*static_cast<const cwoKeyObj *>(selected.GetAt(0)));
    } else if (widgetId == view_pal_index::kNew) {
        rc = CreateCatchword();
    } else if (widgetId == view_pal_index::kButton) {
        if (selected.GetCount() > 0)
            rc = EditCatchword(*static_cast<const cwoKeyObj *>(selected.GetAt(0)));
    } else if (widgetId == view_pal_index::kAssign) {
        if (selected.GetCount() > 0)
            rc = AssignToElements(SelectedNumbers());
    } else if (widgetId == view_pal_index::kDelete) {
        if (selected.GetCount() > 0)
            rc = DeleteCatchwords(selected);
    } else if (widgetId == view_pal_index::kPopup && m_popup && m_treeData) {
        const int32_t index = m_popup->GetSelectedIndex();
        // An index of -1 or one past the list becomes key 0 instead of reaching GetKeyAt.
        kvtKeyObj variantType(index >= 0 && index < m_variantList.GetCount() ? m_variantList.GetKeyAt(index) : 0);
        // The catalogue type is the tree's current one, and force is 0, so choosing the entry
        // already shown does not rebuild the tree.
        rc = m_treeData->SetContext(m_treeData->GetCatalogTypeKey(), variantType, 0);
        if (rc == 0)
            rc = ReloadDetails();
    }
    if (rc != 0)
        IxErrorAlert(rc);
    // Runs after failures too, since an action may have changed the selection or the data before
    // it stopped.
    UpdateControls();
}

int32_t PalIndex::CreateCatchword() {
    DataModelFactory *factory = Factory();
    const Document *document = GetFrontDocDbContext(factory);
    if (!document || !factory)
        return 0;
    const ktyKeyObj type = document->GetKtyKey();
    ZTObjArr variantTypes;
    int32_t rc = ClientKvtMgr(factory).LoadKeysByKty(type, variantTypes);
    // The parent is the selected catchword or the one above a selected letter. With neither, the
    // key is reset and the new catchword goes to the top level.
    cwoKeyObj parent;
    if (!m_treeData || !m_treeData->GetTargetCatchword(parent))
        parent = cwoKeyObj();
    ZTObjArr rows;
    // Builds one row per variant type, all with the same parent number: a catalogue type with
    // three variant types gives three rows that differ only in cwokvtkeyi.
    for (int32_t i = 0; rc == 0 && i < variantTypes.GetCount(); ++i) {
        cwoData row;
        row.cwoktykeyi = type.ktykeyi;
        row.cwokvtkeyi = static_cast<const kvtKeyObj *>(variantTypes.GetAt(i))->kvtkeyi;
        row.cwocwokeyi = parent.cwokeyi;
        rc = rows.Add(row);
    }
    // Each pass opens a new dialog on copies of the rows. Cancelling, an error and a successful
    // insert leave the loop; only a duplicate name goes round again.
    while (rc == 0) {
        DlgEditIndex dialog(&m_impl);
        dialog.titleTextId = DlgEditIndex::kTextCreate;
        if ((rc = dialog.rows.AddCopies(rows)) != 0)
            break;
        if ((rc = dialog.DoModal()) != 0 || dialog.GetResult() != dialog.GetOkButtonId())
            break;
        ZTObjArr keys;
        rc = ClientCwoMgr(factory).InsertForVariants(dialog.rows, keys);
        if (rc != kErrDuplicate)
            break;
        // The typed names go; the user starts again.
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            static_cast<cwoData *>(rows.GetAt(i))->cwobezc = ZTWString();
        IxErrorAlert(kTextInUse);
        // The duplicate has just been reported. Resetting the code keeps the loop running and
        // stops OnControlEvent from showing it a second time.
        rc = 0;
    }
    // Cancelling arrives here with rc 0 as well, so the tree is rebuilt in that case too.
    if (rc == 0 && m_treeData) {
        rc = m_treeData->Rebuild(0, 1);
        if (rc == 0)
            rc = ReloadDetails();
    }
    return rc;
}

int32_t PalIndex::EditCatchword(const cwoKeyObj &key) {
    DataModelFactory *factory = Factory();
    const Document *document = GetFrontDocDbContext(factory);
    if (!document || !factory)
        return 0;
    ZTObjArr variantTypes;
    int32_t rc = ClientKvtMgr(factory).LoadKeysByKty(document->GetKtyKey(), variantTypes);
    ZTObjArr loaded;
    for (int32_t i = 0; rc == 0 && i < variantTypes.GetCount(); ++i) {
        const int32_t variantType = static_cast<const kvtKeyObj *>(variantTypes.GetAt(i))->kvtkeyi;
        cwoData row;
        rc = ClientCwoMgr(factory).LoadByKey(cwoKeyObj(key.cwokeyi, variantType), row);
        // A variant type without this catchword still gets a row, so that the dialog covers every
        // variant type and positions keep matching. The row carries no catchword number, by which
        // the update loop recognises it.
        if (rc == VESKNGERR_CWO_NOT_IN_DB) {
            row = cwoData();
            row.cwokvtkeyi = variantType;
            rc = 0;
        }
        if (rc == 0)
            rc = loaded.Add(row);
    }
    bool confirmed = false;
    while (rc == 0) {
        DlgEditIndex dialog(&m_impl);
        dialog.titleTextId = DlgEditIndex::kTextEdit;
        if ((rc = dialog.rows.AddCopies(loaded)) != 0)
            break;
        if ((rc = dialog.DoModal()) != 0 || dialog.GetResult() != dialog.GetOkButtonId())
            break;
        confirmed = true;
        // Rows are paired by position, so the dialog has to hand them back in the order it
        // received them.
        for (int32_t i = 0; rc == 0 && i < dialog.rows.GetCount() && i < loaded.GetCount(); ++i) {
            auto &before = *static_cast<cwoData *>(loaded.GetAt(i));
            const auto &after = *static_cast<const cwoData *>(dialog.rows.GetAt(i));
            // A variant type without a row of the catchword has nothing to update.
            if (before.cwobezc.Compare(after.cwobezc) == 0 || before.cwokeyi == 0)
                continue;
            // Starting from the loaded row and replacing only the name carries the other columns
            // over unchanged.
            cwoData write(before);
            write.cwobezc = after.cwobezc;
            rc = ClientCwoMgr(factory).Update(0, write);
            // Recorded only after a successful update. If the first of three changed rows is
            // written and the second is a duplicate, the next dialog shows the first with its new
            // name, and the comparison above then skips it.
            if (rc == 0)
                before.cwobezc = after.cwobezc;
        }
        if (rc != kErrDuplicate)
            break;
        IxErrorAlert(kTextInUse);
        rc = 0;
    }
    // Once OK has been pressed, some rows may be written even if a later one failed or the retry
    // was cancelled. The tree is rebuilt only without an error, but the list is reloaded either
    // way.
    if (confirmed && m_treeData) {
        if (rc == 0)
            rc = m_treeData->Rebuild(0, 1);
        if (m_details) {
            ZTKeyArr keys;
            ZTDiscard(m_treeData->GetSelectedKeys(keys), "an empty selection lists nothing");
            // Reload sits in the initialiser and so runs regardless; its result counts only when
            // there is no earlier error to preserve.
            if (const int32_t redraw = m_details->Reload(keys); rc == 0)
                rc = redraw;
        }
    }
    return rc;
}

// Shared by the assign button and the drop. Without a factory it does nothing and returns 0.
int32_t PalIndex::AssignCatchwords(const ZTKeyArr &catchwords, int32_t project, const ZTKeyArr &elements) {
    DataModelFactory *factory = Factory();
    return factory ? ClientIndexMgr(factory).AssignCatchwords(catchwords, katKeyObj(project), elements) : 0;
}

int32_t PalIndex::AssignToElements(const ZTKeyArr &catchwords) {
    const Document *document = GetFrontDocDbContext(Factory());
    if (!document)
        return 0;
    const ZTKeyArr elements = CurrentElements();
    // The message goes out only after a successful assignment, so receivers are not told of a
    // change that did not happen.
    if (const int32_t rc = AssignCatchwords(catchwords, document->GetKatKeyValue(), elements))
        return rc;
    return IxMsgUtils::PostMessage(MessageIds::kIndexAssignmentsChanged, 1, ZTWString());
}

int32_t PalIndex::DeleteCatchwords(const ZTObjArr &keys) {
    DataModelFactory *factory = Factory();
    if (keys.GetCount() == 0 || !factory)
        return 0;
    // Any answer other than Yes returns 0 before the database is touched.
    if (IxModalAlert(GetTextById(pix::kAskDelete), IxAlertYes | IxAlertNo, 1, IxAlertYes) != IxAlertYes)
        return 0;
    ZTKeyArr numbers;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const int32_t rc = numbers.AddUnique(static_cast<const cwoKeyObj *>(keys.GetAt(i))->cwokeyi); rc != 0)
            return ZTErr::ALLOCERR;
    // Order matters from here on: the rows go first, the rebuilt tree then drops them, and the
    // list reads the selection that remains. The message comes last, when the palette itself is up
    // to date.
    int32_t rc = ClientIndexMgr(factory).DeleteCatchwords(numbers);
    if (rc == 0 && m_treeData)
        rc = m_treeData->Rebuild(0, 1);
    if (rc == 0)
        rc = ReloadDetails();
    if (rc == 0)
        rc = IxMsgUtils::PostMessage(MessageIds::kIndexAssignmentsChanged, 1, ZTWString());
    return rc;
}

void PalIndex::SelectCatchwords(const ZTObjArr &keys) {
    if (!m_treeData)
        return;
    ZTObjArr current;
    ZTDiscard(m_treeData->GetSelectedCatchwords(current), "an empty selection lists nothing");
    // Compares the selections as sets: {5, 7} and {7, 5} count as the same. Equal counts and a
    // one-way search are enough as long as no key occurs twice.
    bool same = current.GetCount() == keys.GetCount();
    for (int32_t i = 0; same && i < keys.GetCount(); ++i) {
        bool found = false;
        for (int32_t j = 0; !found && j < current.GetCount(); ++j)
            found = static_cast<const ZTDataSet2 *>(current.GetAt(j))->CompareKeys(
                        *static_cast<const ZTDataSet2 *>(keys.GetAt(i))) == 0;
        same = found;
    }
    if (!same)
        ZTDiscard(m_treeData->SelectKeys(keys), "keys the tree does not show stay unselected");
}

// Returns 1 only when the selected numbers were written. An empty selection, a selection of
// letters alone and a failed write all give 0, without an alert.
int32_t PalIndex::GetDragData(int32_t source, IxStorageWriter &data) {
    if (source != kTree)
        return 0;
    const ZTKeyArr numbers = SelectedNumbers();
    if (numbers.GetCount() == 0)
        return 0;
    KeyArrMessage message(kCatchwordPayload, numbers, 0);
    return data.Write(message) == 0 ? 1 : 0;
}

int32_t PalIndex::AcceptsPayload(IxStorageReader &data) const {
    if (!GetFrontDocDbContext(Factory()))
        return 0;
    const int32_t type = data.GetType();
    // This type is accepted without reading its content; a placeholder has to be read, because its
    // letter decides.
    if (type == kAnyPayload)
        return 1;
    if (type != kPlaceholderPayload)
        return 0;
    PlhMessage message(kPlaceholderPayload);
    if (data.Read(message) != 0)
        return 0;
    // The low byte of the field code is the letter: 0x0141 gives 0x41, 'A', and is accepted, while
    // 0x0142 gives 'B' and is refused.
    return pix::ElementLetter(static_cast<char>(GetPlhFieldCode(static_cast<uint64_t>(message.m_code)) & 0xFF)) ? 1
                                                                                                               : 0;
}

// Judges the payload alone; whether there is a catchword under the pointer is decided in DragOver.
int32_t PalIndex::CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) {
    (void)target;
    return AcceptsPayload(data);
}

// Returns 0 for empty space and for letter nodes. The item is written only on a hit, so a caller's
// starting value survives a miss.
int32_t PalIndex::CatchwordAt(const ZTRealPoint &point, int32_t *item) const {
    if (!m_tree || !m_treeData)
        return 0;
    // The point is the palette's; the tree answers for its own.
    int32_t left = 0, top = 0;
    m_tree->GetPosition(left, top);
    // With the tree at (10, 30), the palette point (50, 100) becomes (40, 70) in the tree.
    const int32_t node = m_tree->GetNodeAtPoint(point.x - left, point.y - top);
    cwoKeyObj key;
    if (node < 0 || !m_treeData->GetCatchwordAt(node, key))
        return 0;
    if (item)
        *item = node;
    return key.cwokeyi;
}

int32_t PalIndex::DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) {
    int32_t item = -1;
    if (!AcceptsPayload(data) || CatchwordAt(point, &item) == 0 || !AssignRight(GetFrontDocDbContext(Factory())))
        return 0;
    // A nonzero catchword above proves that m_tree exists. The node is remembered in m_dropItem so
    // that DragLeave or Drop can remove the mark.
    m_tree->SetDropNode(item);
    m_dropItem = item;
    cursor = pix::kBoxClassId;
    return 1;
}

void PalIndex::DragLeave(IxStorageReader &data) {
    (void)data;
    if (m_dropItem >= 0 && m_tree)
        m_tree->SetDropNode(-1);
    m_dropItem = -1;
}

void PalIndex::Drop(const ZTRealPoint &point, IxStorageReader &data) {
    // The mark is cleared before anything can return, so no outcome of the drop leaves a node
    // highlighted.
    if (m_dropItem >= 0 && m_tree)
        m_tree->SetDropNode(-1);
    m_dropItem = -1;
    // Narrower than DragOver: a payload of kAnyPayload may hover over a catchword, but only
    // placeholders are assigned.
    if (data.GetType() != kPlaceholderPayload || !AcceptsPayload(data))
        return;
    PlhMessage message(kPlaceholderPayload);
    int32_t rc = data.Read(message);
    ZTKeyArr elements, catchwords;
    if (rc == 0)
        rc = elements.Add(message.m_value1);
    // The target is looked up again from the drop point and not taken from the node last marked.
    const int32_t catchword = CatchwordAt(point, nullptr);
    const Document *document = GetFrontDocDbContext(Factory());
    // A drop beside the catchwords ends quietly, whereas a read error passes this test and reaches
    // the alert at the end. Past this point rc 0 also means that document is set.
    if (rc == 0 && (catchword == 0 || !document))
        return;
    if (rc == 0)
        rc = catchwords.Add(catchword);
    if (rc == 0)
        rc = AssignCatchwords(catchwords, document->GetKatKeyValue(), elements);
    if (rc != 0)
        IxErrorAlert(rc);
}
