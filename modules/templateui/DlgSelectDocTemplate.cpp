/*
 * Shows a catalogue type's templates as a folder tree and hands back the key of the one picked.
 * RunDocTemplateChooser puts the keys into the dialog, runs it modally and reads the key back
 * after OK. CreateControls makes the tree control, InitControls fills it through BuildTree, and
 * OnOk turns the selection into a key. A null m_tree marks a failed set-up, so later steps do
 * nothing.
 */
#include "modules/templateui/DlgSelectDocTemplate.h"

#include "app/ui/AttachControls.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/hirData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/DocTemplateFolderTreeCtrlData.h"
#include "modules/templates/DocTemplateFolderTreeLoader.h"
#include "modules/templates/DocTemplateTreeCtrlData.h"

#include <new>

namespace dlg_select_doc_template {

constexpr int32_t kNodeBuckets = 101;

} // namespace dlg_select_doc_template

DlgSelectDocTemplate::DlgSelectDocTemplate(DataModelFactory *factory)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_factory(factory) {}

DlgSelectDocTemplate::~DlgSelectDocTemplate() {
    // The tree may outlive its controller on the host's side.
    if (m_tree)
        m_tree->SetController(nullptr);
    // The reverse of the order in BuildTree: the tree data was built on the loader and the node
    // table, the loader on the table. Members that BuildTree never reached are null, and deleting
    // null does nothing.
    delete m_treeData;
    delete m_loader;
    delete m_nodes;
}

void DlgSelectDocTemplate::CreateControls() {
    m_tree = new (std::nothrow) IxTreeCtrl(this, view_select_doc_template::kTree);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    int32_t rc = m_tree && ok && cancel ? 0 : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = AttachControls({m_tree, ok, cancel});
    if (rc != 0) {
        // InitControls tests this pointer, so no tree is built for a dialog that is already
        // ending.
        m_tree = nullptr;
        IxErrorAlert(rc);
        EndDialog();
    }
}

void DlgSelectDocTemplate::InitControls() {
    if (!m_tree)
        return;
    if (const int32_t rc = BuildTree()) {
        IxErrorAlert(rc);
        EndDialog();
    }
}

// Each allocation is tried only if the one before it succeeded, so the single test of m_treeData
// covers all three. Whatever was made before a failure stays in the members for the destructor.
int32_t DlgSelectDocTemplate::BuildTree() {
    m_nodes = new (std::nothrow) ZTObjHashTable(dlg_select_doc_template::kNodeBuckets);
    m_loader = m_nodes ? new (std::nothrow) DocTemplateFolderTreeLoader(m_factory, m_nodes) : nullptr;
    m_treeData = m_loader ? new (std::nothrow) DocTemplateFolderTreeCtrlData(m_nodes, m_loader) : nullptr;
    if (!m_treeData)
        return ZTErr::ALLOCERR;
    int32_t rc = m_treeData->AddNodeIcon(kFolderClass, kFolderIcon);
    if (rc == 0)
        rc = m_treeData->AddNodeIcon(kTemplateClass, kTemplateIcon);
    if (rc != 0)
        return rc;
    m_tree->SetMultiSelect(0);
    m_tree->SetController(m_treeData);
    if ((rc = m_treeData->Load(m_catalogType.ktykeyi, m_cluster.cltkeyi, 1, 0, 0)) != 0)
        return rc;
    // Key 0 means no preselection; the tree is loaded by now and simply opens without one.
    if (m_template.vgbkeyi == 0 || !m_factory)
        return 0;
    // The folders down to the template's own, then the template.
    vgbData row;
    rc = ClientVgbMgr(m_factory).LoadByKey(m_template, row);
    // A template that is no longer in the database is not an error: the user still gets the tree.
    // Other errors go back to InitControls, which ends the dialog.
    if (rc == VESKNGERR_VGB_NOT_IN_DB)
        return 0;
    ZTObjArr path;
    if (rc == 0)
        rc = DocTemplateTreeCtrlData::FindTemplateFolders(m_factory, row, path);
    if (rc == 0)
        rc = path.Add(m_template);
    if (rc == 0)
        ZTDiscard(m_treeData->SelectPath(path, nullptr), "a template not shown selects the last folder found");
    return rc;
}

void DlgSelectDocTemplate::OnOk() {
    vgbKeyObj chosen;
    // Anything but a result of 1, such as a folder being selected, gives key 0 instead of keeping
    // the preselected template.
    if (!m_treeData || m_treeData->GetSelectedTemplate(chosen, nullptr) != 1)
        chosen = vgbKeyObj(0);
    m_template = chosen;
    EndDialog();
}

int32_t RunDocTemplateChooser(DataModelFactory *factory, int32_t catalogType, int32_t cluster, int32_t &templateKey,
                              int32_t &chosen) {
    // Cleared first, so an error and a cancel both leave it 0, with templateKey untouched. After
    // OK without a template selected, chosen is 1 and templateKey 0, so callers have to expect
    // that pair.
    chosen = 0;
    DlgSelectDocTemplate dialog(factory);
    dialog.CatalogType().ktykeyi = catalogType;
    dialog.Cluster().cltkeyi = cluster;
    dialog.Template().vgbkeyi = templateKey;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    templateKey = dialog.Template().vgbkeyi;
    chosen = 1;
    return 0;
}
