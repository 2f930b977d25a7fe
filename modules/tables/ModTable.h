// The table module: for the whole session it owns what turns database data into tables (the
// table data of the current element, the builder, both creators, the current formats and the
// tables last read back from a document). Every table operation runs as one of its methods.
#pragma once

#include "app/contracts/IModTable.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/vgbData.h"
#include "modules/tables/LayTabPlhHandler.h"

#include <cstdint>
#include <functional>
#include <memory>

class _DTabLineArr;
class ZTBlob;
class DataModelFactory;
class ITableFormatMgr;
class ITableMatrixMgr;
class LBArray2;
class LBObjArr;
class IxUIDRefList;
class PlhMark;
class ZTObjArr;
class TableMatrix3;
class TableParams;
class TabTxtPlainParams;
class _TMRowArr3;
class ZTKeyArr;
class atyKeyObj;
class komKeyObj;
class etyKeyObj;
class tbfKeyObj;
class tbmKeyObj;
class LayProTableData;
class TableBuilder3;
class TableObjCreator;
class TableTxtCreator3;
class TableTxtFormat3;
class TableObjFormat;
class TabObjDocData;
class _TDTxtRowArr3;

class ModTable : public ModVeskLayoutBase, public IModTable {
public:
    static constexpr int32_t kModuleId = 1026;

    ModTable();
    ~ModTable() override;

    // Makes the module's message receiver; 0x70019 when it cannot be made.
    [[nodiscard]] int32_t Init() override;
    // At every login: makes what is still missing of the owned objects, then reads the three
    // table settings of the central configuration. A failed settings read is returned with
    // every owned object in place.
    [[nodiscard]] int32_t ReadConfiguration() override;
    // Drops the table data only; the next login makes a new one.
    void Logout() override;
    // The table user interface, which holds this module.
    bool MakeGivenModule(ModVeskLayoutBase *&made) override;

    [[nodiscard]] int32_t ResetTableData() override;
    void SetDataLanguage(const lanKeyObj &language) override;
    [[nodiscard]] int32_t PrepareTableData(const IxUIDRef &document, const proKeyObj &element, LayProTableData *&data,
                                           int32_t reload, int32_t alternativeNames) override;
    void ResetWorkingState() override;

    // Prepares the element's data, restricts it to the field ids (all fields without them),
    // looks the selection value up from the text when it is -1 (written back) and hands data
    // and selection to the builder.
    [[nodiscard]] int32_t SelectTableData(const IxUIDRef &document, const proKeyObj &element, int32_t selField,
                                          int32_t &selValue, const ZTWString &selText, int32_t alternativeNames,
                                          const ZTKeyArr *fieldIds);
    // The selection's display text: the parameters' own, else the text of their value; an
    // error leaves the text as it was.
    void GetSelectionText(ZTWString &text, const IxUIDRef &document, const proKeyObj &element,
                          const TableParams &params);
    [[nodiscard]] int32_t ResolveSelectionValue(const IxUIDRef &document, const proKeyObj &element, int32_t selField,
                                                const ZTWString &text, int32_t &valueId);
    // (name, field id) of the fields that can group a table; empty on error.
    void ListGroupFields(const IxUIDRef &document, const atyKeyObj &articleType, const etyKeyObj &elementType,
                         LBArray2 &fields) override;
    // The matrix manager switched to the document's catalogue type; nothing without one.
    [[nodiscard]] int32_t SetMatrixCatalogType(const IxUIDRef &document, ITableMatrixMgr &matrices);
    // 0xE005B when the matrix is not one of the document's catalogue type.
    [[nodiscard]] int32_t LoadMatrix(const IxUIDRef &document, const tbmKeyObj &key, TableMatrix3 &matrix);
    // (name, key) of the matrices of the table data's kind; empty without one.
    void ListMatrices(const IxUIDRef &document, LBObjArr &matrices);
    // The error of a strict trial application of the parameters' matrix to the element's data.
    [[nodiscard]] int32_t CheckMatrixForData(const IxUIDRef &document, const proKeyObj &element,
                                             const TableParams &params);
    // 1 in the flag when the matrix applies; a matrix that does not fit or is gone is 0.
    [[nodiscard]] int32_t CheckMatrix(const IxUIDRef &document, const proKeyObj &element, const TableParams &params,
                                      int32_t &applies);
    // The format of the document's template; a row of the other kind leaves the format empty.
    [[nodiscard]] int32_t LoadTextFormat(const IxUIDRef &document, const tbfKeyObj &key, TableTxtFormat3 &format);
    [[nodiscard]] int32_t LoadObjectFormat(const IxUIDRef &document, const tbfKeyObj &key, TableObjFormat &format);
    [[nodiscard]] int32_t MapFormatToTemplate(const IxUIDRef &document, const tbfKeyObj &key, tbfKeyObj &mapped);
    // The format key replaced by its template's equivalent, for a stored format only.
    [[nodiscard]] int32_t MapFormatKey(const IxUIDRef &document, TableParams &params);
    void GetFormatName(ZTWString &name, const IxUIDRef &document, const tbfKeyObj &key);
    // The catalogue variant type a placed table's format is bound to, 0 for a generic one.
    [[nodiscard]] int32_t GetFormatVariant(const IxUIDRef &document, const TableParams &params);
    // Builds the table of the parameters into a creator: the matrix (read, or the given one
    // for a direct table) applied to the element's data, then written with the format.
    // 0xC000A for a matrix gone, 0xC000B for a format the template lacks, 0xC0010 for an
    // empty one. Asked for, the flags receive the matrix's flat-list and update switches; a
    // matrix that is not updated builds nothing then.
    [[nodiscard]] int32_t BuildTable(const IxUIDRef &document, const proKeyObj &element, TableParams &params,
                                     int32_t *updateFlag, int32_t *matrixFlag, TableMatrix3 *matrix,
                                     const TabTxtPlainParams *plain);
    // The dispatch every caller builds through: a direct table from the document, the load
    // that turns a table into a direct one, or a build, compared with the placed table when
    // asked.
    [[nodiscard]] int32_t BuildTableForParams(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                              int32_t start, int32_t end, const proKeyObj &element, TableParams &params,
                                              int32_t load, int32_t compare, int32_t *matrixFlag, int32_t *updateFlag,
                                              const TabTxtPlainParams *plain, const IxUIDRef &tableItem,
                                              TableMatrix3 &matrix);
    [[nodiscard]] int32_t BuildTextTableFromDocument(const IxUIDRef &document, const IxUIDRef &pageItem,
                                                     const IxUIDRef &story, const proKeyObj &element, int32_t position,
                                                     TableParams &params, TableMatrix3 &matrix, int32_t *updateFlag);
    [[nodiscard]] int32_t BuildObjectTableFromDocument(const IxUIDRef &document, const IxUIDRef &tableItem,
                                                       const proKeyObj &element, TableParams &params,
                                                       TableMatrix3 &matrix, int32_t *updateFlag);
    [[nodiscard]] int32_t ReadDocTextTable(const IxUIDRef &document, const IxUIDRef &story, int32_t start, int32_t end,
                                           int32_t runningText, _TDTxtRowArr3 &rows);
    [[nodiscard]] int32_t ReadDocObjectTable(const IxUIDRef &tableItem, TabObjDocData &table);
    [[nodiscard]] int32_t DeriveTextFormat(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                           int32_t start, int32_t end, int32_t runningText, int32_t compare,
                                           int32_t adjust, TableTxtFormat3 &format);
    [[nodiscard]] int32_t DeriveObjectFormat(const IxUIDRef &tableItem, int32_t compare, TableObjFormat &format);
    // A new text table with a stored format fitted to the frame that holds it: tab stops moved
    // for flexible fields, fields narrowed that do not fit. Nothing without a format.
    [[nodiscard]] int32_t AdjustTextTable(const IxUIDRef &document, const IxUIDRef &story, int32_t start,
                                          const TableParams &params);
    // The text table's composed tab lines, then its rows as the document holds them.
    [[nodiscard]] int32_t ReadComposedTable(const IxUIDRef &document, const IxUIDRef &story, int32_t start, int32_t end,
                                            _DTabLineArr &lines);
    [[nodiscard]] int32_t AlignTabStops(const IxUIDRef &document, const IxUIDRef &story, int32_t start, int32_t end,
                                        double frameWidth, const TableTxtFormat3 &format);
    [[nodiscard]] int32_t ScaleFields(const IxUIDRef &document, const IxUIDRef &story, int32_t start, int32_t end,
                                      double frameWidth, const TableTxtFormat3 &format);
    // Placing (the build's table text into the document through one undoable command).
    // The text table's story text between the begin and end texts of its TableMark.
    [[nodiscard]] int32_t GetTextTableEnvelope(const IxUIDRef &document, const TableParams &params, ZTWString &begin,
                                               ZTWString &end, const TableMatrix3 *matrix);
    // The text creator's table (an update written against the document rows read before) put
    // over [start, end) of the story, its first line opened by the tab-stop paragraph text (aic);
    // a new table with a stored format is fitted afterwards.
    [[nodiscard]] int32_t PutTextTable(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                       int32_t start, int32_t end, const proKeyObj &element, const TableParams &params,
                                       int32_t update, const TableMatrix3 *matrix,
                                       const ZTWString &tabStops = ZTWString());
    // The object creator's table put inline over [start, end) of the story with its
    // TableSlug; the old table (may be null) goes in the same undo step.
    [[nodiscard]] int32_t PutObjectTable(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                         const IxUIDRef &tableItem, int32_t start, int32_t end,
                                         const proKeyObj &element, const TableParams &params,
                                         const TableMatrix3 *matrix);

    // Updating and checking placed tables. Findings go to the document-check log when asked;
    // the log keys (may be null) receive the keys of the entries written.
    [[nodiscard]] int32_t UpdateTables(const IxUIDRef &document, int32_t first, int32_t last, int32_t log,
                                       int32_t updateValue, int32_t &updated) override;
    [[nodiscard]] int32_t UpdateTextTables(const IxUIDRef &document, int32_t first, int32_t last, int32_t log,
                                           int32_t update, int32_t updateValue, int32_t &updated, ZTObjArr *logKeys);
    [[nodiscard]] int32_t UpdateObjectTables(const IxUIDRef &document, int32_t first, int32_t last, int32_t log,
                                             int32_t update, int32_t updateValue, int32_t &updated, ZTObjArr *logKeys);
    [[nodiscard]] int32_t UpdateTextTable(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                          int32_t start, int32_t end, int32_t log, int32_t update, int32_t updateValue,
                                          int32_t &updated, ZTObjArr *logKeys);
    [[nodiscard]] int32_t UpdateObjectTable(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                            const IxUIDRef &table, int32_t log, int32_t update, int32_t updateValue,
                                            int32_t &updated, ZTObjArr *logKeys);
    [[nodiscard]] int32_t CollectTextTables(const IxUIDRef &document, int32_t first, int32_t last, IxUIDRefList &frames,
                                            IxUIDRefList &stories);
    [[nodiscard]] int32_t CollectObjectTables(const IxUIDRef &document, int32_t first, int32_t last,
                                              IxUIDRefList &items, IxUIDRefList &stories);
    // 1 with the parameters (format key mapped to the template) when a TableMark lies there.
    [[nodiscard]] int32_t GetTableMarkAt(const IxUIDRef &document, const IxUIDRef &story, int32_t position,
                                         TableParams &params, int32_t *markStart = nullptr, int32_t *markEnd = nullptr);
    [[nodiscard]] int32_t GetTableSlugOf(const IxUIDRef &document, const IxUIDRef &table, TableParams &params);
    // 1 when the user may change the document's placeholders; always for a document without
    // database context or document row.
    [[nodiscard]] int32_t MayChangeDocument(const IxUIDRef &document);
    // Rule 500 of the document check: every table of the document compared, nothing changed.
    [[nodiscard]] int32_t CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) override;

    // Tables from placeholders and in placed components.
    void PutPlaceholderTablesInItems(const IxUIDRef &document, const IxUIDRefList &items) override;
    [[nodiscard]] int32_t PutPlaceholderTables(const IxUIDRef &document, const IxUIDRef &frame, const IxUIDRef &story);
    void PutComponentTablesInItems(const IxUIDRef &document, const IxUIDRefList &items) override;
    [[nodiscard]] int32_t PutComponentTables(const IxUIDRef &document, const IxUIDRef &frame, const IxUIDRef &story,
                                             int32_t start, int32_t end) override;
    [[nodiscard]] int32_t CanPlaceTableAt(const IxUIDRef &document, const IxUIDRef &frame, const IxUIDRef &story,
                                          int32_t start, int32_t end, proKeyObj *element);
    [[nodiscard]] int32_t GetPlaceholderText(const IxUIDRef &document, const PlhMark &mark, ZTWString &text,
                                             int32_t &flag) override;

    // The logical table of the last build; the creators' output refers to it.
    _TMRowArr3 *GetBuiltRows() const { return m_builtRows.get(); }

    // Top-level column groups and the longest run of body rows (at least 1) of the last table.
    void GetTableCounts(int32_t &columnGroups, int32_t &rowRun) const;
    // 1 when the last table has groups in one direction only; the flag says columns.
    [[nodiscard]] int32_t GetGroupLayout(int32_t &columnsOnly) const;

    LayProTableData *GetTableData() const { return m_tableData.get(); }
    TableBuilder3 *GetBuilder() const { return m_builder.get(); }
    TableObjCreator *GetObjectCreator() const { return m_objectCreator.get(); }
    TableTxtCreator3 *GetTextCreator() const { return m_textCreator.get(); }
    _TDTxtRowArr3 *GetDocumentRows() const { return m_documentRows.get(); }
    TabObjDocData *GetDocumentTable() const { return m_documentTable.get(); }
    TableTxtFormat3 *GetTextFormat() const { return m_textFormat.get(); }
    TableObjFormat *GetObjectFormat() const { return m_objectFormat.get(); }
    // Made on demand by the builds; null when memory is short.
    TableTxtFormat3 *MakeTextFormat();
    TableObjFormat *MakeObjectFormat();
    LayTabPlhHandler &GetPlaceholderFilter() { return m_placeholderFilter; }
    // The current text and object formats dropped: the next build starts without them.
    void DeleteFormats();

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    DataModelFactory *GetFactory() const;
    // The document's template; 0xE005A without one.
    [[nodiscard]] int32_t GetTemplateKey(const IxUIDRef &document, vgbKeyObj &key) const;
    // The stored format of the kind (text 0, object 1) for the document's template, looked up
    // generic; VESKNGERR_TBF_NOTFOUND without the format manager.
    [[nodiscard]] int32_t LoadFormatOfKind(const IxUIDRef &document, const tbfKeyObj &key, int16_t kind,
                                           ZTBlob &format);
    // The builder's rows made again and written by the creation; a format that does not fit
    // them is 0xC000C.
    [[nodiscard]] int32_t Recreate(const std::function<int32_t(_TMRowArr3 &rows)> &create);
    [[nodiscard]] int32_t ReadSettings(DataModelFactory *factory);
    // The element and component of a text position or of a page item's component slug.
    [[nodiscard]] int32_t FindElementAt(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                        int32_t position, proKeyObj &element, komKeyObj &component);
    // One finding of the walks as a document-check log entry.
    [[nodiscard]] int32_t WriteTableLogEntry(const IxUIDRef &document, const IxUIDRef &pageItem, int32_t position,
                                             int32_t isObject, int32_t type, int32_t finding, const proKeyObj &element,
                                             const komKeyObj &component, ZTObjArr *logKeys);
    // Sorts a build's result into a finding (type 13 or 14) or an error; 1 when it is a finding.
    [[nodiscard]] static int32_t TakeBuildFinding(int32_t &rc, int32_t &type, int32_t &finding);

    // Deleted in the reverse of this order.
    std::unique_ptr<LayProTableData> m_tableData;
    std::unique_ptr<TableBuilder3> m_builder;
    std::unique_ptr<TableObjCreator> m_objectCreator;
    std::unique_ptr<TableTxtCreator3> m_textCreator;
    std::unique_ptr<_TDTxtRowArr3> m_documentRows;
    std::unique_ptr<TableTxtFormat3> m_textFormat;
    std::unique_ptr<TabObjDocData> m_documentTable;
    std::unique_ptr<TableObjFormat> m_objectFormat;
    // What the creators' output refers to, kept until the next build.
    std::unique_ptr<_TMRowArr3> m_builtRows;
    std::unique_ptr<TableTxtFormat3> m_builtTextFormat;
    std::unique_ptr<TableObjFormat> m_builtObjectFormat;
    LayTabPlhHandler m_placeholderFilter;
    // The text "Table: " of table placeholders, loaded on first use.
    ZTWString m_placeholderPrefix;
};

// The module factory table's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModTable();
