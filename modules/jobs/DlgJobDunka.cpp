#include "modules/jobs/DlgJobDunka.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "base/core/list/MCVarData2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/abpData.h"
#include "datamodel/staData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/DunkaDocJobInfo.h"
#include "managers/objects/DunkaJobInfo.h"
#include "managers/proxies/ClientAbpMgr.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

#include <new>
#include <string>

namespace dlg_job_dunka {

constexpr int32_t Text(int32_t block, int32_t id) {
    return (block << 16) | id;
}
constexpr int32_t kEmbeddedKind = 3;
constexpr int32_t kOneProperty = Text(6, 0x644), kProperties = Text(6, 0x645);
constexpr int32_t kPropertyTitle = Text(6, 0x4AB), kValueTitle = Text(6, 0x22);
constexpr int32_t kColumnFlags = 9;
constexpr int32_t kGeneralTitle = 0xAF0003, kDocumentTitle = 0xAF0004, kConfigurationText = 0xAF0005;
const char16_t *const kUnknown = u"???";

ZTWString Ascii(const std::string &text) {
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

ZTWString Number(int32_t value) {
    return Ascii(std::to_string(value));
}

// Formatted as 8-bit text and widened in the default code page; empty for the null date when
// asked.
ZTWString DateText(const ZTDatum &date, bool emptyWhenNull) {
    if (emptyWhenNull && date.IsNull())
        return ZTWString();
    ZTString text;
    ZTDiscard(date.Format(text, "%x %X"), "the format always succeeds");
    ZTWString out;
    out.AssignFromString(text, 0);
    return out;
}

ZTWString StateText(int16_t state) {
    switch (state) {
    case 1:
        return GetTextById(Text(6, 0x4C6));
    case 2:
        return GetTextById(Text(6, 0x4B9));
    case 3:
        return GetTextById(Text(6, 0x4BA));
    default:
        return ZTWString(kUnknown);
    }
}

// A row that is not there reads as no name; any other failure stops the fill.
int32_t NameOrUnknown(int32_t rc, int32_t notFound, int32_t key, const ZTWString &name, ZTWString &out) {
    if (rc == notFound || (rc == 0 && key == 0)) {
        out = ZTWString(kUnknown);
        return 0;
    }
    if (rc == 0)
        out = name;
    return rc;
}

} // namespace dlg_job_dunka

namespace djd = dlg_job_dunka;


PalJobDunkaTab::PalJobDunkaTab(int32_t windowId, int32_t resourceId, int32_t titleText, int32_t listId,
                               const char *modelName)
    : IxPallete(windowId, resourceId, DlgJobDunka::kWindowId, djd::kEmbeddedKind, titleText, -1), m_listId(listId),
      m_modelName(modelName) {}

PalJobDunkaTab::~PalJobDunkaTab() {
    if (m_list)
        m_list->SetListData(nullptr);
    delete m_model;
}

void PalJobDunkaTab::CreateControls() {
    m_list = new (std::nothrow) IxListBox(this, m_listId);
    if (!m_list) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    m_list->SetDisplayParams(djd::kOneProperty, djd::kProperties);
    if (AttachControls({m_list}) != 0)
        m_list = nullptr;
}

int32_t PalJobDunkaTab::MakeModel() {
    if (m_model)
        return 0;
    m_model = new (std::nothrow) MCVarData2(m_modelName, -1, nullptr);
    int32_t rc = m_model ? 0 : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = m_model->AddColumnWithTextId(kPropertyColumn, djd::kColumnFlags, djd::kPropertyTitle, 125, -1, -1);
    if (rc == 0)
        rc = m_model->AddColumnWithTextId(kValueColumn, djd::kColumnFlags, djd::kValueTitle, 200, -1, -1);
    return rc;
}

void PalJobDunkaTab::InitControls() {
    const int32_t rc = MakeModel();
    if (rc == 0 && m_list)
        m_list->SetListData(m_model);
    if (rc != 0)
        IxErrorAlert(rc);
}

int32_t PalJobDunkaTab::AddProperty(int32_t nameText, const ZTWString &value) {
    if (const int32_t rc = MakeModel())
        return rc;
    LBArray2 cells;
    int32_t rc = cells.Add(GetTextById(nameText), kPropertyColumn);
    if (rc == 0)
        rc = cells.Add(value, kValueColumn);
    if (rc == 0)
        rc = m_model->AddRowWithCells(m_nextRow, cells, 0);
    if (rc == 0)
        ++m_nextRow;
    return rc;
}

PalJobDunkaGeneral::PalJobDunkaGeneral()
    : PalJobDunkaTab(kWindowId, kResourceId, djd::kGeneralTitle, kList, "PalJobDunkaGeneral") {}

void PalJobDunkaGeneral::Fill() {
    if (!m_job)
        return;
    const aufData &job = m_job->GetJob();
    const struct {
        int32_t name;
        ZTWString value;
    } rows[] = {
        {djd::Text(6, 0x20), djd::Number(job.aufkeyi)},
        {djd::Text(6, 0x21), job.aufbezc},
        {djd::Text(6, 0x4BD), djd::DateText(job.aufaufd, false)},
        {djd::Text(6, 0x4BB), job.aufbnunamc},
        {djd::Text(6, 0x4B7), djd::StateText(job.aufstas)},
        {djd::Text(6, 0x4BC), job.auferlbnuc},
        {djd::Text(6, 0x4C7), djd::DateText(job.aufbisd, false)},
        {djd::Text(6, 0x4BE), djd::DateText(job.auferld, true)},
    };
    int32_t rc = 0;
    for (const auto &row : rows)
        if (rc == 0)
            rc = AddProperty(row.name, row.value);
    if (rc != 0)
        IxErrorAlert(rc);
}

PalJobDunkaDocument::PalJobDunkaDocument(IModuleApp *app)
    : PalJobDunkaTab(kWindowId, kResourceId, djd::kDocumentTitle, kList, "PalJobDunkaDocument"), m_app(app) {}

void PalJobDunkaDocument::CreateControls() {
    PalJobDunkaTab::CreateControls();
    if (!m_list)
        return;
    m_label =
        new (std::nothrow) IxStaticText(this, view_pal_job_dunka_document::kConfiguration, djd::kConfigurationText);
    // The host finds a widget by its first id: the field has the next one.
    m_field = m_label ? new (std::nothrow) IxEdit(this, view_pal_job_dunka_document::kConfiguration + 1, 0) : nullptr;
    if (!m_field) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    if (AttachControls({m_label, m_field}) != 0)
        m_field = nullptr;
}

void PalJobDunkaDocument::InitControls() {
    PalJobDunkaTab::InitControls();
    if (m_field)
        m_field->Show(0);
}

ZTWString PalJobDunkaDocument::GetConfigurationText() const {
    ZTWString text;
    if (m_field)
        m_field->GetText(text);
    return text;
}

void PalJobDunkaDocument::Fill() {
    if (!m_job || m_job->GetKind() != DunkaJobInfo::kDocumentJob)
        return;
    const DunkaDocJobDetails &d = static_cast<const DunkaDocJobInfo *>(m_job)->GetDetails();
    if (m_field)
        m_field->SetText(d.documentText1);
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const ZTWString pages = d.firstPage == d.lastPage
                                ? djd::Number(d.firstPage)
                                : djd::Ascii(std::to_string(d.firstPage) + " - " + std::to_string(d.lastPage));
    int32_t rc = AddProperty(djd::Text(6, 0x20), djd::Number(d.documentKey));
    if (rc == 0)
        rc = AddProperty(djd::Text(6, 0x3F), d.catalogName);
    if (rc == 0)
        rc = AddProperty(djd::Text(6, 0x43), d.variantName);
    if (rc == 0)
        rc = AddProperty(djd::Text(6, 0x47), pages);
    if (rc == 0)
        rc = AddProperty(djd::Text(6, 0x2C), djd::Number(d.fileVersion));
    ZTWString name;
    if (rc == 0) {
        abpData plan;
        const int32_t read = factory ? ClientAbpMgr(factory).LoadByKey(abpKeyObj(d.workflowKey), plan) : 0;
        rc = djd::NameOrUnknown(read, VESKNGERR_ABP_NOT_IN_DB, plan.abpkeyi, plan.abpbezc, name);
    }
    if (rc == 0)
        rc = AddProperty(djd::Text(6, 0x4D8), name);
    if (rc == 0) {
        staData status;
        const int32_t read = factory ? ClientStaMgr(factory).LoadByKey(staKeyObj(d.workflowStatus), status) : 0;
        rc = djd::NameOrUnknown(read, VESKNGERR_STA_NOT_IN_DB, status.stakeys, status.stabezc, name);
    }
    if (rc == 0)
        rc = AddProperty(djd::Text(6, 0x4CB), name);
    if (rc == 0)
        rc = AddProperty(djd::Text(6, 0x653), d.assetStatusText);
    if (rc == 0) {
        vgbData docTemplate;
        const int32_t read = factory ? ClientVgbMgr(factory).LoadByKey(vgbKeyObj(d.templateKey), docTemplate) : 0;
        rc = djd::NameOrUnknown(read, VESKNGERR_VGB_NOT_IN_DB, docTemplate.vgbkeyi, docTemplate.vgbbezc, name);
    }
    if (rc == 0)
        rc = AddProperty(djd::Text(6, 0x5D), name);
    if (rc == 0)
        rc = AddProperty(djd::Text(6, 0x27), d.fileEditor);
    if (rc == 0)
        rc = AddProperty(djd::Text(6, 0x2A), d.fileChangedBy);
    if (rc == 0)
        rc = AddProperty(djd::Text(6, 0x2B), djd::DateText(d.fileDate, true));
    if (rc != 0)
        IxErrorAlert(rc);
}

DlgJobDunka::DlgJobDunka(IModuleApp *app) : IxDialog(kWindowId, kResourceId, kTitleText, 0), m_app(app) {}

DlgJobDunka::~DlgJobDunka() {
    for (int32_t i = 0; i < m_ownedCount; ++i)
        delete m_owned[i];
}

int32_t DlgJobDunka::AddPage(IxWindow *page) {
    if (!page)
        return ZTErr::ALLOCERR;
    IxWindowManager *windows = IxWindowManager::Get();
    // A tab the window list holds goes with the dialog's window; any other is ours to delete.
    if ((!windows || windows->FindWindow(page->GetWindowId()) != page) && m_ownedCount < 2)
        m_owned[m_ownedCount++] = page;
    return 0;
}

void DlgJobDunka::CreateControls() {
    m_rider = new (std::nothrow) IxRider(this, view_job_dunka::kRider);
    m_ok = m_rider ? new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK) : nullptr;
    int32_t rc = m_ok ? AttachControls({m_rider, m_ok}) : ZTErr::ALLOCERR;
    if (!m_ok)
        IxErrorAlert(rc);
    m_general = rc == 0 ? new (std::nothrow) PalJobDunkaGeneral() : nullptr;
    if (rc == 0)
        rc = AddPage(m_general);
    m_document = rc == 0 ? new (std::nothrow) PalJobDunkaDocument(m_app) : nullptr;
    if (rc == 0)
        rc = AddPage(m_document);
    if (rc == ZTErr::ALLOCERR && m_rider)
        IxErrorAlert(rc);
    if (rc != 0) {
        m_rider = nullptr;
        m_ok = nullptr;
        EndDialog();
        return;
    }
    m_rider->AddTab(PalJobDunkaGeneral::kWindowId);
    m_rider->AddTab(PalJobDunkaDocument::kWindowId);
    m_rider->SelectTab(PalJobDunkaGeneral::kWindowId);
    m_general->SetJob(m_job);
    m_document->SetJob(m_job);
}

void DlgJobDunka::InitControls() {
    if (m_general)
        m_general->Fill();
    if (m_document && m_job && m_job->GetKind() == DunkaJobInfo::kDocumentJob)
        m_document->Fill();
    if (m_ok)
        m_ok->Show(1);
}
