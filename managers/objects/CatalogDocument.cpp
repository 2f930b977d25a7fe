/*
 * Keeps one dok row with its surroundings and reaches the rest through managers built from
 * m_factory. The row exists twice, as current and as saved data, and m_state records a changed
 * page range. User fields take the path from document to catalogue to catalogue type, whose
 * definitions decide how a stored text is shown or parsed; an edited text goes to the document
 * manager and not into m_data. The variants that take the document form two levels, filled by
 * AddEquivalent, which needs the level-0 rows before the level-1 rows that refer to them. Workflow
 * status is not stored here but asked for by document key, variant key and object type.
 */
#include "managers/objects/CatalogDocument.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dvaData.h"
#include "datamodel/dveData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/rfaData.h"
#include "datamodel/strData.h"
#include "datamodel/staData.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogType.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/objects/FieldDef.h"
#include "managers/proxies/WorkflowObjectMgr.h"
#include "managers/values/ValueObject.h"
#include "managers/values/WorkflowObject.h"
#include "platform/sys/Memory.h"

namespace {

// Object type of catalogue documents in the workflow.
constexpr int16_t kWorkflowType = 150;
// dokvf1c; the ten user fields follow it.
constexpr int32_t kFirstUserFieldColumn = 14;

// Wraps plain key numbers as kavKeyObj in the order of the keys. It does not empty the output, so
// the callers reset it first; on an error the entries added so far remain.
int32_t AppendVariants(const ZTKeyArr &keys, ZTObjArr &out) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const int32_t err = out.Add(kavKeyObj(keys.GetAt(i))))
            return err;
    return 0;
}

} // namespace

// Current and saved data start as equal copies of the row. The key is made of two parts, dokkeyi
// and dokkavkeyi, and is not touched by later changes to the data.
CatalogDocument::CatalogDocument(ZTUnknown *factory, const dokData &row)
    : m_factory(factory), m_key(row.dokkeyi, row.dokkavkeyi), m_data(row), m_state(1), m_saved(row),
      m_rasterFields(101) {
    // Set before the first key goes in, because the variant lists are promised in ascending order.
    m_equivalents.SetSorted(1);
}

CatalogDocument::~CatalogDocument() = default;

void *CatalogDocument::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void CatalogDocument::operator delete(void *block) noexcept {
    psys::Free(block);
}

void CatalogDocument::SetDataRaw(const dokData &row) {
    m_data = row;
}

int32_t CatalogDocument::UpdateData(const dokData &row) {
    DocumentMgr documents(m_factory);
    return documents.UpdateCatalogDocument(row);
}

void CatalogDocument::SetPageRange(int32_t first, int32_t last) {
    // Writing the same range again must not mark the document as modified.
    if (first == m_data.doksnei && last == m_data.doksnli)
        return;
    m_data.doksnei = first;
    m_data.doksnli = last;
    m_state.Change(2);
}

katKeyObj CatalogDocument::GetCatalogKey() const {
    return katKeyObj(m_data.dokkatkeyi);
}

dvaKeyObj CatalogDocument::GetDocumentVariantKey() const {
    return dvaKeyObj(m_data.dokdvakeyi);
}

strKeyObj CatalogDocument::GetStructureKey() const {
    return strKeyObj(m_data.dokstrkeyi);
}

int16_t CatalogDocument::GetStatus() const {
    WorkflowObjectMgr workflow(m_factory);
    return workflow.GetStatusKey(m_data.dokkeyi, m_data.dokkavkeyi, kWorkflowType);
}

staKeyObj CatalogDocument::GetStatusKey() const {
    WorkflowObjectMgr workflow(m_factory);
    return workflow.GetStatusKeyObj(m_data.dokkeyi, m_data.dokkavkeyi, kWorkflowType);
}

int32_t CatalogDocument::GetWorkflowValue() const {
    WorkflowObjectMgr workflow(m_factory);
    const WorkflowObject *object = workflow.FindWorkflowObject(m_data.dokkeyi, m_data.dokkavkeyi, kWorkflowType);
    return object ? object->GetWorkingPlan() : 0;
}

// Without a workflow object nothing happens and nothing is reported. The loaded status is left
// alone, so the way from the old status to the new one can still be judged.
void CatalogDocument::SetStatus(int16_t status) {
    WorkflowObjectMgr workflow(m_factory);
    if (WorkflowObject *object = workflow.FindWorkflowObject(m_data.dokkeyi, m_data.dokkavkeyi, kWorkflowType))
        object->SetStatus(status);
}

// Example for a document with dokkeyi 12 and dokkavkeyi 3: a level-0 row with dvekavkeyi 3 and
// dvekvekeyi 8 adds variant 8. A level-1 row with dvekavkeyi 8 and dvekvekeyi 20 then maps 20 to
// 8. Had the second row come first, 8 would be unknown and the row would be dropped with result 0.
int32_t CatalogDocument::AddEquivalent(const dveData &row) {
    if (row.dvedokkeyi != m_data.dokkeyi)
        return 0;
    if (row.dvelvls == 0) {
        // The same dokkeyi can come with another variant, so the second half of the document key
        // is compared too.
        if (row.dvekavkeyi != m_data.dokkavkeyi)
            return 0;
        return m_equivalents.AddUnique(row.dvekvekeyi);
    }
    if (row.dvelvls == 1 && m_equivalents.Find(row.dvekavkeyi) >= 0)
        return m_secondLevel.Set(row.dvekvekeyi, row.dvekavkeyi);
    return 0;
}

int32_t CatalogDocument::GetEquivalentVariantKeys(ZTKeyArr &out) const {
    return out.AssignKeys(m_equivalents);
}

int32_t CatalogDocument::ListEquivalentVariants(ZTObjArr &out) const {
    out.Reset(0);
    return AppendVariants(m_equivalents, out);
}

// With the map 20 to 8, 21 to 8 and 22 to 9, variant 5 gives 5, 8, 9: repeated parents collapse. A
// level-0 variant to which nothing is mapped does not appear; ListEquivalentVariants has those.
int32_t CatalogDocument::ListMappedVariants(const kavKeyObj &variant, ZTObjArr &out) const {
    out.Reset(0);
    ZTKeyArr members;
    members.SetSorted(1);
    int32_t err = members.AddUnique(variant.kavkeyi);
    const ZTKeyArr &values = m_secondLevel.GetValueArr();
    for (int32_t i = 0; i < values.GetCount() && !err; ++i)
        err = members.AddUnique(values.GetAt(i));
    return err ? err : AppendVariants(members, out);
}

kavKeyObj CatalogDocument::GetParentVariant(const kavKeyObj &variant) const {
    int32_t parent = 0;
    // A miss sets the key to 0 explicitly, so the result does not depend on what Lookup leaves in
    // the variable.
    if (!m_secondLevel.Lookup(variant.kavkeyi, parent))
        parent = 0;
    return kavKeyObj(parent);
}

// Goes up to the parent and collects the variants that share it, so a mapped variant is itself in
// the result: with 20 and 21 both mapped to 8, asking for 20 gives 20 and 21.
int32_t CatalogDocument::ListSiblingVariants(const kavKeyObj &variant, ZTObjArr &out) const {
    out.Reset(0);
    ZTKeyArr siblings;
    if (const int32_t err = m_secondLevel.GetKeysOfValue(GetParentVariant(variant).kavkeyi, siblings))
        return err;
    return AppendVariants(siblings, out);
}

int32_t CatalogDocument::AddRasterFieldAssignment(const rfaData &row) {
    // Overwriting the held object in place keeps its address, so a pointer got earlier from
    // FindRasterFieldAssignment shows the new values.
    if (auto *held = dynamic_cast<rfaData *>(m_rasterFields.Find(row.rfakeyi))) {
        *held = row;
        return 0;
    }
    rfaData *copy = row.Clone();
    if (!copy)
        return ZTErr::ALLOCERR;
    const int32_t err = m_rasterFields.Insert(copy);
    // The table takes the copy only when the insert succeeds; until then it belongs to this
    // method.
    if (err)
        delete copy;
    return err;
}

// A linear search that moves the table's own cursor, which is why the method is not const. It must
// not be called in the middle of another walk over m_rasterFields.
const rfaData *CatalogDocument::FindRasterFieldAssignment(int16_t page, int16_t field) {
    for (ZTHashObj *entry = m_rasterFields.First(); entry; entry = m_rasterFields.Next()) {
        const auto *row = static_cast<const rfaData *>(entry);
        if (row->rfasnrs == page && row->rfarfns == field)
            return row;
    }
    return nullptr;
}

// --- user fields ------------------------------------------------------------------------------

CatalogType *CatalogDocument::FindCatalogType() const {
    // Both steps are repeated on each call and the result is not kept, so a changed dokkatkeyi
    // takes effect at once.
    ClientCatalogMgr catalogs(m_factory);
    const Catalog *catalog = catalogs.FindCatalog(GetCatalogKey());
    return catalog ? catalog->GetCatalogType() : nullptr;
}

const FieldDef *CatalogDocument::GetFieldDefinition(int32_t index) const {
    if (index < 0 || index >= kUserFields)
        return nullptr;
    const CatalogType *type = FindCatalogType();
    return type ? type->GetDocumentField(index) : nullptr;
}

// Null stands for an index outside 0 to 9, a missing catalogue or type, or a field the type does
// not use; callers cannot tell these apart.
const FieldDef *CatalogDocument::FindDefinedField(int32_t index) const {
    // The type holds a placeholder of type 0 for every field it does not use.
    const FieldDef *definition = GetFieldDefinition(index);
    return definition && definition->IsDefined() ? definition : nullptr;
}

int32_t CatalogDocument::GetUserFieldCount() const {
    const CatalogType *type = FindCatalogType();
    return type ? type->GetUsedFieldCount(CatalogType::DocumentFields) : 0;
}

ZTWString CatalogDocument::GetUserFieldText(int32_t index) const {
    const FieldDef *definition = FindDefinedField(index);
    if (!definition)
        return ZTWString();
    ZTWString text;
    // Field 0 reads column 14 and field 9 column 23.
    ZTDiscard(FormatFieldText(text, m_data.GetWText(kFirstUserFieldColumn + index), *definition, 0, 1, 2),
              "a value that cannot be formatted shows as it is formatted so far");
    return text;
}

int32_t CatalogDocument::SetUserFieldText(int32_t index, const ZTWString &text) {
    const FieldDef *definition = FindDefinedField(index);
    if (!definition)
        return 0;
    ZTWString stored;
    if (const int32_t rc = ParseFieldText(stored, text, *definition, 0, 1, 2))
        return rc;
    const int32_t column = kFirstUserFieldColumn + index;
    // Compared in stored form, so a text that merely looks different but parses to the same value
    // causes no update.
    if (stored == m_data.GetWText(column))
        return 0;
    // The change is made in a copy, so a refused value leaves the document's own row untouched.
    dokData copy(m_data);
    if (const int32_t rc = copy.SetValue(column, stored))
        return rc;
    return UpdateData(copy);
}

const KtyDocumentScope *CatalogDocument::GetDocumentScopeFields() const {
    CatalogType *type = FindCatalogType();
    return type ? type->GetDocumentScope() : nullptr;
}
