/*
 * Owns the working objects for building tables and keeps one element's data loaded between
 * requests. PrepareTableData resolves the document, has ReadConfiguration make the objects and
 * read the settings when the data object is missing, loads the element if needed and lends out the
 * data. Logout drops the data object, so the next such request reads the settings again, while
 * ResetTableData keeps the object and only resets it. The document rows, document table and
 * formats are separate working state with their own reset calls.
 */
#include "modules/tables/ModTable.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dokData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxMsgEventManager.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/tables/ModTableMsgEventReceiver.h"
#include "tables/builder/TableBuilder3.h"
#include "tables/builder/_TMRowArr3.h"
#include "tables/creator/TableObjCreator.h"
#include "tables/creator/TableTxtCreator3.h"
#include "tables/data/LayProTableData.h"
#include "tables/data/ProTableData3.h"
#include "tables/data/TableErrors.h"
#include "tables/document/TabObjDocData.h"
#include "tables/document/_TDTxtRowArr3.h"
#include "tables/format/TableObjFormat.h"
#include "tables/format/TableTxtFormat3.h"

#include <new>

namespace {

// Makes the object when the pointer is still empty; false when memory is short.
template <typename T, typename... Args> bool MakeMissing(std::unique_ptr<T> &owned, Args &&...args) {
    // An existing object is kept and the arguments are then ignored, so a repeated call after a
    // failure makes just what is still missing.
    if (!owned)
        owned.reset(new (std::nothrow) T(std::forward<Args>(args)...));
    return owned != nullptr;
}

} // namespace

ModTable::ModTable() : ModVeskLayoutBase(kModuleId) {}

ModTable::~ModTable() {
    // Explicit resets fix the release order whatever the order of the member declarations: built
    // results first, then the data, the builder and the creators.
    m_builtRows.reset();
    m_builtTextFormat.reset();
    m_builtObjectFormat.reset();
    m_tableData.reset();
    m_builder.reset();
    m_objectCreator.reset();
    m_textCreator.reset();
    m_documentRows.reset();
    m_textFormat.reset();
    m_documentTable.reset();
    m_objectFormat.reset();
}

int32_t ModTable::Init() {
    return CreateListedReceivers();
}

DataModelFactory *ModTable::GetFactory() const {
    IModuleApp *app = GetApp();
    return app ? app->GetDataModelFactory() : nullptr;
}

int32_t ModTable::ReadConfiguration() {
    DataModelFactory *factory = GetFactory();
    // Every owned object is made before the settings are read, so that a failed read leaves
    // nothing half made for the next build to trip over.
    if (factory && !MakeMissing(m_tableData, factory))
        return ZTErr::ALLOCERR;
    if (!MakeMissing(m_builder) || !MakeMissing(m_objectCreator) || !MakeMissing(m_textCreator) ||
        !MakeMissing(m_documentRows) || !MakeMissing(m_documentTable))
        return ZTErr::ALLOCERR;
    // Without a factory this still answers 0 although m_tableData may be empty, so success alone
    // does not promise a data object.
    return factory ? ReadSettings(factory) : 0;
}

int32_t ModTable::ReadSettings(DataModelFactory *factory) {
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0)
        return rc;
    // With no section the sort settings keep the values they had before.
    if (!central)
        return 0;
    central->SetSectionA("TableGenerator", 0);
    int32_t groupSelect = 0;
    int32_t smartSorting = 0;
    int32_t fractionSort = 0;
    ZTDiscard(central->GetLong("GroupSelect", groupSelect, 0), "a missing key reads as 0");
    ZTDiscard(central->GetLong("SmartSorting", smartSorting, 0), "a missing key reads as 0");
    ZTDiscard(central->GetLong("DoFractionSort", fractionSort, 0), "a missing key reads as 0");
    ProTableData3::SetGroupSelect(groupSelect);
    // Fraction sorting counts only together with smart sorting: SmartSorting 0 with DoFractionSort
    // 1 passes 0 and 0.
    ProTableData3::SetSortSettings(smartSorting, smartSorting != 0 ? fractionSort : 0);
    return 0;
}

void ModTable::Logout() {
    m_tableData.reset();
}

int32_t ModTable::ResetTableData() {
    if (m_tableData)
        m_tableData->Reset();
    return 0;
}

void ModTable::SetDataLanguage(const lanKeyObj &language) {
    if (m_tableData)
        m_tableData->SetLanguage(language);
}

int32_t ModTable::PrepareTableData(const IxUIDRef &document, const proKeyObj &element, LayProTableData *&data,
                                   int32_t reload, int32_t alternativeNames) {
    // Cleared first, so that every failing return leaves the caller with null.
    data = nullptr;
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    dokKeyObj documentKey;
    if (!routines.readDocKeyFromDokSlug || routines.readDocKeyFromDokSlug(document, documentKey) == 0 ||
        documentKey.dokkeyi == 0)
        return TableErr::NODATA;
    if (!m_tableData) {
        if (const int32_t rc = ReadConfiguration(); rc != 0)
            return rc;
        if (!m_tableData)
            return TableErr::NODATA;
    }
    // With reload 0 the held data is handed out whichever element it belongs to. A nonzero reload
    // loads only when the element key differs, so changed content under the same key needs
    // ResetTableData first.
    if (reload && !m_tableData->ElementKey.IsEqual(element)) {
        vgbKeyObj docTemplate;
        if (routines.getDocVgbKey)
            ZTDiscard(routines.getDocVgbKey(GetFactory(), document, docTemplate),
                      "without a template the load answers 0xC0007");
        if (const int32_t rc = m_tableData->Load(element, docTemplate); rc != 0) {
            // Forget the element, so that the next request loads it again.
            m_tableData->Reset();
            return rc;
        }
    }
    // Set on every call because the object is shared, and a previous request's choice would
    // otherwise remain.
    m_tableData->CatalogFieldsHidden = 0;
    m_tableData->ListMarkVariant = alternativeNames;
    // The pointer is borrowed and dangles after Logout.
    data = m_tableData.get();
    return 0;
}

void ModTable::ResetWorkingState() {
    // Rows and table are emptied for reuse, but the formats are destroyed, so pointers from
    // MakeTextFormat and MakeObjectFormat end here.
    if (m_documentRows)
        m_documentRows->Clear();
    if (m_documentTable)
        m_documentTable->Clear();
    m_textFormat.reset();
    m_objectFormat.reset();
}

TableTxtFormat3 *ModTable::MakeTextFormat() {
    // Returns the existing format if there is one; DeleteFormats must come first to get a fresh
    // one.
    ZTDiscard(MakeMissing(m_textFormat), "null answers a short memory");
    return m_textFormat.get();
}

TableObjFormat *ModTable::MakeObjectFormat() {
    ZTDiscard(MakeMissing(m_objectFormat), "null answers a short memory");
    return m_objectFormat.get();
}

void ModTable::DeleteFormats() {
    m_textFormat.reset();
    m_objectFormat.reset();
}

ModVeskLayoutBase *MakeModTable() {
    // The caller owns the module and gets null when memory is short.
    return new (std::nothrow) ModTable;
}
