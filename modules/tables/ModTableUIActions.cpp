// The palette's lists and the maintenance of stored matrices and formats.
#include "modules/tables/ModTableUI.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "app/ui/DlgEditText.h"
#include "app/ui/DlgTwoRadioButtons.h"
#include "base/core/container/LBArray2.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kvtData.h"
#include "datamodel/proData.h"
#include "datamodel/tbfData.h"
#include "datamodel/tbmData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/TableMark.h"
#include "host/values/records/TableMatrixMaker.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "managers/proxies/TableFormatMgr.h"
#include "managers/proxies/TableMatrixMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/tables/ModTable.h"
#include "modules/tables/TableParams.h"
#include "modules/tables/TableUIRoutines.h"
#include "tables/data/LayProTableData.h"
#include "ix/objects/TableErrors.h"
#include "tables/format/TableObjFormat.h"
#include "tables/format/TableTxtFormat3.h"
#include "tables/matrix/TableMatrix3.h"

namespace mod_table_ui_actions {

constexpr int32_t kNoneText = 0x60006;
constexpr int32_t kDeleteMatrixText = 0x602EF;
constexpr int32_t kMatrixUsedText = 0x6036A;
constexpr int32_t kDeleteFormatText = 0x606CE;
constexpr int32_t kFormatTitle = 0x602C2;
constexpr int32_t kUpdateFormatText = 0x602CA;
constexpr int32_t kVariantText = 0x60043;
constexpr int32_t kAllVariantsText = 0x60044;
// A bit of the modifier key mask, to be tested with &; 40 & 32 gives 32, so further keys held down
// do not matter.
constexpr int16_t kControlKey = 32;
// Compared with the whole formatLayout value in DeriveFormat, not tested as a bit.
constexpr int32_t kFlatLayout = 0x10000000;

using table_ui::FactoryOf;
using table_ui::Finish;

int32_t TemplateOf(DataModelFactory *factory, const IxUIDRef &document, vgbKeyObj &key) {
    // Cleared first, so a missing routine leaves an empty key. A routine that reports success with
    // key 0 still counts as no template.
    key.Clear();
    const auto read = FrontDocumentRoutinesSlot.Get().getDocVgbKey;
    return read && read(factory, document, key) == 1 && key.vgbkeyi != 0 ? 1 : 0;
}

kvtKeyObj VariantTypeOf(DataModelFactory *factory, const IxUIDRef &document) {
    kvtKeyObj key;
    // A missing routine and a failed read both give the key as it was constructed. Callers pass it
    // on without a test, so a document without a variant type does not stop a list from being
    // read.
    if (const auto read = FrontDocumentRoutinesSlot.Get().getDocKvtKey)
        ZTDiscard(read(factory, document, key), "no variant type reads as 0");
    return key;
}

// Whether the format manager is there and the document has a template (then in templ).
bool TemplateFormats(const TableFormatMgr &formats, DataModelFactory *factory, const IxUIDRef &document,
                     vgbKeyObj &templ) {
    // The order matters: without an attached manager the document is not asked, and templ is then
    // left untouched.
    return formats.IsAttached() && TemplateOf(factory, document, templ);
}

// The call on the format manager with the document's template; 0 without either.
template <class Call> int32_t WithTemplateFormats(DataModelFactory *factory, const IxUIDRef &document, Call call) {
    vgbKeyObj templ;
    TableFormatMgr formats(factory);
    // A missing manager or template is answered with 0, not with an error. The callers clear their
    // output before the call, so to them this looks like an empty list or an empty key.
    return TemplateFormats(formats, factory, document, templ) ? call(formats, templ) : 0;
}

// The matrix dialog's input: the matrices of the document's catalogue type, the element's table
// data and the names the matrices have.
int32_t MatrixDialogInput(ModTable &table, ITableMatrixMgr &matrices, const IxUIDRef &document,
                          const proKeyObj &product, int32_t alternativeNames, LayProTableData *&data,
                          LBObjArr &existing) {
    // The catalogue type is set on the manager before GetMatrixNames runs on the same manager, so
    // the names belong to the document's type. Swapping the two would list names without that
    // restriction.
    if (const int32_t rc = table.SetMatrixCatalogType(document, matrices); rc != 0)
        return rc;
    if (const int32_t rc = table.PrepareTableData(document, product, data, 1, alternativeNames); rc != 0)
        return rc;
    return matrices.GetMatrixNames(-1, existing);
}

// The element's table data read into list; an element without table data leaves it empty.
template <class Read>
int32_t ReadTableData(ModTable &table, const IxUIDRef &document, const proKeyObj &product, int32_t alternativeNames,
                      LBArray2 &list, Read read) {
    LayProTableData *data = nullptr;
    int32_t rc = table.PrepareTableData(document, product, data, 1, alternativeNames);
    // PrepareTableData may succeed without giving data; read is then skipped and list stays as the
    // caller cleared it.
    if (rc == 0 && data)
        rc = read(*data);
    // The code can come from PrepareTableData or from read. In the second case list may be partly
    // filled, so it is cleared before the error is turned into success. Any other error goes back
    // to the caller.
    if (rc == TableErr::NODATA) {
        list.Clear();
        rc = 0;
    }
    return rc;
}

// The names of a format list as the name dialog's refused texts, but for one.
void NamesBut(const LBArray2 &formats, const ZTWString &own, LBArray2 &names) {
    // With the formats A, B and C and the own name B, names receives A and C. Leaving out the own
    // name lets a format keep its name in the dialog, where it would otherwise be refused as
    // taken.
    names.Clear();
    for (int32_t i = 0; i < formats.GetCount(); ++i)
        if (*formats.GetTextAt(i) != own)
            ZTDiscard(names.Add(*formats.GetTextAt(i), formats.GetKeyAt(i)), "a short list refuses fewer names");
}

// The one-line name dialog; 0x70001 on Cancel.
int32_t AskName(ZTWString &name, const LBArray2 &refused) {
    DlgEditText dialog(DlgEditText::kTextMode);
    dialog.titleTextId = kFormatTitle;
    dialog.text = name;
    // The refused names must be in the dialog before DoModal, since the user's input is checked
    // while it is open.
    for (int32_t i = 0; i < refused.GetCount(); ++i)
        ZTDiscard(dialog.forbidden.Add(*refused.GetTextAt(i), refused.GetKeyAt(i)), "as above");
    // A dialog that fails to open gives its own error, which stays distinct from Cancel. In both
    // cases name keeps the caller's text.
    if (const int32_t rc = dialog.DoModal(); rc != 0)
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return ZTErr::CMDCANC;
    name = dialog.text;
    return 0;
}

// An OK/Cancel question; 0x70001 on Cancel.
int32_t AskOk(const ZTWString &question) {
    // Any answer but OK counts as Cancel, including a box that is closed in another way.
    return IxModalAlert(question, IxAlertOk | IxAlertCancel, 3, IxAlertOk) == IxAlertOk ? 0 : ZTErr::CMDCANC;
}

// The placed table built again for its element, and its object format (kind 1) or text format
// read back from it.
int32_t DeriveFormat(ModTable &module, const IxUIDRef &document, const IxUIDRef &frame, const IxUIDRef &story,
                     int32_t start, int32_t end, const proKeyObj &product, TableParams &params, IxUIDRef &table,
                     int32_t kind, TableTxtFormat3 &textFormat, TableObjFormat &objectFormat) {
    TableMatrix3 matrix;
    // The table is built first because the format is read back from the result. The handle in
    // table and the values in params are passed by reference, so the caller must go on with these
    // and not with earlier copies.
    if (const int32_t rc = module.BuildTableForParams(document, frame, story, start, end, product, params, 0, 0,
                                                      nullptr, nullptr, nullptr, table, matrix);
        rc != 0)
        return rc;
    // Only one of the two formats is filled: objectFormat for kind 1, textFormat for kind 0. The
    // caller has to pick the one that matches the kind it passed.
    return kind ? module.DeriveObjectFormat(table, 0, objectFormat)
                : module.DeriveTextFormat(document, frame, story, start, end,
                                          params.formatLayout == kFlatLayout ? 1 : 0, 0, 0, textFormat);
}

} // namespace mod_table_ui_actions

int32_t ModTableUI::ListPaletteGroupFields(const IxUIDRef &document, const proKeyObj &product, int32_t wanted,
                                           LBArray2 &list) {
    list.Clear();
    int32_t rc = 0;
    // Without a product or a table module the list is not an error; it just holds the "none" entry
    // added at the end.
    if (product.prokeyi != 0 && m_table) {
        rc = mod_table_ui_actions::ReadTableData(
            *m_table, document, product, m_alternativeFieldTranslations, list,
            [&](LayProTableData &data) { return data.GetVaryingFields(list, wanted); });
        // Sorted before the "none" entry goes in, so that this entry stays on top whatever its
        // text is.
        if (rc == 0)
            rc = list.SortByText(1);
    }
    if (rc != 0)
        return rc;
    // The entry has the key 0, which ListPaletteGroupValues takes as "no field". With the fields
    // Colour and Length the list reads none, Colour, Length.
    return list.InsertAt(0, GetTextById(mod_table_ui_actions::kNoneText), 0);
}

int32_t ModTableUI::ListPaletteGroupValues(const IxUIDRef &document, const proKeyObj &product, int32_t field,
                                           LBArray2 &list) {
    list.Clear();
    int32_t rc = 0;
    // Field 0 is the "none" entry of the field list; it has no values, so the element's data is
    // not loaded for it.
    if (field != 0 && product.prokeyi != 0 && m_table) {
        rc = mod_table_ui_actions::ReadTableData(
            *m_table, document, product, m_alternativeFieldTranslations, list,
            [&](LayProTableData &data) { return data.GetFieldValues(field, list); });
    }
    if (rc != 0)
        return rc;
    // Here "none" stands in for an empty list only; as soon as there is one value, the entry is
    // left out.
    return list.GetCount() == 0 ? list.Add(GetTextById(mod_table_ui_actions::kNoneText), 0) : 0;
}

int32_t ModTableUI::ListFormatsOfMatrix(const IxUIDRef &document, const tbmKeyObj &matrix, int32_t kind,
                                        LBArray2 &list) {
    // Cleared before anything can fail, because WithTemplateFormats answers 0 without touching the
    // list when the document has no template.
    list.Clear();
    DataModelFactory *factory = mod_table_ui_actions::FactoryOf(*this);
    return mod_table_ui_actions::WithTemplateFormats(
        factory, document, [&](ITableFormatMgr &formats, const vgbKeyObj &templ) {
            return formats.ListFormatsOfMatrix(templ, matrix, mod_table_ui_actions::VariantTypeOf(factory, document),
                                               int16_t(kind), list);
        });
}

int32_t ModTableUI::ListFormats(const IxUIDRef &document, int32_t kind, LBArray2 &list) {
    list.Clear();
    DataModelFactory *factory = mod_table_ui_actions::FactoryOf(*this);
    return mod_table_ui_actions::WithTemplateFormats(
        factory, document, [&](ITableFormatMgr &formats, const vgbKeyObj &templ) {
            return formats.ListFormats(templ, mod_table_ui_actions::VariantTypeOf(factory, document), int16_t(kind),
                                       list);
        });
}

int32_t ModTableUI::GetMatrixOfFormat(const IxUIDRef &document, const tbfKeyObj &format, tbmKeyObj &matrix) {
    // An empty key together with the answer 0 is what a caller gets when there is no template, so
    // the key has to be tested as well as the result.
    matrix.Clear();
    return mod_table_ui_actions::WithTemplateFormats(mod_table_ui_actions::FactoryOf(*this), document,
                                                     [&](ITableFormatMgr &formats, const vgbKeyObj &templ) {
                                                         return formats.GetFormatMatrix(templ, format, matrix);
                                                     });
}

int32_t ModTableUI::NewMatrix(const IxUIDRef &document, const TableParams &params, const proKeyObj &product,
                              tbmKeyObj &created) {
    created.Clear();
    // The right is checked before any data is read or a dialog opens, so a user without it sees no
    // dialog whose result could not be stored.
    if (const int32_t rc = CheckMaintenanceRight(); rc != 0)
        return rc;
    DataModelFactory *factory = mod_table_ui_actions::FactoryOf(*this);
    TableMatrixMgr matrices(factory);
    if (!m_table || !matrices.IsAttached())
        return TableErr::NODATA;
    LayProTableData *data = nullptr;
    LBObjArr existing;
    if (const int32_t rc = mod_table_ui_actions::MatrixDialogInput(*m_table, matrices, document, product,
                                                                   m_alternativeFieldTranslations, data, existing);
        rc != 0)
        return rc;

    TableMatrix3 matrix;
    // The key selects the starting matrix: -1 stands for a direct table, whose matrix is kept in
    // the document, a key such as 17 loads the stored matrix, and 0 leaves the matrix empty.
    if (params.matrixKey == -1) {
        // A placed direct text table gives its own matrix; a table object starts empty.
        TableParams placed;
        int32_t start = 0, end = -1;
        IxUIDRef frame, story, table;
        if (FindPlacedTable(document, &start, &end, &placed, &frame, &story, &table) && table.IsNull() &&
            placed.matrixKey == -1) {
            TableMark mark;
            int32_t markStart = 0, markEnd = 0;
            // A mark that is missing or carries no matrix is no error; the dialog then starts with
            // an empty matrix.
            if (IxMarkTextUtils::GetMarkAt(story, start, markStart, markEnd, mark) != 0 && mark.matrix)
                if (const int32_t rc = CopyTableMatrix(matrix, *mark.matrix); rc != 0)
                    return rc;
        }
    } else if (params.matrixKey > 0) {
        if (const int32_t rc = m_table->LoadMatrix(document, tbmKeyObj(params.matrixKey), matrix); rc != 0)
            return rc;
    }
    int32_t result = 0;
    ZTWString name;
    // The last argument leaves the dialog editable, and existing gives it the names already in
    // use. Finish takes Cancel out of the errors, so the caller sees 0 and created stays empty.
    if (const int32_t rc = RunMatrixDialog(document, matrix, data, result, params.selField, params.selValue,
                                           params.selText, &name, &existing, 0);
        rc != 0)
        return mod_table_ui_actions::Finish(rc);
    // The dialog can end without an error and still have nothing to store.
    if (!result)
        return 0;
    // The matrix is stored with the kind of the data it was designed on; without data the kind is
    // 0.
    return matrices.CreateMatrix(name, int16_t(data ? data->GetDataKind() : 0), matrix, created);
}

int32_t ModTableUI::EditMatrix(const IxUIDRef &document, const TableParams &params, const proKeyObj &product) {
    DataModelFactory *factory = mod_table_ui_actions::FactoryOf(*this);
    TableMatrixMgr matrices(factory);
    if (!m_table || !matrices.IsAttached())
        return TableErr::NODATA;
    // Three cases follow: a key above 0 is a stored matrix, -1 the matrix of a placed direct
    // table, and anything else, such as 0, leaves nothing to edit.
    if (params.matrixKey > 0) {
        // A stored matrix is maintenance; the matrix of a placed direct table lives only in its
        // document, which the palette lets any user edit.
        if (const int32_t rc = CheckMaintenanceRight(); rc != 0)
            return rc;
        LayProTableData *data = nullptr;
        LBObjArr existing;
        if (const int32_t rc = mod_table_ui_actions::MatrixDialogInput(*m_table, matrices, document, product,
                                                                       m_alternativeFieldTranslations, data, existing);
            rc != 0)
            return rc;
        const tbmKeyObj key(params.matrixKey);
        TableMatrix3 matrix;
        ZTWString name;
        if (const int32_t rc = m_table->LoadMatrix(document, key, matrix); rc != 0)
            return rc;
        if (const int32_t rc = matrices.GetMatrixName(key, name); rc != 0)
            return rc;
        // A matrix in use is checked against the product's data first and then opened with the
        // read-only switch set, because formats or tables already rely on it.
        const int32_t used = matrices.IsMatrixUsed(key);
        if (used) {
            if (const int32_t rc = m_table->CheckMatrixForData(document, product, params); rc != 0)
                return rc;
        }
        int32_t result = 0;
        if (const int32_t rc = RunMatrixDialog(document, matrix, data, result, params.selField, params.selValue,
                                               params.selText, &name, &existing, used ? 1 : 0);
            rc != 0)
            return mod_table_ui_actions::Finish(rc);
        // The key stays the same even when the name was changed, so whatever refers to the matrix
        // by key keeps its reference.
        return result ? matrices.UpdateMatrix(key, name, matrix) : 0;
    }
    if (params.matrixKey != -1)
        return 0;
    // The matrix of a placed direct table, repaired and put back into the table.
    TableParams placed;
    int32_t start = 0, end = -1;
    IxUIDRef frame, story, table;
    proKeyObj element;
    // The selection is read again instead of relying on params alone, since the placement and the
    // product are needed to write the table back. A table with a stored matrix is left alone here.
    if (!FindPlacedTableWithProduct(document, start, end, placed, frame, story, table, element) ||
        placed.matrixKey != -1)
        return 0;
    TableMatrix3 matrix;
    int32_t matrixFlag = 0;
    // This call fetches the matrix as the placed table has it. The flag it sets is handed on to
    // BuildTable below, so both builds work with the same value.
    int32_t rc = m_table->BuildTableForParams(document, frame, story, start, end, element, placed, 1, 0, &matrixFlag,
                                              nullptr, nullptr, table, matrix);
    // A matrix that does not fit the data, or data that is not homogeneous, is just what the
    // dialog is there to repair, so these two errors let the edit go on. Any other error ends it.
    if (rc != 0 && rc != TableErr::MATRIX_NOTFIT && rc != TableErr::INHOMOGENEOUS)
        return rc;
    LayProTableData *data = nullptr;
    if ((rc = m_table->PrepareTableData(document, element, data, 0, m_alternativeFieldTranslations)) != 0)
        return rc;
    int32_t result = 0;
    // The parameters of the placed table are used, not those of the palette. Name and other names
    // are null because a matrix that lives in the document has none.
    if ((rc = RunMatrixDialog(document, matrix, data, result, placed.selField, placed.selValue, placed.selText, nullptr,
                              nullptr, 0)) != 0)
        return mod_table_ui_actions::Finish(rc);
    if (!result)
        return 0;
    // With the Control key held down the module's formats are dropped before the table is built
    // again, so the rebuild cannot pick them up.
    if (IxUtils::GetModifierKeys() & mod_table_ui_actions::kControlKey)
        m_table->DeleteFormats();
    // Built with the edited matrix before the document is changed; if the build fails, the placed
    // table stays as it was.
    if ((rc = m_table->BuildTable(document, element, placed, nullptr, &matrixFlag, &matrix, nullptr)) != 0)
        return rc;
    // The handle tells the two sorts of table apart: a valid one is a table object, a null one a
    // text table that is replaced by its range in the story.
    if (table.IsValid())
        return m_table->PutObjectTable(document, frame, story, table, start, start, element, placed, &matrix);
    return m_table->PutTextTable(document, frame, story, start, end, element, placed, 1, &matrix);
}

int32_t ModTableUI::DeleteMatrix(const IxUIDRef &document, const tbmKeyObj &matrix) {
    if (const int32_t rc = CheckMaintenanceRight(); rc != 0)
        return rc;
    TableMatrixMgr matrices(mod_table_ui_actions::FactoryOf(*this));
    if (!m_table || !matrices.IsAttached())
        return TableErr::NODATA;
    // Has to come before GetTemplateNames, so that the manager works on the catalogue type of this
    // document.
    if (const int32_t rc = m_table->SetMatrixCatalogType(document, matrices); rc != 0)
        return rc;
    LBObjArr templates;
    if (const int32_t rc = matrices.GetTemplateNames(matrix, templates); rc != 0)
        return rc;
    ZTWString question = GetTextById(mod_table_ui_actions::kDeleteMatrixText);
    // The user is told how many templates use the matrix before deciding. With three templates,
    // the text with the number 3 is added in brackets; with none the question stays short.
    if (templates.GetCount() > 0) {
        ZTWString used;
        // The count is cast to long, so the format text must take its number as a long.
        used.Format(GetTextById(mod_table_ui_actions::kMatrixUsedText).GetText(), long(templates.GetCount()));
        question.Append(u" (");
        question.Append(used);
        question.Append(u")");
    }
    // Cancel is no error: nothing has been changed yet and the caller gets 0.
    if (mod_table_ui_actions::AskOk(question) != 0)
        return 0;
    return matrices.DeleteMatrix(matrix);
}

int32_t ModTableUI::FindPlacedTableWithProduct(const IxUIDRef &document, int32_t &start, int32_t &end,
                                               TableParams &params, IxUIDRef &frame, IxUIDRef &story, IxUIDRef &table,
                                               proKeyObj &product) {
    // Cleared first, so that no key of an earlier call remains when no table is found.
    product.prokeyi = 0;
    product.prokavkeyi = 0;
    if (!FindPlacedTable(document, &start, &end, &params, &frame, &story, &table))
        return 0;
    komKeyObj component;
    DataModelFactory *factory = mod_table_ui_actions::FactoryOf(*this);
    // With a story the component is looked up by the text range, otherwise by the frame alone. An
    // end that is not behind start becomes start, which turns a range such as 0 to -1 into the
    // empty range 0 to 0.
    const int32_t found = story.IsValid() ? GetComponentOfSelection(factory, document, frame, product, component, story,
                                                                    start, end > start ? end : start)
                                          : GetComponentOfItem(factory, document, frame, product, component);
    return found;
}

int32_t ModTableUI::FormatFromDocumentStart(const IxUIDRef &document, FormatSource &source) {
    // Reset at the start, so an early error cannot leave a found flag from earlier use.
    source.found = false;
    if (const int32_t rc = CheckMaintenanceRight(); rc != 0)
        return rc;
    DataModelFactory *factory = mod_table_ui_actions::FactoryOf(*this);
    source.formats.reset(new TableFormatMgr(factory));
    if (!m_table || !source.formats ||
        !mod_table_ui_actions::TemplateFormats(*source.formats, factory, document, source.templ))
        return TableErr::NODATA;
    // A missing table is not an error: the answer is 0 with found false. Callers therefore have to
    // test both, and with nothing selected they end quietly.
    source.found = FindPlacedTableWithProduct(document, source.start, source.end, source.params, source.frame,
                                              source.story, source.table, source.product) != 0;
    return 0;
}

int32_t ModTableUI::NewFormatFromDocument(const IxUIDRef &document, tbfKeyObj &created) {
    created.Clear();
    DataModelFactory *factory = mod_table_ui_actions::FactoryOf(*this);
    FormatSource source;
    // Covers two ends in one: an error is passed on, and without a placed table rc is 0, so
    // nothing happens.
    if (const int32_t rc = FormatFromDocumentStart(document, source); rc != 0 || !source.found)
        return rc;
    // The names are references into source and follow the order of the members of FormatSource.
    // Adding or moving a member there means changing this line and the one in
    // UpdateFormatFromDocument.
    auto &[formats, templ, found, params, start, end, frame, story, table, product] = source;
    const int32_t kind = table.IsValid() ? 1 : 0;
    // The new format is derived from the table as it stands, so the key of the format it was
    // placed with is dropped before the table is built again.
    params.formatKey = 0;
    TableTxtFormat3 textFormat;
    TableObjFormat objectFormat;
    int32_t rc = mod_table_ui_actions::DeriveFormat(*m_table, document, frame, story, start, end, product, params,
                                                    table, kind, textFormat, objectFormat);
    if (rc != 0)
        return rc;
    // Proposed under the matrix's name; the template's names are refused.
    ZTWString name;
    LBObjArr matrices;
    m_table->ListMatrices(document, matrices);
    // The name stays empty when no matrix in the list has the table's key, for example for a
    // direct table with key -1.
    for (int32_t i = 0; i < matrices.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const tbmKeyObj *>(matrices.GetDataSet(i));
            key && key->tbmkeyi == params.matrixKey)
            name = matrices.GetName(i);
    LBArray2 existing;
    // Read after the format was derived, so a table that cannot be built gives its error before
    // the user is asked for a name.
    if ((rc = formats->ListFormats(templ, mod_table_ui_actions::VariantTypeOf(factory, document), -1, existing)) != 0)
        return rc;
    LBArray2 refused;
    mod_table_ui_actions::NamesBut(existing, ZTWString(), refused);
    if ((rc = mod_table_ui_actions::AskName(name, refused)) != 0)
        return mod_table_ui_actions::Finish(rc);
    // The number passed and the type of the format belong together: 1 with the object format, 0
    // with the text format.
    if (kind)
        return formats->InsertFormat(name, templ, tbmKeyObj(params.matrixKey), 1, objectFormat, created);
    return formats->InsertFormat(name, templ, tbmKeyObj(params.matrixKey), 0, textFormat, created);
}

int32_t ModTableUI::UpdateFormatFromDocument(const IxUIDRef &document) {
    FormatSource source;
    if (const int32_t rc = FormatFromDocumentStart(document, source); rc != 0 || !source.found)
        return rc;
    auto &[formats, templ, found, params, start, end, frame, story, table, product] = source;
    const int32_t kind = table.IsValid() ? 1 : 0;
    // The key has to be copied before the next line clears it in params; it names the stored
    // format that is overwritten at the end.
    const tbfKeyObj key(params.formatKey, 0);
    params.formatKey = 0;
    ZTWString name;
    int32_t rc = formats->GetFormatName(templ, key, name);
    // A format that was deleted since the table was placed, or a table placed without one, gets an
    // error of its own.
    if (rc == VESKNGERR_TBF_NOTFOUND)
        return TableErr::FORMAT_UNDEFINED;
    if (rc != 0)
        return rc;
    TableTxtFormat3 stored;
    // Needed for text formats only. It is loaded before the question is shown, and its field
    // settings go into the derived format at the end.
    if (!kind && (rc = m_table->LoadTextFormat(document, key, stored)) != 0)
        return rc;
    int32_t allVariants = 0;
    if ((rc = formats->IsFormatForAllVariants(templ, key, allVariants)) != 0)
        return rc;
    TableTxtFormat3 textFormat;
    TableObjFormat objectFormat;
    if ((rc = mod_table_ui_actions::DeriveFormat(*m_table, document, frame, story, start, end, product, params, table,
                                                 kind, textFormat, objectFormat)) != 0)
        return rc;
    DlgTwoRadioButtons question(mod_table_ui_actions::kUpdateFormatText);
    question.firstTextId = mod_table_ui_actions::kVariantText;
    question.secondTextId = mod_table_ui_actions::kAllVariantsText;
    // The choice starts at what is stored: a format for all variants preselects 2, any other 1.
    // The answer is turned back the same way below, so OK without a change keeps the setting.
    question.selection = allVariants ? 2 : 1;
    if ((rc = question.DoModal()) != 0)
        return rc;
    if (question.GetResult() != question.GetOkButtonId())
        return 0;
    const int32_t all = question.selection == 2 ? 1 : 0;
    if (kind)
        return formats->UpdateFormat(key, name, objectFormat, all);
    // Has to come before UpdateFormat, which would otherwise overwrite the stored field settings
    // with those of the derived format. If copying fails, nothing is stored.
    if (const int32_t copied = textFormat.CopyFieldSettings(stored); copied != 0)
        return copied;
    return formats->UpdateFormat(key, name, textFormat, all);
}

int32_t ModTableUI::EditFormat(const IxUIDRef &document, const tbfKeyObj &format) {
    if (const int32_t rc = CheckMaintenanceRight(); rc != 0)
        return rc;
    DataModelFactory *factory = mod_table_ui_actions::FactoryOf(*this);
    vgbKeyObj templ;
    TableFormatMgr formats(factory);
    // Without a table module, manager or template there is nothing to edit, which is answered with
    // 0 here.
    if (!m_table || !mod_table_ui_actions::TemplateFormats(formats, factory, document, templ))
        return 0;
    const kvtKeyObj variantType = mod_table_ui_actions::VariantTypeOf(factory, document);
    // The component at the text selection, else of the selected page item, gives the fields.
    proKeyObj product;
    komKeyObj component;
    IxUIDRef frame, story;
    int32_t start = 0, end = 0, length = 0;
    IxUIDRefList items;
    // The text selection is preferred because it names the component more closely than the page
    // item does. The product is only needed for the field names, so a failed lookup does not stop
    // the edit.
    if (IxTextUtils::GetTextSelection(frame, story, start, end, length) == 1 && story.IsValid())
        ZTDiscard(GetComponentOfSelection(factory, document, frame, product, component, story, start, end),
                  "without a component the field names stay empty");
    else if (IxLayoutUtils::GetSelection(&items, 0) == 1 && items.GetCount() > 0)
        ZTDiscard(GetComponentOfItem(factory, document, *items.GetAt(0), product, component), "as above");
    ZTWString name;
    int16_t type = 0;
    // Name, type and the list of other names are read in a chain that stops at the first error,
    // before any dialog is opened.
    int32_t rc = formats.GetFormatName(templ, format, name);
    if (rc == 0)
        rc = formats.GetFormatType(templ, format, type);
    LBArray2 existing;
    if (rc == 0)
        rc = formats.ListFormats(templ, variantType, -1, existing);
    if (rc != 0)
        return rc;
    LBArray2 refused;
    // The format's own name is left out of the refused ones, so OK without renaming is accepted.
    mod_table_ui_actions::NamesBut(existing, name, refused);
    // For type 1, an object format, only the name can be changed here. An unchanged name saves the
    // call to the database.
    if (type == 1) {
        ZTWString renamed = name;
        if ((rc = mod_table_ui_actions::AskName(renamed, refused)) != 0)
            return mod_table_ui_actions::Finish(rc);
        return renamed != name ? formats.RenameFormat(format, renamed) : 0;
    }
    TableTxtFormat3 stored;
    if ((rc = m_table->LoadTextFormat(document, format, stored)) != 0)
        return rc;
    // Read here just to be handed back to UpdateFormat, so editing the characteristics does not
    // change which variants the format is for.
    int32_t allVariants = 0;
    if ((rc = formats.IsFormatForAllVariants(templ, format, allVariants)) != 0)
        return rc;
    LBArray2 fields;
    // Without a product the field list stays empty and the dialog still opens.
    if (product.prokeyi != 0) {
        LayProTableData *data = nullptr;
        if ((rc = m_table->PrepareTableData(document, product, data, 1, m_alternativeFieldTranslations)) != 0)
            return rc;
        if (data && (rc = data->GetFieldList(fields)) != 0)
            return rc;
    }
    // A dialog that was not set ends like Cancel: nothing is stored and the answer is 0.
    if (!m_dialogs.textFormat)
        return 0;
    // The dialog works on a copy, so the loaded format stays unchanged whatever the user does.
    TableTxtFormat3 copy;
    if ((rc = copy.Assign(stored)) != 0)
        return rc;
    LBObjArr others;
    for (int32_t i = 0; i < refused.GetCount(); ++i)
        ZTDiscard(others.Add(*refused.GetTextAt(i), tbfKeyObj(refused.GetKeyAt(i), 0)), "as above");
    ZTWString edited = name;
    // Here edited goes in as the current name and comes back as the chosen one; others holds the
    // names it may not take.
    if ((rc = m_dialogs.textFormat(copy, edited, others, fields)) != 0)
        return mod_table_ui_actions::Finish(rc);
    return formats.UpdateFormat(format, edited, copy, allVariants);
}

int32_t ModTableUI::DeleteFormat(const tbfKeyObj &format) {
    // The order is right, manager, question: the user is not asked to confirm a deletion that
    // could not be carried out.
    if (const int32_t rc = CheckMaintenanceRight(); rc != 0)
        return rc;
    TableFormatMgr formats(mod_table_ui_actions::FactoryOf(*this));
    if (!formats.IsAttached())
        return TableErr::NODATA;
    if (mod_table_ui_actions::AskOk(GetTextById(mod_table_ui_actions::kDeleteFormatText)) != 0)
        return 0;
    return formats.DeleteFormat(format);
}
