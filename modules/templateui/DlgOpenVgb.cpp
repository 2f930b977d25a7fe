/*
 * Lets the user pick a catalogue type, cluster or folder in a tree and a document template in the
 * list beside it, and leaves the chosen action and its keys in m_job for the caller. The tree
 * selection drives LoadList, which fills the list and notes the catalogue type in m_job. After
 * each control event UpdateControls copies the list selection into m_selected and enables the
 * buttons from rights, locks and open documents; the handlers then work on that copy. Open, new
 * and duplicate end the dialog with an action set, while hierarchy, activation and delete work in
 * place and reload the list.
 */
#include "modules/templateui/DlgOpenVgb.h"
#include "modules/templateui/DlgEditDocTemplateTree.h"

#include "app/contracts/IModVgb.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/ModContextPtr.h"
#include "app/ui/AttachControls.h"
#include "app/ui/DlgEditText.h"
#include "app/ui/DlgSelectPopup.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/io/config/ZTWConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/cltData.h"
#include "datamodel/hirData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/utils/IxFileUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/templates/DocTemplateTreeCtrlData.h"
#include "modules/templates/DocTemplateTreeLoader.h"
#include "modules/templateui/DlgNewDocTemplate.h"
#include "modules/templateui/OpenVgbListBoxData.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace dlg_open_vgb {

constexpr int32_t kShowInactiveText = 0x6B0002, kNewText = 0x6B0005, kDuplicateText = 0x6B0006, kImportText = 0x6B0007,
                  kLockText = 0x6B0008, kDeleteText = 0x6B0009, kHierarchyText = 0x6B000A, kTreeTitleText = 0x6B0003,
                  kRecoverText = 0x6B000B, kCountSingular = 0x602B3, kCountPlural = 0x602B4, kActivateText = 0x60690,
                  kDeactivateText = 0x60691;
constexpr int32_t kReleaseOwnHold = 0x602F5, kHeldByOther = 0x6036B, kAskDelete = 0x602F6, kNoneEntry = 0x60006,
                  kNoGeneralTemplate = 0x606C8, kGeneralTemplateName = 0x500D1, kCopyOf = 0x6000F,
                  kTemplateNameTitle = 0x602C4, kGlobalEntry = 0x6000D, kSelectCluster = 0x606C4;
constexpr int32_t kDoubleClick = 5, kNodeBuckets = 101;
// Node classes of the tree and their icons.
constexpr int32_t kNodeIcons[][2] = {{3183, 20025}, {3065, 20935}, {3140, 20050}};

ZTWString Text(int32_t id) {
    return GetTextById(id);
}

} // namespace dlg_open_vgb

namespace dov = dlg_open_vgb;

DlgOpenVgb::DlgOpenVgb(DataModelFactory *factory, IModVgb *templates)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 1), m_factory(factory), m_templates(templates) {}

DlgOpenVgb::~DlgOpenVgb() {
    // The controls may outlive the models on the host's side.
    if (m_list)
        m_list->SetListData(nullptr);
    if (m_tree)
        m_tree->SetController(nullptr);
    // The list and tree models go after the controls have let go of them. The tree model was built
    // on the loader and the node table, and the loader on the node table, so they are deleted in
    // the reverse order of their creation.
    delete m_listData;
    delete m_treeData;
    delete m_loader;
    delete m_nodes;
}

ZTWString DlgOpenVgb::GetClassName() {
    return ZTWString(u"DlgOpenVgb");
}

void DlgOpenVgb::CreateControls() {
    auto *newButton = new (std::nothrow) IxButton(this, view_open_vgb::kNew, dov::kNewText);
    auto *duplicate = new (std::nothrow) IxButton(this, view_open_vgb::kDuplicate, dov::kDuplicateText);
    auto *import = new (std::nothrow) IxButton(this, view_open_vgb::kImport, dov::kImportText);
    m_toggle = new (std::nothrow) IxButton(this, view_open_vgb::kLock, dov::kLockText);
    auto *remove = new (std::nothrow) IxButton(this, view_open_vgb::kDelete, dov::kDeleteText);
    auto *hierarchy = new (std::nothrow) IxButton(this, view_open_vgb::kHierarchy, dov::kHierarchyText);
    auto *recover = new (std::nothrow) IxButton(this, view_open_vgb::kRecover, dov::kRecoverText);
    auto *title = new (std::nothrow) IxStaticText(this, view_open_vgb::kTemplateStructure, dov::kTreeTitleText);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    m_list = new (std::nothrow) IxListBox(this, view_open_vgb::kPanel);
    m_showInactive = new (std::nothrow) IxCheckBox(this, view_open_vgb::kShowInactiveTemplates, dov::kShowInactiveText);
    m_tree = new (std::nothrow) IxTreeCtrl(this, kTree);
    const bool made = newButton && duplicate && import && m_toggle && remove && hierarchy && recover && title && ok &&
                      cancel && m_list && m_showInactive && m_tree;
    int32_t rc = made ? 0 : ZTErr::ALLOCERR;
    if (rc == 0) {
        m_list->SetDisplayParams(dov::kCountSingular, dov::kCountPlural);
        rc = AttachControls({newButton, duplicate, import, m_toggle, remove, hierarchy, recover, title, ok, cancel,
                             m_list, m_showInactive, m_tree});
    }
    // The cleared pointers make InitControls return early, so no models are created, and without
    // models LoadList, UpdateControls and OnNew do nothing either.
    if (rc != 0) {
        m_list = nullptr;
        m_tree = nullptr;
        m_toggle = nullptr;
        m_showInactive = nullptr;
        IxErrorAlert(rc);
        EndDialog();
    }
}

void DlgOpenVgb::InitControls() {
    if (!m_list || !m_tree)
        return;
    m_listData = new (std::nothrow) OpenVgbListBoxData(m_factory);
    int32_t rc = m_listData ? m_listData->DefineColumns() : ZTErr::ALLOCERR;
    if (rc == 0)
        m_list->SetListData(m_listData);
    lanKeyObj language;
    if (ModContextPtr context; context) {
        LanguageContext current;
        context->GetLanguage(current);
        language = current.m_contentLanguage;
    }
    // Each allocation depends on the one before, so a null tree model stands for a failure of any
    // of the three, and a tree model that exists guarantees a loader and a node table.
    m_nodes = new (std::nothrow) ZTObjHashTable(dov::kNodeBuckets);
    m_loader = m_nodes ? new (std::nothrow) DocTemplateTreeLoader(m_factory, m_nodes) : nullptr;
    m_treeData = m_loader ? new (std::nothrow) DocTemplateTreeCtrlData(m_factory, m_nodes, m_loader) : nullptr;
    if (rc == 0 && !m_treeData)
        rc = ZTErr::ALLOCERR;
    if (m_treeData) {
        // The language has to be in the loader before Rebuild reads the tree. Without a module
        // context it stays a default key.
        m_loader->SetLanguage(language);
        for (const auto &icon : dov::kNodeIcons)
            if (rc == 0)
                rc = m_treeData->AddNodeIcon(icon[0], icon[1]);
        m_tree->SetController(m_treeData);
        ZTDiscard(m_treeData->Rebuild(0, 0), "the tree shows what was read");
        // The caller's catalogue type is a wish: it is selected and then read back. If the tree
        // does not report exactly one selected type, the key in m_job becomes 0, which OnImport
        // and OnDuplicate take as nothing to work on.
        if (m_job._nKtyKey != 0) {
            ZTDiscard(m_treeData->SelectCatalogType(ktyKeyObj(m_job._nKtyKey), -1), "nothing selected is no error");
            ktyKeyObj type;
            int32_t cluster = -1;
            hirKeyObj folder;
            m_job._nKtyKey = m_treeData->GetSelection(type, cluster, folder) == 1 ? type.ktykeyi : 0;
        }
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
    }
}

void DlgOpenVgb::GetSizeLimits() {
    m_minWidth = 650;
    m_minHeight = 330;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

// Keeps the button column at the right edge and gives the tree and the list the remaining space.
// The buttons keep their size and, apart from OK and Cancel, their vertical position. At a width
// of 800 a button 100 wide moves to 800 - 15 - 100 = 685.
void DlgOpenVgb::OnResize(int32_t width, int32_t height) {
    constexpr int32_t kMargin = 15, kListGap = 25, kButtonGap = 10;
    IxControlManager &controls = GetControlManager();
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t column = 0;
    for (int32_t id : {view_open_vgb::kNew, view_open_vgb::kDuplicate, view_open_vgb::kImport, view_open_vgb::kLock,
                       view_open_vgb::kDelete, view_open_vgb::kHierarchy, view_open_vgb::kRecover}) {
        if (IxControl *button = controls.FindControl(id)) {
            button->GetFrame(left, top, right, bottom);
            button->MoveTo(width - kMargin - (right - left), top);
            // The width of this button stands for the whole column when the list is sized below,
            // so the loop has to run first. With a column of 100, a width of 800 and a list
            // starting at 250, the list gets 800 - 15 - 100 - 25 - 250 = 410.
            if (id == view_open_vgb::kRecover)
                column = right - left;
        }
    }
    if (m_tree) {
        m_tree->GetFrame(left, top, right, bottom);
        m_tree->SetSize(right - left, height - kMargin - top);
    }
    if (m_list) {
        m_list->GetFrame(left, top, right, bottom);
        m_list->SetSize(width - kMargin - column - kListGap - left, height - kMargin - top);
    }
    // OK sits at the bottom margin and Cancel is stacked above it. At a height of 600 with buttons
    // 25 high, OK starts at 560 and Cancel at 560 - 10 - 25 = 525. Without an OK button Cancel is
    // placed relative to the margin itself.
    int32_t okTop = height - kMargin;
    if (IxControl *ok = controls.FindControl(GetOkButtonId())) {
        ok->GetFrame(left, top, right, bottom);
        okTop = height - kMargin - (bottom - top);
        ok->MoveTo(width - kMargin - (right - left), okTop);
    }
    if (IxControl *cancel = controls.FindControl(GetCancelButtonId())) {
        cancel->GetFrame(left, top, right, bottom);
        cancel->MoveTo(width - kMargin - (right - left), okTop - kButtonGap - (bottom - top));
    }
}

// Fills the list from the tree's current selection and the inactive box. A selection without a
// catalogue type leaves both the list and the type in m_job as they were. Handlers pass force as 1
// after stored data may have changed, and 0 when just the selection or the box changed.
int32_t DlgOpenVgb::LoadList(int32_t force) {
    if (!m_treeData || !m_listData)
        return 0;
    ktyKeyObj type;
    int32_t cluster = -1;
    hirKeyObj folder;
    ZTDiscard(m_treeData->GetSelection(type, cluster, folder), "the user's only catalogue type stands in");
    if (type.ktykeyi == 0)
        return 0;
    // OnImport and OnDuplicate take the catalogue type from here rather than asking the tree
    // again.
    m_job._nKtyKey = type.ktykeyi;
    return m_listData->Load(type, cluster, folder, m_showInactive && m_showInactive->IsChecked() ? 1 : 0, force);
}

void DlgOpenVgb::LoadSettings(ZTWConfig &config) {
    int32_t catalogType = 0, docTemplate = 0, showInactive = 0;
    ZTDiscard(config.GetLong("KtyKey", catalogType, 0), "a missing key keeps the default");
    ZTDiscard(config.GetLong("VgbKey", docTemplate, 0), "as above");
    ZTDiscard(config.GetBool("ShowLocked", showInactive, 0), "as above");
    // The box must be set before LoadList runs, since LoadList reads it to decide whether inactive
    // templates are listed.
    if (m_showInactive)
        m_showInactive->SetChecked(showInactive ? 1 : 0);
    if (!m_treeData)
        return;
    ZTObjArr path;
    // The stored template leads to its place in the tree. An empty path, as for a template that is
    // not found there, falls back to the stored catalogue type alone.
    int32_t rc = m_treeData->FindTemplatePath(vgbKeyObj(docTemplate), path);
    if (rc == 0) {
        if (path.GetCount() == 0)
            ZTDiscard(m_treeData->SelectCatalogType(ktyKeyObj(catalogType), -1), "nothing selected is no error");
        else
            ZTDiscard(m_treeData->SelectPath(path, nullptr), "a path no longer shown selects nothing");
        rc = LoadList(1);
    }
    // The list row can be selected only after LoadList has filled the list for the restored tree
    // selection.
    if (rc == 0 && docTemplate != 0) {
        ZTObjArr keys;
        if (keys.Add(vgbKeyObj(docTemplate)) == 0)
            ZTDiscard(m_listData->SelectKeys(keys), "a template no longer listed stays unselected");
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

void DlgOpenVgb::SaveSettings(ZTWConfig &config) {
    ktyKeyObj type;
    int32_t cluster = -1;
    hirKeyObj folder;
    if (m_treeData)
        ZTDiscard(m_treeData->GetSelection(type, cluster, folder), "none selected stores 0");
    ZTDiscard(config.SetLong(ZTWString(u"KtyKey"), type.ktykeyi), "settings are kept as far as they go");
    ZTDiscard(config.SetLong(ZTWString(u"VgbKey"), SelectedTemplate()), "as above");
    ZTDiscard(config.SetBool(ZTWString(u"ShowLocked"), m_showInactive && m_showInactive->IsChecked() ? 1 : 0),
              "as above");
}

// Yields 0 for an empty selection and for several templates alike, so the handlers for a single
// template treat both as nothing to do. It reads the copy made by the last UpdateControls, not the
// list itself.
int32_t DlgOpenVgb::SelectedTemplate() const {
    return m_selected.GetCount() == 1 ? static_cast<const vgbKeyObj *>(m_selected.GetAt(0))->vgbkeyi : 0;
}

void DlgOpenVgb::OnControlEvent(int32_t widgetId, int32_t event) {
    int32_t rc = 0;
    switch (widgetId) {
    case view_open_vgb::kShowInactiveTemplates:
    case kTree:
        rc = LoadList(0);
        break;
    case view_open_vgb::kPanel:
        // A double-click follows the OK button's state, so it cannot open a template for which
        // UpdateControls has disabled OK.
        if (event == dov::kDoubleClick && IsControlEnabled(GetOkButtonId()))
            OnOk();
        break;
    case view_open_vgb::kNew:
        rc = OnNew();
        break;
    case view_open_vgb::kDuplicate:
        rc = OnDuplicate();
        break;
    case view_open_vgb::kImport:
        rc = OnImport();
        break;
    case view_open_vgb::kLock:
        rc = OnToggleActive();
        break;
    case view_open_vgb::kHierarchy:
        rc = OnHierarchy();
        break;
    case view_open_vgb::kDelete:
        rc = OnDelete();
        break;
    case view_open_vgb::kRecover:
        rc = OnRecover();
        break;
    default:
        break;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    // Runs after every event, failed ones included, because a handler may have changed the list,
    // the selection or a template's state, and the next handler relies on m_selected being
    // renewed.
    UpdateControls();
}

void DlgOpenVgb::OnOk() {
    const int32_t rc = OpenSelected();
    if (rc == 0)
        EndDialog();
    else if (rc != kTemplateLocked)
        IxErrorAlert(rc);
}

// Returns the user's own clusters of a catalogue type by name, and in clusters the number the type
// has altogether. Callers compare the two: as many own clusters as there are in total means rights
// on the whole type, which is what a template without a cluster requires.
int32_t DlgOpenVgb::UserClusterNames(int32_t catalogType, LBArray2 &names, int32_t &clusters) {
    clusters = ClientCluMgr(m_factory).CountByKty(ktyKeyObj(catalogType));
    ZTObjArr keys;
    if (const int32_t rc = ClientRightsMgr(m_factory).GetUserClusters(ktyKeyObj(catalogType), keys))
        return rc;
    std::vector<std::pair<ZTWString, int32_t>> sorted;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        cltData row;
        const auto &key = *static_cast<const cltKeyObj *>(keys.GetAt(i));
        if (const int32_t rc = ClientCluMgr(m_factory).LoadByKey(key, row))
            return rc;
        sorted.emplace_back(row.cltbezc, row.cltkeyi);
    }
    // Sorted without regard to case for display; names that differ only in case keep the order in
    // which the rights were delivered.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto &a, const auto &b) { return a.first.CompareNoCase(b.first) < 0; });
    for (const auto &[name, key] : sorted)
        if (const int32_t rc = names.Add(name, key))
            return rc;
    return 0;
}

// Decides whether the user may change templates of a cluster. A type without clusters restricts
// nobody. Cluster 0 belongs to the type as a whole and requires all clusters: with 3 clusters and
// rights on 2 of them, cluster 0 is refused, while either of the user's own two is allowed.
int32_t DlgOpenVgb::Rights(int32_t catalogType, int32_t cluster, bool &allowed, int32_t &clusters) {
    allowed = true;
    clusters = catalogType != 0 ? ClientCluMgr(m_factory).CountByKty(ktyKeyObj(catalogType)) : 0;
    if (clusters < 1)
        return 0;
    ZTObjArr own;
    if (const int32_t rc = ClientRightsMgr(m_factory).GetUserClusters(ktyKeyObj(catalogType), own))
        return rc;
    if (cluster == 0) {
        allowed = own.GetCount() >= clusters;
        return 0;
    }
    allowed = false;
    for (int32_t i = 0; i < own.GetCount(); ++i)
        allowed = allowed || static_cast<const cltKeyObj *>(own.GetAt(i))->cltkeyi == cluster;
    return 0;
}

void DlgOpenVgb::UpdateControls() {
    if (!m_listData || !m_treeData)
        return;
    // The copy is emptied first, so that a failed or empty read leaves no keys of the previous
    // selection behind for the handlers.
    m_selected.Reset(0);
    ZTDiscard(m_listData->GetSelectedKeys(m_selected), "none selected is an empty selection");
    const int32_t count = m_selected.GetCount();
    const bool any = count > 0, one = count == 1;
    ktyKeyObj treeType;
    int32_t treeCluster = -1;
    hirKeyObj folder;
    ZTDiscard(m_treeData->GetSelection(treeType, treeCluster, folder), "the user's only catalogue type stands in");
    ZTWString holder;
    bool inactive = false, general = false, editing = false, readOnly = false, inUse = false, rights = true;
    int32_t clusters = 0, firstCluster = 0;
    DocTemplateMgr templates(m_factory);
    for (int32_t i = 0; i < count; ++i) {
        const vgbKeyObj key = *static_cast<const vgbKeyObj *>(m_selected.GetAt(i));
        vgbData row;
        const bool read = ClientVgbMgr(m_factory).LoadByKey(key, row) == 0;
        bool allowed = false;
        int32_t n = 0;
        // Rights have to hold for every selected template, and a row that cannot be read counts as
        // not allowed. One foreign template among five is enough to disable the toggle.
        if (read && Rights(row.vgbktykeyi, row.vgbcltkeyi, allowed, n) == 0)
            rights = rights && allowed;
        else
            rights = false;
        // The toggle has one caption for the whole selection, and the first template decides it.
        // OnToggleActive later skips templates that are already in the wanted state.
        if (i == 0) {
            ZTDiscard(templates.GetTemplateLockUser(key, holder), "an unread holder counts as none");
            inactive = read && row.vgbspes == 1;
            firstCluster = read ? row.vgbcltkeyi : 0;
            clusters = n;
        }
        // These lookups serve conditions that also require a single selection, so they are left
        // out when several templates are selected.
        if (one) {
            ktyData type;
            // A template is the general one when its catalogue type's row points to it; the
            // template's own row is not asked.
            general = read && ClientKtyMgr(m_factory).LoadByKey(ktyKeyObj(row.vgbktykeyi), type) == 0 &&
                      type.ktyvgbkeyi == key.vgbkeyi;
            editing = templates.FindTemplate(key, 1) != nullptr;
            readOnly = templates.FindTemplate(key, 0) != nullptr;
            inUse = m_listData->IsInUse(key.vgbkeyi);
        }
    }
    // With no template selected the rights come from the tree node, so that New and the folder
    // editor can still be offered. The cluster count is read in both branches because the folder
    // editor's condition below depends on it.
    if (!any) {
        bool allowed = true;
        if (treeCluster == 0)
            ZTDiscard(Rights(treeType.ktykeyi, 0, allowed, clusters), "unread rights allow nothing more");
        else
            clusters = treeType.ktykeyi != 0 ? ClientCluMgr(m_factory).CountByKty(treeType) : 0;
        rights = allowed;
    }
    EnableControl(view_open_vgb::kNew, rights ? 1 : 0);
    if (m_toggle) {
        // Remembered so that OnToggleActive does what the button announced, without working out
        // the direction a second time.
        m_activateCaption = inactive ? 1 : 0;
        m_toggle->SetText(dov::Text(inactive ? dov::kActivateText : dov::kDeactivateText));
    }
    EnableControl(view_open_vgb::kLock, any && holder.IsEmpty() && rights ? 1 : 0);
    // A template without a cluster may be duplicated even without rights on the original, because
    // OnDuplicate lets the copy go into a cluster of the user's own. With rights on 1 of 3
    // clusters the original stays closed to changes, but its copy lands in that one cluster.
    EnableControl(view_open_vgb::kDuplicate, one && (rights || firstCluster == 0) ? 1 : 0);
    // Delete needs a template that is open neither for editing nor for reading, is not in use and
    // is not its type's general template. Recover and OK below are blocked just by an open editing
    // copy.
    EnableControl(view_open_vgb::kDelete, one && rights && !editing && !readOnly && !inUse && !general ? 1 : 0);
    // The folder editor: with clusters in use only on a cluster node (or the Global entry) and
    // with the rights; otherwise on a catalogue type.
    const bool hierarchy = clusters > 0 ? treeCluster != -1 && rights : treeType.ktykeyi != 0;
    EnableControl(view_open_vgb::kHierarchy, hierarchy ? 1 : 0);
    EnableControl(view_open_vgb::kRecover, one && !editing && rights ? 1 : 0);
    EnableControl(GetOkButtonId(), one && !editing && rights ? 1 : 0);
}

// Returns 0 if nobody holds the template or the holder is the current user. For another holder it
// names that user in a message and returns kTemplateLocked, so callers stop at any nonzero result.
int32_t DlgOpenVgb::RefuseOtherHolder(int32_t docTemplate, int32_t &refused) {
    refused = 0;
    ZTWString holder, user;
    if (const int32_t rc = DocTemplateMgr(m_factory).GetTemplateLockUser(vgbKeyObj(docTemplate), holder))
        return rc;
    DataBaseMgr(m_factory).GetUserName(user);
    if (holder.IsEmpty() || holder.Compare(user) == 0)
        return 0;
    ZTWString text = dov::Text(dov::kHeldByOther);
    // The placeholder is 6 characters long, so the rest of the text starts at its position plus 6.
    // In "In use by <NAME>." it is found at 10: the parts are the first 10 characters, the
    // holder's name and the text from 16 on. A text without the placeholder is shown unchanged.
    if (const int32_t at = text.Find(u"<NAME>"); at >= 0) {
        ZTWString named = text.Mid(0, at);
        named += holder;
        named += text.Mid(at + 6);
        text = named;
    }
    ZTDiscard(IxModalAlert(text, IxAlertOk, 2, IxAlertOk), "a message with one button");
    refused = 1;
    return kTemplateLocked;
}

// Checks the lock before anything is written to m_job, so a refused or failed attempt leaves the
// caller's job as it was.
int32_t DlgOpenVgb::OpenSelected() {
    const int32_t docTemplate = SelectedTemplate();
    DocTemplateMgr templates(m_factory);
    if (docTemplate == 0 || templates.FindTemplate(vgbKeyObj(docTemplate), 1))
        return 0;
    ZTWString holder, user;
    if (const int32_t rc = templates.GetTemplateLockUser(vgbKeyObj(docTemplate), holder))
        return rc;
    DataBaseMgr(m_factory).GetUserName(user);
    // The template was not found open for editing above, yet the user's own name holds it. The
    // user is asked before that hold is released; any answer but Yes counts as locked and keeps
    // the dialog open.
    if (!holder.IsEmpty() && holder.Compare(user) == 0) {
        if (IxModalAlert(dov::Text(dov::kReleaseOwnHold), IxAlertYes | IxAlertNo, 1, IxAlertYes) != IxAlertYes)
            return kTemplateLocked;
        int32_t released = 0;
        if (const int32_t rc = templates.LockTemplate(vgbKeyObj(docTemplate), 0, released))
            return rc;
        if (!released)
            return 0;
    } else if (!holder.IsEmpty()) {
        int32_t refused = 0;
        return RefuseOtherHolder(docTemplate, refused);
    }
    m_job._nVgbKey = docTemplate;
    m_job._nAction = kModeOpen;
    return 0;
}

int32_t DlgOpenVgb::OnNew() {
    if (!m_treeData)
        return 0;
    ktyKeyObj type;
    int32_t treeCluster = -1;
    hirKeyObj folder;
    ZTDiscard(m_treeData->GetSelection(type, treeCluster, folder), "the user's only catalogue type stands in");
    if (type.ktykeyi == 0)
        return 0;
    ZTWString proposed;
    // A file chosen in OnImport supplies the proposed name, cut at its last dot: "Letter.v2.doc"
    // becomes "Letter.v2". A name without a dot is taken whole.
    if (m_job._aPath.GetPartCount() > 0) {
        proposed = m_job._aPath.GetName();
        if (const int32_t dot = proposed.FindLastChar(u'.'); dot >= 0)
            proposed = proposed.Mid(0, dot);
    }
    DlgNewDocTemplate dialog;
    if (const int32_t rc = DocTemplateMgr(m_factory).ListCatalogTypeTemplates(type, dialog.ExistingNames(), 0, nullptr))
        return rc;
    ktyData row;
    if (const int32_t rc = ClientKtyMgr(m_factory).LoadByKey(type, row))
        return rc;
    // A type whose row names no general template gets one first: the new template is then made the
    // general one, with a fixed name and cluster 0.
    const bool hasGeneral = row.ktyvgbkeyi != 0;
    LBArray2 own;
    int32_t clusters = 0;
    if (const int32_t rc = UserClusterNames(type.ktykeyi, own, clusters))
        return rc;
    if (own.GetCount() > 0) {
        // The entry without a cluster has key 0 and is offered only to users with rights on all
        // clusters. As a general template must be cluster 0, a user with 2 of 3 clusters cannot
        // create the missing one and gets a message instead.
        if (own.GetCount() >= clusters) {
            if (const int32_t rc = dialog.Clusters().Add(dov::Text(dov::kNoneEntry), 0))
                return rc;
        } else if (!hasGeneral) {
            ZTDiscard(IxModalAlert(dov::Text(dov::kNoGeneralTemplate), IxAlertOk, 3, IxAlertOk),
                      "a message with one button");
            return 0;
        }
        for (int32_t i = 0; i < own.GetCount(); ++i)
            if (const int32_t rc = dialog.Clusters().Add(*own.GetTextAt(i), own.GetKeyAt(i)))
                return rc;
    }
    dialog.Name() = proposed;
    dialog.General() = hasGeneral ? 0 : 1;
    // The tree's cluster is proposed only for an ordinary template. A tree selection outside the
    // clusters reports -1, which becomes 0.
    dialog.Cluster() = treeCluster != -1 && hasGeneral ? treeCluster : 0;
    // A nonzero return is an error in running the dialog; leaving it by Cancel returns 0 and is
    // recognised by the result below.
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    m_job._aName = dialog.Name();
    m_job._nCltKey = dialog.Cluster();
    m_job._nHirKey = folder.hirkeyi;
    m_job._nAction = kModeNew;
    EndDialog();
    return 0;
}

int32_t DlgOpenVgb::OnImport() {
    if (m_job._nKtyKey == 0)
        return 0;
    ZTWPath file(ZTWPath::PLATFORM_PATH_TYPE);
    const int32_t chosen = IxFileUtils::ChooseFileToOpen(file, 1);
    if (chosen == ZTErr::CMDCANC)
        return 0;
    if (chosen != 0)
        return chosen;
    // Must be stored before OnNew, which derives the proposed name from it.
    m_job._aPath = file;
    return OnNew();
}

int32_t DlgOpenVgb::OnDuplicate() {
    const int32_t source = SelectedTemplate();
    if (source == 0)
        return 0;
    vgbData row;
    if (const int32_t rc = ClientVgbMgr(m_factory).LoadByKey(vgbKeyObj(source), row))
        return rc;
    if (m_job._nKtyKey == 0)
        return 0;
    const ktyKeyObj type(m_job._nKtyKey);
    DlgEditText naming(DlgEditText::kTextMode);
    if (const int32_t rc = DocTemplateMgr(m_factory).ListCatalogTypeTemplates(type, naming.forbidden, 0, nullptr))
        return rc;
    const ZTWString generalName = dov::Text(dov::kGeneralTemplateName);
    // The general template's name is reserved even if the type's list does not contain it, so a
    // copy cannot be given that name.
    if (const int32_t rc = naming.forbidden.Add(generalName, 0))
        return rc;
    ktyData typeRow;
    if (const int32_t rc = ClientKtyMgr(m_factory).LoadByKey(type, typeRow))
        return rc;
    naming.text = dov::Text(dov::kCopyOf);
    // A copy of the general template is proposed under the displayed general name, not under the
    // name in its row.
    naming.text += typeRow.ktyvgbkeyi == source ? generalName : row.vgbbezc;
    naming.titleTextId = dov::kTemplateNameTitle;
    if (const int32_t rc = naming.DoModal())
        return rc;
    if (naming.GetResult() != naming.GetOkButtonId())
        return 0;
    m_job._aName = naming.text;
    m_job._nVgbKey = source;
    m_job._nCltKey = row.vgbcltkeyi;
    LBArray2 own;
    int32_t clusters = 0;
    // A source with a cluster passes it on to the copy. The user's clusters are read only for a
    // source without one.
    if (m_job._nCltKey == 0) {
        if (const int32_t rc = UserClusterNames(type.ktykeyi, own, clusters))
            return rc;
    }
    if (m_job._nCltKey == 0 && clusters > 0) {
        // With 3 clusters in total, a user with one gets it without a question, a user with two
        // chooses between them, and a user with all three is also offered the global entry with
        // key 0.
        if (own.GetCount() == 1 && clusters > 1) {
            m_job._nCltKey = own.GetKeyAt(0);
        } else {
            DlgSelectPopup choose;
            if (own.GetCount() >= clusters)
                if (const int32_t rc = choose.entries.Add(dov::Text(dov::kGlobalEntry), 0))
                    return rc;
            for (int32_t i = 0; i < own.GetCount(); ++i)
                if (const int32_t rc = choose.entries.Add(*own.GetTextAt(i), own.GetKeyAt(i)))
                    return rc;
            choose.titleTextId = dov::kSelectCluster;
            choose.selectedKey = 0;
            choose.allowUnchanged = 1;
            if (const int32_t rc = choose.DoModal())
                return rc;
            if (choose.GetResult() == choose.GetOkButtonId())
                m_job._nCltKey = choose.selectedKey;
        }
    }
    m_job._nAction = kModeDuplicate;
    EndDialog();
    return 0;
}

int32_t DlgOpenVgb::OnHierarchy() {
    ktyKeyObj type;
    int32_t cluster = -1;
    hirKeyObj folder;
    if (!m_treeData)
        return 0;
    ZTDiscard(m_treeData->GetSelection(type, cluster, folder), "the user's only catalogue type stands in");
    if (type.ktykeyi == 0)
        return 0;
    DlgEditDocTemplateTree editor(m_factory, m_templates);
    editor.CatalogType() = type;
    editor.Cluster() = cltKeyObj(cluster);
    editor.ShowInactive() = m_showInactive && m_showInactive->IsChecked() ? 1 : 0;
    if (const int32_t rc = editor.DoModal())
        return rc;
    // Done whatever button closed the editor, since its result is not looked at. The tree comes
    // first because LoadList takes type, cluster and folder from the tree's selection.
    if (const int32_t rc = m_treeData->Reload())
        return rc;
    return LoadList(1);
}

// Moves the selected templates to the state the button's caption announced; in vgbspes 0 is active
// and 1 inactive. With states 1, 0, 1 and an activating caption, two rows are written and the
// middle one is skipped.
int32_t DlgOpenVgb::OnToggleActive() {
    const bool activate = m_activateCaption != 0;
    int32_t written = 0;
    ZTObjArr selected;
    for (int32_t i = 0; i < m_selected.GetCount(); ++i) {
        const vgbKeyObj key = *static_cast<const vgbKeyObj *>(m_selected.GetAt(i));
        // Skipped templates are collected too, so that the whole selection can be restored after
        // the reload, not just the changed part.
        if (const int32_t rc = selected.Add(key))
            return rc;
        vgbData row;
        if (const int32_t rc = ClientVgbMgr(m_factory).LoadByKey(key, row))
            return rc;
        if (activate ? row.vgbspes != 1 : row.vgbspes != 0)
            continue;
        row.vgbspes = activate ? 0 : 1;
        if (const int32_t rc = ClientVgbMgr(m_factory).Update(0, row))
            return rc;
        ++written;
    }
    // Without a written row the list is still current, and the reload is spared.
    if (written == 0)
        return 0;
    if (const int32_t rc = LoadList(1))
        return rc;
    ZTDiscard(m_listData->SelectKeys(selected), "templates no longer listed stay unselected");
    return 0;
}

int32_t DlgOpenVgb::OnDelete() {
    const int32_t docTemplate = SelectedTemplate();
    if (docTemplate == 0)
        return 0;
    int32_t refused = 0;
    if (const int32_t rc = RefuseOtherHolder(docTemplate, refused))
        return rc;
    if (IxModalAlert(dov::Text(dov::kAskDelete), IxAlertYes | IxAlertNo, 1, IxAlertNo) != IxAlertYes)
        return 0;
    // A copy carries the key to the delete, because m_job is the dialog's result and the dialog
    // stays open afterwards.
    DocParam job(m_job);
    job._nVgbKey = docTemplate;
    const int32_t rc = m_templates ? m_templates->DeleteTemplateDocument(job) : 0;
    ZTDiscard(LoadList(1), "the delete's result is the one to report");
    // The user backing out of the delete is not an error to report, but the list has been reloaded
    // in that case as well.
    return rc == ZTErr::CMDCANC ? 0 : rc;
}

int32_t DlgOpenVgb::OnRecover() {
    const int32_t docTemplate = SelectedTemplate();
    if (docTemplate == 0)
        return 0;
    int32_t refused = 0;
    if (const int32_t rc = RefuseOtherHolder(docTemplate, refused))
        return rc;
    // As in OnDelete, the key goes into a copy and m_job keeps its action and template.
    DocParam job(m_job);
    job._nVgbKey = docTemplate;
    const int32_t rc = m_templates ? m_templates->RecoverTemplateDocument(job) : 0;
    if (rc == ZTErr::CMDCANC)
        return 0;
    // Only a completed recovery closes the dialog. Without a template module rc is 0 as well, but
    // nothing was done, so the dialog stays open.
    if (rc == 0 && m_templates)
        EndDialog();
    return rc;
}
