// The table module: for the whole session it owns what turns database data into tables (the
// table data of the current element, the builder, both creators, the current formats and the
// tables last read back from a document). Every table operation runs as one of its methods.
#pragma once

#include "app/contracts/IModTable.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/string/ZTWString.h"
#include "modules/tables/LayTabPlhHandler.h"

#include <cstdint>
#include <memory>

class DataModelFactory;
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

    [[nodiscard]] int32_t ResetTableData() override;
    void SetDataLanguage(const lanKeyObj &language) override;
    [[nodiscard]] int32_t PrepareTableData(const IxUIDRef &document, const proKeyObj &element, LayProTableData *&data,
                                           int32_t reload, int32_t alternativeNames) override;
    void ResetWorkingState() override;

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

private:
    DataModelFactory *GetFactory() const;
    [[nodiscard]] int32_t ReadSettings(DataModelFactory *factory);

    // Deleted in the reverse of this order.
    std::unique_ptr<LayProTableData> m_tableData;
    std::unique_ptr<TableBuilder3> m_builder;
    std::unique_ptr<TableObjCreator> m_objectCreator;
    std::unique_ptr<TableTxtCreator3> m_textCreator;
    std::unique_ptr<_TDTxtRowArr3> m_documentRows;
    std::unique_ptr<TableTxtFormat3> m_textFormat;
    std::unique_ptr<TabObjDocData> m_documentTable;
    std::unique_ptr<TableObjFormat> m_objectFormat;
    LayTabPlhHandler m_placeholderFilter;
    // The text "Table: " of table placeholders, loaded on first use.
    ZTWString m_placeholderPrefix;
};

// The module factory table's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModTable();
