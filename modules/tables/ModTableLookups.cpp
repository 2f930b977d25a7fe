// The table module's lookups: the element's data and selection, the matrices of the document's
// catalogue type and the formats of its template.
#include "app/core/FrontDocumentSeam.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/atyData.h"
#include "datamodel/etyData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/tbfData.h"
#include "datamodel/tbmData.h"
#include "managers/proxies/TableFormatMgr.h"
#include "managers/proxies/TableMatrixMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/tables/ModTable.h"
#include "modules/tables/TableParams.h"
#include "tables/builder/TableBuilder3.h"
#include "tables/data/LayProTableData.h"
#include "tables/data/TableErrors.h"
#include "tables/format/TableObjFormat.h"
#include "tables/format/TableTxtFormat3.h"
#include "tables/matrix/TableMatrix3.h"

#include <memory>
#include <new>

namespace {

// The field ids of catalogue fields.
constexpr int32_t kFirstCatalogField = 400;
constexpr int32_t kLastCatalogField = 499;
// The format kinds of a tbf row.
constexpr int16_t kTextFormat = 0;
constexpr int16_t kObjectFormat = 1;

bool UsesCatalogField(const ZTKeyArr &ids) {
    for (int32_t i = 0; i < ids.GetCount(); ++i)
        if (ids.GetAt(i) >= kFirstCatalogField && ids.GetAt(i) <= kLastCatalogField)
            return true;
    return false;
}

// Formats are looked up generic: the table generator never reads a variant's own row.
tbfKeyObj Generic(const tbfKeyObj &key) {
    return tbfKeyObj(key.tbfkeyi, 0);
}

} // namespace

int32_t ModTable::GetTemplateKey(const IxUIDRef &document, vgbKeyObj &key) const {
    key.Clear();
    const auto read = FrontDocumentRoutinesSlot.Get().getDocVgbKey;
    if (!read || read(GetFactory(), document, key) == 0 || key.vgbkeyi == 0)
        return VESKNGERR_TBF_NOTFOUND;
    return 0;
}

int32_t ModTable::SelectTableData(const IxUIDRef &document, const proKeyObj &element, int32_t selField,
                                  int32_t &selValue, const ZTWString &selText, int32_t alternativeNames,
                                  const ZTKeyArr *fieldIds) {
    const ZTKeyArr none;
    const ZTKeyArr &ids = fieldIds ? *fieldIds : none;
    LayProTableData *data = nullptr;
    int32_t rc = PrepareTableData(document, element, data, 1, alternativeNames);
    if (rc == 0)
        rc = data->RestrictFieldList(ids);
    if (rc == 0 && selField != 0 && selValue == -1)
        rc = data->ValueTextToId(selField, selText, selValue);
    if (rc == 0)
        rc = m_builder->SetData(data);
    if (rc == 0)
        rc = m_builder->SelectRecords(selField, selValue);
    if (rc == 0)
        m_placeholderFilter.SetCatalogFields(data->CatalogFieldsHidden == 0 ? 1 : 0);
    return rc;
}

void ModTable::GetSelectionText(ZTWString &text, const IxUIDRef &document, const proKeyObj &element,
                                const TableParams &params) {
    text = params.selText;
    if (text.GetLength() != 0 || params.selField == 0 || params.selValue == -1)
        return;
    LayProTableData *data = nullptr;
    ZTWString found;
    if (PrepareTableData(document, element, data, 1, 0) == 0 &&
        data->ValueIdToText(params.selField, params.selValue, found) == 0)
        text = found;
}

int32_t ModTable::ResolveSelectionValue(const IxUIDRef &document, const proKeyObj &element, int32_t selField,
                                        const ZTWString &text, int32_t &valueId) {
    valueId = -1;
    LayProTableData *data = nullptr;
    const int32_t rc = PrepareTableData(document, element, data, 1, 0);
    return rc != 0 ? rc : data->ValueTextToId(selField, text, valueId);
}

void ModTable::ListGroupFields(const IxUIDRef &document, const atyKeyObj &articleType, const etyKeyObj &elementType,
                               LBArray2 &fields) {
    fields.Clear();
    DataModelFactory *factory = GetFactory();
    const auto readType = FrontDocumentRoutinesSlot.Get().getDocKtyKey;
    ktyKeyObj catalogType;
    if (!factory || !readType || readType(factory, document, catalogType) == 0 || catalogType.ktykeyi == 0)
        return;
    // A data source of its own: listing must not disturb the current element's.
    std::unique_ptr<LayProTableData> lister(new (std::nothrow) LayProTableData(factory));
    if (!lister)
        return;
    lister->ktykeyi = catalogType.ktykeyi;
    if (lister->GetFieldListOfTypes(elementType.etykeyi, articleType.atykeyi, fields) != 0)
        fields.Clear();
}

int32_t ModTable::SetMatrixCatalogType(const IxUIDRef &document, ITableMatrixMgr &matrices) {
    const auto readType = FrontDocumentRoutinesSlot.Get().getDocKtyKey;
    ktyKeyObj catalogType;
    if (!readType || readType(GetFactory(), document, catalogType) == 0 || catalogType.ktykeyi == 0)
        return 0;
    if (matrices.GetProjectType().IsEqual(catalogType))
        return 0;
    return matrices.LoadProjectType(catalogType);
}

int32_t ModTable::LoadMatrix(const IxUIDRef &document, const tbmKeyObj &key, TableMatrix3 &matrix) {
    TableMatrixMgr matrices(GetFactory());
    if (!matrices.IsAttached()) {
        ZTDiscard(matrix.Clear(), "a cleared matrix has nothing left to fail on");
        return TableErr::NODATA;
    }
    if (const int32_t rc = SetMatrixCatalogType(document, matrices); rc != 0) {
        ZTDiscard(matrix.Clear(), "a cleared matrix has nothing left to fail on");
        return rc;
    }
    return matrices.GetMatrix(key, matrix);
}

void ModTable::ListMatrices(const IxUIDRef &document, LBObjArr &matrices) {
    matrices.DeleteAll();
    TableMatrixMgr manager(GetFactory());
    const auto readType = FrontDocumentRoutinesSlot.Get().getDocKtyKey;
    ktyKeyObj catalogType;
    if (!manager.IsAttached() || !readType || readType(GetFactory(), document, catalogType) == 0 ||
        catalogType.ktykeyi == 0)
        return;
    if (SetMatrixCatalogType(document, manager) != 0 || !m_tableData)
        return;
    if (manager.GetMatrixNames(static_cast<int16_t>(m_tableData->GetDataKind()), matrices) != 0)
        matrices.DeleteAll();
}

int32_t ModTable::CheckMatrixForData(const IxUIDRef &document, const proKeyObj &element, const TableParams &params) {
    LayProTableData *data = nullptr;
    int32_t rc = PrepareTableData(document, element, data, 1, 0);
    if (rc != 0 || !data)
        return rc;
    TableMatrix3 matrix;
    ZTKeyArr ids;
    rc = LoadMatrix(document, tbmKeyObj(params.matrixKey), matrix);
    if (rc == 0)
        rc = matrix.CollectFieldIds(ids);
    if (rc == 0)
        rc = data->RestrictFieldList(ids);
    int32_t value = params.selValue;
    if (rc == 0 && params.selField != 0 && value == -1)
        rc = data->ValueTextToId(params.selField, params.selText, value);
    if (rc == 0)
        rc = m_builder->SetData(data);
    if (rc == 0)
        rc = m_builder->SelectRecords(params.selField, value);
    if (rc == 0)
        rc = m_builder->ApplyMatrix(matrix, true, true);
    if (rc == 0)
        m_placeholderFilter.SetCatalogFields(UsesCatalogField(ids) ? 1 : 0);
    return rc;
}

int32_t ModTable::CheckMatrix(const IxUIDRef &document, const proKeyObj &element, const TableParams &params,
                              int32_t &applies) {
    applies = 0;
    LayProTableData *data = nullptr;
    if (const int32_t rc = PrepareTableData(document, element, data, 1, 0); rc != 0 || !data)
        return rc;
    const int32_t rc = CheckMatrixForData(document, element, params);
    if (rc == 0)
        applies = 1;
    if (rc == 0 || rc == TableErr::NODATA || rc == TableErr::MATRIX_NOTFIT || rc == TableErr::MATRIX_DELETED ||
        rc == VESKNGERR_TBM_NOTFOUND)
        return 0;
    return rc;
}

int32_t ModTable::LoadFormatOfKind(const IxUIDRef &document, const tbfKeyObj &key, int16_t kind, ZTBlob &format) {
    vgbKeyObj docTemplate;
    if (const int32_t rc = GetTemplateKey(document, docTemplate); rc != 0)
        return rc;
    TableFormatMgr formats(GetFactory());
    return formats.IsAttached() ? formats.LoadFormat(docTemplate, Generic(key), kind, format) : VESKNGERR_TBF_NOTFOUND;
}

int32_t ModTable::LoadTextFormat(const IxUIDRef &document, const tbfKeyObj &key, TableTxtFormat3 &format) {
    ZTDiscard(format.Clear(), "a cleared format has nothing left to fail on");
    return LoadFormatOfKind(document, key, kTextFormat, format);
}

int32_t ModTable::LoadObjectFormat(const IxUIDRef &document, const tbfKeyObj &key, TableObjFormat &format) {
    ZTDiscard(format.Clear(), "a cleared format has nothing left to fail on");
    return LoadFormatOfKind(document, key, kObjectFormat, format);
}

int32_t ModTable::MapFormatToTemplate(const IxUIDRef &document, const tbfKeyObj &key, tbfKeyObj &mapped) {
    mapped.Clear();
    vgbKeyObj docTemplate;
    if (const int32_t rc = GetTemplateKey(document, docTemplate); rc != 0)
        return rc;
    TableFormatMgr formats(GetFactory());
    return formats.IsAttached() ? formats.ResolveFormat(Generic(key), docTemplate, mapped) : VESKNGERR_TBF_NOTFOUND;
}

int32_t ModTable::MapFormatKey(const IxUIDRef &document, TableParams &params) {
    if (params.formatKey == 0 || params.formatKey == -1)
        return 0;
    tbfKeyObj mapped;
    const int32_t rc = MapFormatToTemplate(document, tbfKeyObj(params.formatKey, 0), mapped);
    if (rc == 0)
        params.formatKey = mapped.tbfkeyi;
    return rc;
}

void ModTable::GetFormatName(ZTWString &name, const IxUIDRef &document, const tbfKeyObj &key) {
    name = ZTWString();
    vgbKeyObj docTemplate;
    TableFormatMgr formats(GetFactory());
    if (!formats.IsAttached() || GetTemplateKey(document, docTemplate) != 0)
        return;
    if (formats.GetFormatName(docTemplate, Generic(key), name) != 0)
        name = ZTWString();
}

int32_t ModTable::GetFormatVariant(const IxUIDRef &document, const TableParams &params) {
    if (params.matrixKey == -1 || params.formatKey == 0)
        return 0;
    vgbKeyObj docTemplate;
    TableFormatMgr formats(GetFactory());
    if (!formats.IsAttached() || GetTemplateKey(document, docTemplate) != 0)
        return 0;
    int32_t generic = 1;
    if (formats.IsFormatForAllVariants(docTemplate, tbfKeyObj(params.formatKey, 0), generic) != 0 || generic)
        return 0;
    const auto readVariant = FrontDocumentRoutinesSlot.Get().getDocKvtKey;
    kvtKeyObj variantType;
    if (!readVariant || readVariant(GetFactory(), document, variantType) == 0)
        return 0;
    return variantType.kvtkeyi;
}

void ModTable::GetTableCounts(int32_t &columnGroups, int32_t &rowRun) const {
    columnGroups = m_builder ? m_builder->GetColumnTreeTopCount() : 0;
    rowRun = m_builder ? m_builder->GetLongestBodyRowRun() : 0;
    if (rowRun == 0)
        rowRun = 1;
}

int32_t ModTable::GetGroupLayout(int32_t &columnsOnly) const {
    columnsOnly = 0;
    const int32_t columns = m_builder ? m_builder->GetColumnTreeTopCount() : 0;
    const int32_t rows = m_builder ? m_builder->GetRowTreeTopCount() : 0;
    if (columns == 0)
        return 1;
    if (rows == 0) {
        columnsOnly = 1;
        return 1;
    }
    return 0;
}
