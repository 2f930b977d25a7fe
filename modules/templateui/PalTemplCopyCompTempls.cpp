/*
 * Runs a tab where the user picks component templates of one source to copy.
 * TemplCopyCompTemplsLoader reads the source's template and folder rows into memory once and
 * builds the left tree's nodes from them on demand. Chosen keys live twice, in m_selection and as
 * nodes of the flat list, so both change together. The loader holds a pointer to m_selection and
 * leaves those keys out, so after a change the source tree must be rebuilt with SetSource.
 * CreateControls comes first, then InitControls; a source set before that is stored and loaded by
 * InitControls. A template is identified by the pair kypkeyi and kypkvtkeyi throughout.
 */
#include "modules/templateui/PalTemplCopyCompTempls.h"

#include "app/ui/AttachControls.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/thiData.h"
#include "datamodel/thnData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/BmpStore.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxImageView.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/proxies/ClientKypMgr.h"
#include "managers/proxies/ClientThiMgr.h"
#include "managers/proxies/ClientThnMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/CompTemplateKinds.h"
#include "modules/templates/KypTreeKeyObj.h"
#include "modules/templateui/DlgEditTemplateTree.h"

#include <new>

namespace pal_templ_copy_comp_templs {

constexpr int32_t kAvailableText = 0x940005, kSelectedText = 0x940006, kAddText = 0x940007,
                  kRemoveText = 0x940008, kSelectAllText = 0x940009, kRemoveAllText = 0x94000A,
                  kSortText = 0x940003, kPreviewText = 0x94000B, kBlankTitle = 0x940016;
constexpr int32_t kNotice = 0x6051B;
constexpr int32_t kNodeBuckets = 101;
// Part of the key under which ShowThumbnail loads a template's thnData, next to the template's own
// two numbers.
constexpr int16_t kThumbnailType = 4;
// The six shown kinds, in the order of the flat list's icons.
constexpr int32_t kKinds[6] = {comptemplatekinds::kLayoutObject, comptemplatekinds::kCopyText,
                               comptemplatekinds::kTextWithBox,  comptemplatekinds::kAsset,
                               comptemplatekinds::kLogo,         comptemplatekinds::kTable};
// The flat list's icon resource of each shown kind, loaded in this order.
constexpr int32_t kKindIcons[][2] = {
    {comptemplatekinds::kLayoutObject, 20095}, {comptemplatekinds::kTextWithBox, 20110},
    {comptemplatekinds::kCopyText, 20190},     {comptemplatekinds::kAsset, 20090},
    {comptemplatekinds::kLogo, 20100},         {comptemplatekinds::kTable, 20105},
};
// Icons of the source tree. Unlike the flat list, it shows folders too, hence the additional
// kGroup entry.
constexpr int32_t kNodeIcons[][2] = {
    {comptemplatekinds::kGroup, 20050},       {comptemplatekinds::kLayoutObject, 20095},
    {comptemplatekinds::kTextWithBox, 20110}, {comptemplatekinds::kCopyText, 20190},
    {comptemplatekinds::kAsset, 20090},       {comptemplatekinds::kLogo, 20100},
    {comptemplatekinds::kTable, 20105},
};

// Tells template nodes from folder and root nodes by class id. Kind 0, which CopyTabTemplateKind
// gives for unsupported rows, is not in the list and yields false.
bool IsTemplateKind(int32_t kind) {
    for (const int32_t shown : kKinds)
        if (shown == kind)
            return true;
    return false;
}

// The dynamic_cast gives null for an entry of another type, so callers test the result and skip
// such an entry instead of failing.
const kypData *RowAt(const ZTObjArr &rows, int32_t i) {
    return dynamic_cast<const kypData *>(rows.GetAt(i));
}
const thiData *FolderAt(const ZTObjArr &rows, int32_t i) {
    return dynamic_cast<const thiData *>(rows.GetAt(i));
}

} // namespace pal_templ_copy_comp_templs

namespace ptcct = pal_templ_copy_comp_templs;

// Maps a row to the kind that decides its node's class id and icon. Type 1 depends on kyplf1i:
// with 0 it is a copy text, with any other value a text with box. Types without a case, such as 6,
// give 0, and LoadChildren then creates no node for them.
int32_t CopyTabTemplateKind(const kypData &row) {
    switch (row.kyptyps) {
    case 1:
        return row.kyplf1i != 0 ? comptemplatekinds::kTextWithBox : comptemplatekinds::kCopyText;
    case 2:
        return comptemplatekinds::kLayoutObject;
    case 3:
        return comptemplatekinds::kAsset;
    case 4:
        // A copy-text box shares the copy text's kind here.
        return comptemplatekinds::kCopyText;
    case 5:
        return comptemplatekinds::kLogo;
    case 7:
        return comptemplatekinds::kTable;
    default:
        return 0;
    }
}

// --- the loader

TemplCopyCompTemplsLoader::TemplCopyCompTemplsLoader(ZTUnknown *factory, ZTObjHashTable *nodes,
                                                     const ZTObjArr *exclusions)
    : ZTNodeTableLoader(nodes), m_factory(factory), m_exclusions(exclusions) {}

// Replaces the in-memory rows that all other loader methods work on. Both lists are emptied first,
// so source key 0 leaves an empty tree and not the rows of the former source. Pointers from
// FindTemplate must not be kept across this call.
int32_t TemplCopyCompTemplsLoader::LoadSource(const vgbKeyObj &source, const kvtKeyObj &variantType) {
    m_templates.Reset(0);
    m_folders.Reset(0);
    if (source.vgbkeyi == 0)
        return 0;
    ZTObjArr rows;
    if (const int32_t rc = ClientKypMgr(m_factory).LoadByVgb(source, rows); rc != 0)
        return rc;
    // Variant 0 marks a row that fits every variant type. With variant type 3, rows with
    // kypkvtkeyi 0 and 3 are kept and one with 5 is dropped.
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const kypData *row = ptcct::RowAt(rows, i);
            row && (row->kypkvtkeyi == 0 || row->kypkvtkeyi == variantType.kvtkeyi))
            if (const int32_t rc = m_templates.Add(*row); rc != 0)
                return rc;
    return ClientThiMgr(m_factory).LoadByVgb(source, m_folders, 1);
}

// Both numbers must match: with (41, 0) chosen, (41, 3) is still offered. Without an exclusion
// list nothing is excluded. The list is read afresh on each call, so changes to the tab's
// selection count from the next rebuild on.
bool TemplCopyCompTemplsLoader::IsExcluded(const kypKeyObj &key) const {
    for (int32_t i = 0; m_exclusions && i < m_exclusions->GetCount(); ++i)
        if (const auto *chosen = dynamic_cast<const kypKeyObj *>(m_exclusions->GetAt(i));
            chosen && chosen->kypkeyi == key.kypkeyi && chosen->kypkvtkeyi == key.kypkvtkeyi)
            return true;
    return false;
}

// The result points into m_templates and is not the caller's to delete. Null means that the
// current source, filtered by variant type, has no such template.
const kypData *TemplCopyCompTemplsLoader::FindTemplate(const kypKeyObj &key) const {
    for (int32_t i = 0; i < m_templates.GetCount(); ++i)
        if (const kypData *row = ptcct::RowAt(m_templates, i);
            row && row->kypkeyi == key.kypkeyi && row->kypkvtkeyi == key.kypkvtkeyi)
            return row;
    return nullptr;
}

// Builds one level of the tree from the loaded rows without a further database call. A node that
// is neither root nor folder gets no children.
int32_t TemplCopyCompTemplsLoader::LoadChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    if (!key)
        return 0;
    // The root stands for parent 0, so folders with thithikeyi 0 and templates with kypthikeyi 0
    // appear at the top level.
    int32_t parent = 0;
    if (key->GetClassId() == comptemplatekinds::kGroup) {
        const auto *folder = dynamic_cast<const thiKeyObj *>(key);
        if (!folder)
            return 0;
        parent = folder->thikeyi;
    } else if (key->GetClassId() != comptemplatekinds::kRoot) {
        return 0;
    }
    LBObjArr folders, templates;
    int32_t rc = 0;
    for (int32_t i = 0; i < m_folders.GetCount() && rc == 0; ++i)
        if (const thiData *row = ptcct::FolderAt(m_folders, i); row && row->thithikeyi == parent)
            rc = folders.Add(row->thibezc, thiKeyObj(row->thikeyi));
    for (int32_t i = 0; i < m_templates.GetCount() && rc == 0; ++i) {
        const kypData *row = ptcct::RowAt(m_templates, i);
        if (!row || row->kypthikeyi != parent)
            continue;
        const kypKeyObj templateKey(row->kypkeyi, row->kypkvtkeyi);
        // Two reasons leave a template out: an unsupported kind, or having been chosen already.
        // The second makes a template vanish from this tree once it is in the flat list.
        if (const int32_t kind = CopyTabTemplateKind(*row); kind != 0 && !IsExcluded(templateKey))
            rc = templates.Add(row->kypbezc, KypTreeKeyObj(templateKey, kind));
    }
    // Sorting the two lists apart and adding folders first keeps all folders above the templates;
    // one common sort would mix them by name.
    folders.SortByName(1);
    templates.SortByName(1);
    LBObjArr children;
    for (const LBObjArr *part : {&folders, &templates})
        if (rc == 0)
            rc = AddNodes(children, *part);
    // After an error the nodes made so far are dropped, so that no half-filled level is handed on
    // together with the error code.
    if (rc != 0)
        children.DeleteAll();
    return TakeChildren(group, children, rc);
}

// Answers from the parent numbers alone, without the kind and exclusion tests of LoadChildren. A
// folder whose templates have all been chosen therefore still reports 1, although LoadChildren
// finds nothing to show in it. The root reports 1 even when the source is empty.
int32_t TemplCopyCompTemplsLoader::HasChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    if (!key)
        return 0;
    if (key->GetClassId() == comptemplatekinds::kRoot)
        return 1;
    const auto *folder = key->GetClassId() == comptemplatekinds::kGroup ? dynamic_cast<const thiKeyObj *>(key) : nullptr;
    if (!folder)
        return 0;
    for (int32_t i = 0; i < m_folders.GetCount(); ++i)
        if (const thiData *row = ptcct::FolderAt(m_folders, i); row && row->thithikeyi == folder->thikeyi)
            return 1;
    for (int32_t i = 0; i < m_templates.GetCount(); ++i)
        if (const kypData *row = ptcct::RowAt(m_templates, i); row && row->kypthikeyi == folder->thikeyi)
            return 1;
    return 0;
}

// Gathers the keys directly in the folder and, if recursive is set, those of all folders below.
// Exclusions and kinds are not tested, so templates chosen earlier are among the keys too.
int32_t TemplCopyCompTemplsLoader::CollectFolderTemplates(int32_t folder, ZTObjArr &keys, int32_t recursive) const {
    keys.Reset(0);
    for (int32_t i = 0; i < m_templates.GetCount(); ++i)
        if (const kypData *row = ptcct::RowAt(m_templates, i); row && row->kypthikeyi == folder)
            if (const int32_t rc = keys.Add(kypKeyObj(row->kypkeyi, row->kypkvtkeyi)); rc != 0)
                return rc;
    for (int32_t i = 0; recursive && i < m_folders.GetCount(); ++i) {
        const thiData *row = ptcct::FolderAt(m_folders, i);
        if (!row || row->thithikeyi != folder)
            continue;
        // The recursive call empties the list it is given, so each subfolder needs its own list;
        // passing keys itself would lose what was collected so far.
        ZTObjArr below;
        if (const int32_t rc = CollectFolderTemplates(row->thikeyi, below, 1); rc != 0)
            return rc;
        for (int32_t j = 0; j < below.GetCount(); ++j)
            if (const int32_t rc = keys.Add(*below.GetAt(j)); rc != 0)
                return rc;
    }
    return 0;
}

// --- the source tree

int32_t TemplCopyCompTemplsTreeCtrlr::GetSelectedTemplates(ZTObjArr &keys) {
    keys.Reset(0);
    ZTTreeLB2 *tree = GetTree();
    int32_t rc = 0;
    for (int32_t i = 0; tree && i < tree->GetSelectedNodeCount() && rc == 0; ++i) {
        const ZTDataSet2 *key = GetItemKey(tree->GetSelectedNode(i));
        if (!key)
            continue;
        if (ptcct::IsTemplateKind(key->GetClassId())) {
            if (const auto *node = dynamic_cast<const KypTreeKeyObj *>(key))
                rc = keys.Add(node->GetKey());
        } else if (key->GetClassId() == comptemplatekinds::kGroup) {
            if (const auto *folder = dynamic_cast<const thiKeyObj *>(key)) {
                ZTObjArr below;
                rc = m_loader->CollectFolderTemplates(folder->thikeyi, below, 1);
                for (int32_t j = 0; j < below.GetCount() && rc == 0; ++j)
                    rc = keys.Add(*below.GetAt(j));
            }
        }
    }
    return keys.GetCount() > 0 ? 1 : 0;
}

// --- the flat list

void FlatCompTemplsTreeCtrlr::SetKindIcon(int32_t kind, const ZTBitMapRef *icon) {
    for (int32_t i = 0; i < 6; ++i)
        if (ptcct::kKinds[i] == kind)
            m_icons[i] = icon;
}

// The node itself carries the template key: its two numbers are what GetSelectedKeys reads back. A
// kind outside the six gets a node without an icon.
int32_t FlatCompTemplsTreeCtrlr::InsertSorted(const kypKeyObj &key, const ZTWString &name, int32_t kind) {
    const ZTBitMapRef *icon = nullptr;
    for (int32_t i = 0; i < 6; ++i)
        if (ptcct::kKinds[i] == kind)
            icon = m_icons[i];
    return InsertNode(key.kypkeyi, key.kypkvtkeyi, name, icon);
}

// Rebuilds the keys from the nodes: a node with kind 41 and value 3 is template (41, 3). As in the
// source tree's counterpart, the result is a flag and not an error code.
int32_t FlatCompTemplsTreeCtrlr::GetSelectedKeys(ZTObjArr &keys) {
    keys.Reset(0);
    ZTTreeLB2 *tree = GetTree();
    for (int32_t i = 0; tree && i < tree->GetSelectedNodeCount(); ++i) {
        const int32_t node = tree->GetSelectedNode(i);
        if (keys.Add(kypKeyObj(tree->GetNodeKind(node), static_cast<int32_t>(tree->GetNodeValue(node)))) != 0)
            break;
    }
    return keys.GetCount() > 0 ? 1 : 0;
}

// --- the tab

PalTemplCopyCompTempls::PalTemplCopyCompTempls(ZTUnknown *factory)
    : IxPallete(kWindowId, kResourceId, kDialogWindowId, 3, ptcct::kBlankTitle, -1), m_factory(factory) {}

// The order matters. The tree controls let go of their controllers before these are deleted, and
// the image lets go of the bitmap before it is released. The flat controller goes before the icons
// it points to, and the tree controller and loader go before the node table they were built on.
PalTemplCopyCompTempls::~PalTemplCopyCompTempls() {
    if (m_sourceTree)
        m_sourceTree->SetController(nullptr);
    if (m_flatTree)
        m_flatTree->SetController(nullptr);
    if (m_image)
        m_image->SetImage(ZTBitMapRef());
    m_bitmap.Release();
    delete m_flat;
    for (ZTBitMapRef &icon : m_kindIcons) {
        icon.Release();
        icon.Detach();
    }
    delete m_treeCtrlr;
    delete m_loader;
    delete m_nodes;
}

// One flag for all instances of the tab, so the notice appears once per program run. The returned
// reference lets Refresh clear it.
int32_t &PalTemplCopyCompTempls::NoticeDue() {
    static int32_t due = 1;
    return due;
}

ZTWString PalTemplCopyCompTempls::GetClassName() {
    return ZTWString(u"PalTemplCopyCompTempls");
}

void PalTemplCopyCompTempls::CreateControls() {
    auto *availableLabel =
        new (std::nothrow) IxStaticText(this, view_pal_templ_copy_comp_templs::kAvailable, ptcct::kAvailableText);
    auto *selectedLabel =
        new (std::nothrow) IxStaticText(this, view_pal_templ_copy_comp_templs::kSelected, ptcct::kSelectedText);
    // The widget ids read the other way round from their use: kSelectedPanel holds the source tree
    // and kPanel the flat list of chosen templates. OnControlEvent follows the same assignment.
    m_sourceTree = new (std::nothrow) IxTreeCtrl(this, view_pal_templ_copy_comp_templs::kSelectedPanel);
    m_flatTree = new (std::nothrow) IxTreeCtrl(this, view_pal_templ_copy_comp_templs::kPanel);
    // Add, remove, select all, remove all: UpdateControls fills its states in this same order, so
    // the arrays must change together.
    const int32_t ids[4] = {view_pal_templ_copy_comp_templs::kButton, view_pal_templ_copy_comp_templs::kRemove,
                            view_pal_templ_copy_comp_templs::kSelectAll, view_pal_templ_copy_comp_templs::kRemoveAll};
    const int32_t texts[4] = {ptcct::kAddText, ptcct::kRemoveText, ptcct::kSelectAllText, ptcct::kRemoveAllText};
    bool complete = availableLabel && selectedLabel && m_sourceTree && m_flatTree;
    for (int32_t i = 0; i < 4; ++i) {
        m_buttons[i] = new (std::nothrow) IxButton(this, ids[i], texts[i]);
        complete = complete && m_buttons[i];
    }
    m_sortBox = new (std::nothrow) IxCheckBox(this, view_pal_templ_copy_comp_templs::kCheck, -1);
    // The check box has no text of its own, so its caption is this separate control. The first
    // kSortText is the control's id, the second, from the namespace, the id of its text.
    auto *sortText = new (std::nothrow) IxStaticText(this, kSortText, ptcct::kSortText);
    m_previewBox =
        new (std::nothrow) IxCheckBox(this, view_pal_templ_copy_comp_templs::kPreviewBox, ptcct::kPreviewText);
    m_image = new (std::nothrow) IxImageView(this, view_pal_templ_copy_comp_templs::kPreview);
    complete = complete && m_sortBox && sortText && m_previewBox && m_image;
    const int32_t rc = complete ? AttachControls({availableLabel, selectedLabel, m_sourceTree, m_flatTree,
                                                  m_buttons[0], m_buttons[1], m_buttons[2], m_buttons[3], m_sortBox,
                                                  sortText, m_previewBox, m_image})
                                : ZTErr::ALLOCERR;
    if (rc != 0) {
        // A null m_sourceTree is the sign of failure for InitControls, which then creates no
        // controllers. As m_treeCtrlr stays null too, Refresh, OnControlEvent and UpdateControls
        // return at once. The other two are cleared so that the destructor and ShowPreview leave
        // them alone.
        m_sourceTree = nullptr;
        m_flatTree = nullptr;
        m_image = nullptr;
        IxErrorAlert(rc);
    }
}

void PalTemplCopyCompTempls::InitControls() {
    if (!m_sourceTree)
        return;
    m_sortBox->SetChecked(m_sort);
    m_previewBox->SetChecked(m_preview);
    // Each object is created only if the one before it exists, so testing m_flat alone tells
    // whether all four allocations worked.
    m_nodes = new (std::nothrow) ZTObjHashTable(ptcct::kNodeBuckets);
    m_loader = m_nodes ? new (std::nothrow) TemplCopyCompTemplsLoader(m_factory, m_nodes, &m_selection) : nullptr;
    m_treeCtrlr = m_loader ? new (std::nothrow) TemplCopyCompTemplsTreeCtrlr(m_nodes, m_loader) : nullptr;
    m_flat = m_treeCtrlr ? new (std::nothrow) FlatCompTemplsTreeCtrlr() : nullptr;
    int32_t rc = m_flat ? 0 : ZTErr::ALLOCERR;
    for (const auto &icon : ptcct::kNodeIcons)
        if (rc == 0)
            rc = m_treeCtrlr->AddNodeIcon(icon[0], icon[1]);
    // The first icon that fails to load ends the loading; the nodes of later kinds go without.
    for (int32_t i = 0; i < 6 && rc == 0; ++i) {
        rc = BmpStore::Register(ptcct::kKindIcons[i][1], m_kindIcons[i]);
        if (rc == 0)
            m_flat->SetKindIcon(ptcct::kKindIcons[i][0], &m_kindIcons[i]);
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    m_sourceTree->SetMultiSelect(1);
    m_sourceTree->SetController(m_treeCtrlr);
    m_flatTree->SetController(m_flat);
    // Loads what SetSourceTemplate stored while there was no loader. With no source set yet, the
    // key is 0 and the lists stay empty.
    if (const int32_t loaded = m_loader->LoadSource(m_source, m_variantType); loaded != 0)
        IxErrorAlert(loaded);
    ShowPreview(m_preview);
}

// Gives the index for DeleteAt, or -1 if the key is not chosen. The index holds only until the
// next change of m_selection.
int32_t PalTemplCopyCompTempls::FindInSelection(const kypKeyObj &key) const {
    for (int32_t i = 0; i < m_selection.GetCount(); ++i)
        if (const auto *chosen = dynamic_cast<const kypKeyObj *>(m_selection.GetAt(i));
            chosen && chosen->kypkeyi == key.kypkeyi && chosen->kypkvtkeyi == key.kypkvtkeyi)
            return i;
    return -1;
}

// Empties both copies of the choice. The source tree is not rebuilt here, so the templates set
// free reappear with the caller's next rebuild.
void PalTemplCopyCompTempls::DropChoice() {
    if (m_flat)
        m_flat->RemoveAll();
    m_selection.Reset(0);
}

// Switching to another source discards the choice, since its keys belong to the former source's
// templates. A repeated call with the same source keeps the choice and loads nothing.
int32_t PalTemplCopyCompTempls::SetSourceTemplate(const vgbKeyObj &source, const kvtKeyObj &variantType) {
    if (source.vgbkeyi == m_source.vgbkeyi)
        return 0;
    m_source = source;
    m_variantType = variantType;
    m_thumbnails.clear();
    // Before InitControls there is no loader; the values stored above are enough, as InitControls
    // loads them.
    if (!m_loader)
        return 0;
    if (const int32_t rc = m_loader->LoadSource(source, variantType); rc != 0)
        return rc;
    // Must come before Refresh, which rebuilds the tree without the templates still in
    // m_selection.
    if (m_selection.GetCount() > 0)
        DropChoice();
    if (IsShown())
        Refresh();
    return 0;
}

void PalTemplCopyCompTempls::Refresh() {
    if (!m_treeCtrlr)
        return;
    if (NoticeDue()) {
        // Cleared before the alert opens, so a further Refresh while it is on screen does not
        // bring up a second one.
        NoticeDue() = 0;
        ZTDiscard(IxModalAlert(GetTextById(ptcct::kNotice), 1, 3, 0), "a notice with OK alone");
    }
    m_sortBox->SetChecked(m_sort);
    m_previewBox->SetChecked(m_preview);
    ShowPreview(m_preview);
    if (const int32_t rc = m_treeCtrlr->SetSource(m_source, 0); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    UpdateControls();
}

// Collects the folders above a template, outermost first. An unknown template, or one at the top
// level, gives an empty path and 0, not an error.
int32_t PalTemplCopyCompTempls::GetFolderPath(const kypKeyObj &key, LBObjArr &path) const {
    path.DeleteAll();
    const kypData *row = key.kypkeyi != 0 && m_loader ? m_loader->FindTemplate(key) : nullptr;
    if (!row)
        return 0;
    int32_t folder = row->kypthikeyi;
    const ZTObjArr &folders = m_loader->GetFolders();
    // A folder chain that loops back (damaged rows) ends at the first folder seen again.
    while (folder != 0 && path.FindKey(thiKeyObj(folder)) < 0) {
        const thiData *found = nullptr;
        for (int32_t i = 0; i < folders.GetCount() && !found; ++i)
            if (const thiData *candidate = ptcct::FolderAt(folders, i); candidate && candidate->thikeyi == folder)
                found = candidate;
        if (!found)
            break;
        // The walk goes from the inside outwards, so each parent is put in front. For a template
        // in folder 12, which lies in 7, which lies at the top, the path becomes 12 and then 7,
        // 12.
        if (const int32_t rc = path.InsertAt(0, found->thibezc, thiKeyObj(found->thikeyi)); rc != 0)
            return rc;
        // Parent 0 ends the loop; a parent without a loaded row ends it through the break above,
        // leaving the part of the path found so far.
        folder = found->thithikeyi;
    }
    return 0;
}

// Puts the keys into the flat list and m_selection, then takes them out of the source tree. Keys
// the loader doesn't know are skipped.
int32_t PalTemplCopyCompTempls::AddToSelection(const ZTObjArr &keys) {
    int32_t rc = 0;
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i) {
        const auto *key = dynamic_cast<const kypKeyObj *>(keys.GetAt(i));
        const kypData *row = key ? m_loader->FindTemplate(*key) : nullptr;
        if (!row)
            continue;
        rc = m_flat->InsertSorted(*key, row->kypbezc, CopyTabTemplateKind(*row));
        // Keys may repeat or be chosen already, for instance from a marked folder or from select
        // all, so the lookup keeps each key in m_selection once.
        if (rc == 0 && FindInSelection(*key) < 0)
            rc = m_selection.Add(*key);
    }
    // Runs even after an error, because the keys added before it are already chosen and must leave
    // the source tree. One rebuild serves all keys.
    const int32_t rebuilt = m_treeCtrlr->SetSource(m_source, 1);
    if (ZTTreeLB2 *tree = m_treeCtrlr->GetTree())
        tree->DeselectAll();
    const int32_t shown = ShowThumbnail(kypKeyObj());
    // The earliest error wins: adding, then rebuilding, then clearing the preview.
    return rc != 0 ? rc : rebuilt != 0 ? rebuilt : shown;
}

// Keys that were not chosen do no harm to m_selection, which is why remove all can simply pass
// every template of the source. The list passed must not be m_selection itself, since entries are
// deleted from that during the loop.
int32_t PalTemplCopyCompTempls::RemoveFromSelection(const ZTObjArr &keys) {
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const kypKeyObj *>(keys.GetAt(i));
        if (!key)
            continue;
        m_flat->RemoveByTag(*key);
        if (const int32_t at = FindInSelection(*key); at >= 0)
            m_selection.DeleteAt(at);
    }
    if (ZTTreeLB2 *flat = m_flat->GetTree())
        flat->DeselectAll();
    return m_treeCtrlr->SetSource(m_source, 1);
}

// Makes the template's thumbnail the current bitmap; a key with kypkeyi 0 clears it. The bitmap is
// set even while the preview is off, so switching the preview on can show it without loading.
int32_t PalTemplCopyCompTempls::ShowThumbnail(const kypKeyObj &key) {
    if (key.kypkeyi == 0) {
        m_bitmap.Release();
        m_bitmap.Detach();
        if (m_preview)
            ShowPreview(1);
        return 0;
    }
    // The lookup creates an empty entry for a new key. Each failure below erases it again, so the
    // next click tries to load once more; the reference must not be used after that.
    std::unique_ptr<thnData> &cached = m_thumbnails[{key.kypkeyi, key.kypkvtkeyi}];
    if (!cached) {
        auto row = std::unique_ptr<thnData>(new thnData());
        if (!row) {
            m_thumbnails.erase({key.kypkeyi, key.kypkvtkeyi});
            return ZTErr::ALLOCERR;
        }
        const int32_t rc =
            ClientThnMgr(m_factory).LoadByKey(thnKeyObj(key.kypkeyi, ptcct::kThumbnailType, key.kypkvtkeyi), *row);
        if (rc != 0)
            m_thumbnails.erase({key.kypkeyi, key.kypkvtkeyi});
        // Two different codes mean that there is no thumbnail; callers get one code for both.
        if (rc == VESKNGERR_THN_NOTFOUND || rc == VESKNGERR_THN_NOT_IN_DB)
            return VESKNGERR_THN_NOT_IN_DB;
        if (rc != 0)
            return rc;
        cached = std::move(row);
    }
    const thnData &row = *cached;
    auto *bitmap = new ZTBitMap();
    if (!bitmap)
        return ZTErr::ALLOCERR;
    if (const int32_t read = ReadObjectFromBlob(row.thnthnb, *bitmap); read != 0) {
        // Not yet attached to m_bitmap, so it has to be deleted here. The former bitmap is
        // replaced only once the new one has been read.
        delete bitmap;
        return read;
    }
    m_bitmap.Release();
    m_bitmap.Attach(bitmap);
    if (m_preview)
        ShowPreview(1);
    return 0;
}

void PalTemplCopyCompTempls::ShowPreview(int32_t on) {
    if (!m_image)
        return;
    int32_t width = 0, height = 0;
    m_bitmap.GetSize(width, height);
    // Without a bitmap size, or with the preview off, the control goes back to the full square and
    // an empty image. Otherwise the size left by an earlier, narrower picture would stay.
    if (on && (width != 0 || height != 0)) {
        int32_t w = kPreviewSize, h = kPreviewSize;
        DlgEditTemplateTree::FitPreview(width, height, w, h);
        m_image->SetSize(w, h);
        m_image->SetImage(m_bitmap);
        return;
    }
    m_image->SetSize(kPreviewSize, kPreviewSize);
    m_image->SetImage(ZTBitMapRef());
}

void PalTemplCopyCompTempls::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_treeCtrlr)
        return;
    ZTObjArr keys;
    int32_t rc = 0;
    switch (widgetId) {
    case view_pal_templ_copy_comp_templs::kSelectedPanel:
        if (event == kDoubleClick) {
            if (m_treeCtrlr->GetSelectedTemplates(keys))
                rc = AddToSelection(keys);
        } else {
            // Any event but a double click updates the preview, and that needs exactly one
            // template. A marked folder containing a single template counts as well; two or more
            // keys clear the picture. The cast relies on the list holding nothing but template
            // keys.
            const int32_t found = m_treeCtrlr->GetSelectedTemplates(keys);
            rc = ShowThumbnail(found && keys.GetCount() == 1 ? *static_cast<const kypKeyObj *>(keys.GetAt(0))
                                                             : kypKeyObj());
        }
        break;
    case view_pal_templ_copy_comp_templs::kPanel:
        if (event == kDoubleClick && m_flat->GetSelectedKeys(keys))
            rc = RemoveFromSelection(keys);
        break;
    case view_pal_templ_copy_comp_templs::kButton:
        if (m_treeCtrlr->GetSelectedTemplates(keys))
            rc = AddToSelection(keys);
        break;
    case view_pal_templ_copy_comp_templs::kRemove:
        if (m_flat->GetSelectedKeys(keys))
            rc = RemoveFromSelection(keys);
        break;
    case view_pal_templ_copy_comp_templs::kSelectAll:
    case view_pal_templ_copy_comp_templs::kRemoveAll: {
        // Both buttons work on all loaded templates, whatever is marked in the trees.
        const ZTObjArr &rows = m_loader->GetTemplates();
        for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i)
            if (const kypData *row = ptcct::RowAt(rows, i))
                rc = keys.Add(kypKeyObj(row->kypkeyi, row->kypkvtkeyi));
        if (rc == 0)
            rc = widgetId == view_pal_templ_copy_comp_templs::kSelectAll ? AddToSelection(keys)
                                                                         : RemoveFromSelection(keys);
        break;
    }
    case view_pal_templ_copy_comp_templs::kCheck:
        m_sort = m_sortBox->IsChecked() ? 1 : 0;
        break;
    case view_pal_templ_copy_comp_templs::kPreviewBox:
        m_preview = m_previewBox->IsChecked() ? 1 : 0;
        ShowPreview(m_preview);
        break;
    default:
        break;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    // Also runs after an error, since part of the keys may have been moved and the button states
    // have to follow.
    UpdateControls();
}

void PalTemplCopyCompTempls::UpdateControls() {
    if (!m_treeCtrlr)
        return;
    ZTObjArr keys;
    ZTTreeLB2 *flat = m_flat->GetTree();
    // In the order of m_buttons; keys is filled only as a by-product. Select all is enabled while
    // the flat list has fewer nodes than the source has templates: 5 of 12 enables it, 12 of 12
    // disables it. Remove all needs at least one node.
    const int32_t states[4] = {m_treeCtrlr->GetSelectedTemplates(keys),
                               flat && flat->GetSelectedNodeCount() > 0 ? 1 : 0,
                               m_flat->GetCount() < m_loader->GetTemplates().GetCount() ? 1 : 0,
                               m_flat->GetCount() > 0 ? 1 : 0};
    for (int32_t i = 0; i < 4; ++i)
        m_buttons[i]->Enable(states[i]);
}
