#include "modules/docpalette/DlgSelectDoc.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/cltData.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/strData.h"
#include "db/LongKeyObj.h"
#include "ix/core/IxPlugin.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/docpalette/OpenDocListBoxData.h"
#include "modules/docpalette/OpenDocTreeCtrlData.h"
#include "modules/docpalette/OpenDocTreeLoader.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxRider.h"

#include <new>

namespace {

// Indented entries are the group members of the entry above them.
bool IsMemberEntry(const ZTWString *text) {
    return text && text->GetLength() >= 2 && text->GetAt(0) == u' ' && text->GetAt(1) == u' ';
}

} // namespace

DlgSelectDoc::DlgSelectDoc(VeskLayoutApp *app, int32_t mode, int32_t titleTextId)
    : DlgBaseDialog(kWindowId, kResourceId, titleTextId, 0), m_app(app), m_titleTextId(titleTextId), m_mode(mode) {}

DlgSelectDoc::~DlgSelectDoc() {
    DeleteResults();
}

void DlgSelectDoc::DeleteResults() {
    for (int32_t i = 0; i < m_results.GetCount(); ++i)
        delete m_results.At(i);
    m_results.SetSize(0);
}

int32_t DlgSelectDoc::GetSelectedCount() {
    return m_selectedDocuments.GetCount();
}

bool DlgSelectDoc::IsActionAllowed(int32_t command) {
    if (command == kCommandOk || command == kCommandApply)
        return GetSelectedCount() > 0;
    return false;
}

int32_t DlgSelectDoc::CollectResults(int32_t command) {
    if (!IsActionAllowed(command))
        return 0;
    const int32_t count = GetSelectedCount();
    for (int32_t i = 0; i < count; ++i) {
        auto *param = new (std::nothrow) DocParam();
        if (!param)
            return ZTErr::ALLOCERR;
        const int32_t rc = FillDocParam(i, *param, command);
        if (rc != 0) {
            delete param;
            return rc;
        }
        if (m_results.Add(param) != 0) {
            delete param;
            return ZTErr::ALLOCERR;
        }
    }
    return 0;
}

int32_t DlgSelectDoc::FillDocParam(int32_t index, DocParam &param, int32_t command) {
    (void)command;
    param._nKtyKey = m_ktyKey;
    param._nKatKey = m_katKey;
    param._nKavKey = m_topVariantKey;
    param._nContentKavKey = m_selectedVariantKey;
    param._nAquKavKey = m_selectedVariantKey;
    param._nPavKey = m_selectedPaginationKey;
    param._nDokKey = m_selectedDocuments.GetAt(index);
    return 0;
}

int32_t DlgSelectDoc::OnDropDocuments(int32_t kind, const DlgSelectDocumentMessage &message) {
    (void)kind;
    (void)message;
    return 0;
}

int32_t DlgSelectDoc::GetResults(DocParamArr &target) const {
    for (int32_t i = 0; i < target.GetCount(); ++i)
        delete target.At(i);
    target.SetSize(0);
    for (int32_t i = 0; i < m_results.GetCount(); ++i) {
        auto *copy = new (std::nothrow) DocParam(*m_results.At(i));
        if (!copy || target.Add(copy) != 0) {
            delete copy;
            for (int32_t j = 0; j < target.GetCount(); ++j)
                delete target.At(j);
            target.SetSize(0);
            return ZTErr::ALLOCERR;
        }
    }
    return 0;
}

void DlgSelectDoc::CreateControls() {
    m_rider = new (std::nothrow) IxRider(this, kRiderId);
    if (!m_rider) {
        IxErrorAlert(ZTErr::ALLOCERR);
        EndDialog();
        return;
    }
    // Attached, the tab control hears the user switch the pages; a window not yet on the host
    // has no widget to attach to and keeps the pages as added.
    ZTDiscard(m_rider->Attach(), "without its widget the tab control only keeps its pages");
}

void DlgSelectDoc::OnOk() {
    DeleteResults();
    const int32_t rc = CollectResults(kCommandOk);
    if (rc != 0) {
        // A partial list never leaves the dialog.
        DeleteResults();
        if (rc != kDocumentLocked)
            IxErrorAlert(rc);
        return;
    }
    m_confirmed = 1;
    EndDialog();
}

void DlgSelectDoc::OnCancel() {
    m_confirmed = 0;
    EndDialog();
}

void DlgSelectDoc::SetTreeSelection(int32_t ktyKey, int32_t katKey, int32_t strKey, int32_t hirKey, int32_t thrKey) {
    m_ktyKey = ktyKey;
    m_katKey = katKey;
    m_strKey = strKey;
    m_hirKey = hirKey;
    m_thrKey = thrKey;
}

void DlgSelectDoc::SetVariantEntries(const LBArray2 &entries, int32_t selected) {
    m_variantEntries.CopyFrom(entries);
    m_variantIndex = selected;
    ReadVariantSelection();
}

void DlgSelectDoc::SetPaginationEntries(const LBArray2 &entries, int32_t selected) {
    m_paginationEntries.CopyFrom(entries);
    m_selectedPaginationKey =
        selected >= 0 && selected < m_paginationEntries.GetCount() ? m_paginationEntries.GetKeyAt(selected) : 0;
}

void DlgSelectDoc::SetSelectedDocuments(const ZTKeyArr &documents) {
    m_selectedDocuments.CopyFrom(documents);
}

void DlgSelectDoc::ReadVariantSelection() {
    m_topVariantKeys.FreeBlock();
    m_selectedVariantKeys.FreeBlock();
    m_topVariantKey = 0;
    m_selectedVariantKey = 0;
    const int32_t count = m_variantEntries.GetCount();
    if (m_variantIndex < 0 || m_variantIndex >= count)
        return;
    m_selectedVariantKey = m_variantEntries.GetKeyAt(m_variantIndex);
    if (m_selectedVariantKey != 0) {
        m_selectedVariantKeys.Add(m_selectedVariantKey);
    } else {
        for (int32_t i = 0; i < count; ++i)
            m_selectedVariantKeys.AddUnique(m_variantEntries.GetKeyAt(i));
    }
    int32_t top = m_variantIndex;
    while (top > 0 && IsMemberEntry(m_variantEntries.GetTextAt(top)))
        --top;
    m_topVariantKey = m_variantEntries.GetKeyAt(top);
    if (m_topVariantKey != 0) {
        m_topVariantKeys.Add(m_topVariantKey);
    } else {
        for (int32_t i = 0; i < count; ++i)
            if (m_variantEntries.GetKeyAt(i) != 0)
                m_topVariantKeys.AddUnique(m_variantEntries.GetKeyAt(i));
    }
}

int32_t DlgSelectDoc::PresetSettings(ZTConfig *config, const DocParam &param) {
    auto *app = dynamic_cast<VeskLayoutAppImpl *>(IxPlugin::Get());
    if (!config || param._nDokKey == 0 || param._nKavKey == 0 || !app)
        return 0;
    DataModelFactory *factory = app->GetDataModelFactory();
    if (!factory)
        return ZTErr::SQL_NOSRV;
    int32_t project = param._nKatKey;
    if (project == 0) {
        dokData row;
        if (const int32_t rc = ClientDokMgr(factory).LoadByKey(dokKeyObj(param._nDokKey, param._nKavKey), row, 0))
            return rc;
        project = row.dokkatkeyi;
    }
    int32_t projectType = param._nKtyKey;
    if (projectType == 0) {
        katData row;
        if (const int32_t rc = ClientKatMgr(factory).LoadByKey(katKeyObj(project), row, 0))
            return rc;
        projectType = row.katktykeyi;
    }
    config->m_section = ZTString("DlgSelectDoc");
    using K = OpenDocTreeLoader;
    ZTObjArr path;
    int32_t rc = path.Add(ktyKeyObj(projectType));
    if (rc == 0 && param._nCltKey != 0)
        rc = path.Add(cltKeyObj(param._nCltKey));
    if (rc == 0)
        rc = path.Add(LongKeyObj(projectType, K::kAllProjects));
    if (rc == 0)
        rc = path.Add(katKeyObj(project));
    if (rc == 0 && param._nStrKey != 0)
        rc = path.Add(strKeyObj(param._nStrKey));
    ZTObjHashTable nodes;
    OpenDocTreeLoader loader(app, &nodes);
    OpenDocTreeCtrlData tree(app, &nodes, &loader);
    if (rc == 0)
        rc = tree.SavePath(config, path);
    ZTObjArr selection;
    if (rc == 0)
        rc = selection.Add(dokKeyObj(param._nDokKey, param._nKavKey));
    OpenDocListBoxData list(app, 0);
    if (rc == 0)
        rc = list.SaveSelection(config, selection);
    if (rc != 0)
        return rc;
    ZTDiscard(config->SetLong("catalogvariantkey", param._nKavKey), "an unstored key opens at the default");
    if (param._nContentKavKey != 0)
        ZTDiscard(config->SetLong("contentcatalogvariantkey", param._nContentKavKey),
                  "an unstored key opens at the default");
    if (param._nPavKey != 0)
        ZTDiscard(config->SetLong("paginavariantkey", param._nPavKey), "an unstored key opens at the default");
    return 0;
}
