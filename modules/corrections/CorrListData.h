// The list of the corrections palette: one row per correction of the front document's file, done
// ones only while they are shown, none limited to another project variant. Its twelve columns are
// read from the correction store when drawn, so a correction deleted meanwhile draws empty until
// the next fill; the selection survives refills and sorting.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCData2.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvfData.h"
#include "datamodel/korData.h"
#include "datamodel/proData.h"

#include <cstdint>

class Correction;
class DataModelFactory;
class IxPrimitive;
class IxPrimitiveOval;
class IxPrimitiveRect;
class IxPrimitiveRender;
class IModuleApp;
class ZTKeyArr;

class CorrListData : public MCData2 {
public:
    static constexpr int32_t kListId = 20019;
    enum Column : int32_t {
        kNumber = 1,
        kTitle,
        kGlobal,
        kDone,
        kCreatedBy,
        kCreatedOn,
        kModifiedOn,
        kDescription,
        kDoneBy,
        kDoneOn,
        kType,
        kLocated
    };

    explicit CorrListData(IModuleApp &owner);
    ~CorrListData() override;
    CorrListData(const CorrListData &) = delete;
    CorrListData &operator=(const CorrListData &) = delete;

    [[nodiscard]] int32_t CreateColumns();
    // The file's corrections for a front document of the given variant (0: no filter). Nothing
    // when file and switch are those of the last fill, unless forced; an empty file empties it.
    [[nodiscard]] int32_t FillForDocument(const dvfKeyObj &file, int32_t showDone, int32_t force);
    // The same for an element opened in a temporary document: its components' corrections,
    // without the variant filter.
    [[nodiscard]] int32_t FillForElement(const proKeyObj &element, int32_t showDone, int32_t force);

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // The dot or dash of the global, done and located columns.
    ZTCellRenderer2 *GetCellGraphic(int32_t columnId, int32_t rowKey) override;
    // Column 1 by number, the others by text ignoring case; the selection stays.
    void Sort() { Resort(); }
    void SortRows(ZTKeyArr &rows) override;

    // The key of the one selected row; an empty key unless exactly one row is selected.
    korKeyObj GetSelectedKey();
    void SelectKey(const korKeyObj &key);
    // The listed ones of the keys become the selection.
    void SelectKeys(const ZTObjArr &keys);
    // The out array (when given) gets the selected rows' keys; whether any row is selected.
    bool GetSelectedKeys(ZTObjArr *keys);
    // The listed keys in display order.
    [[nodiscard]] int32_t GetListedKeys(ZTObjArr &keys) const;
    const dvfKeyObj &GetFile() const { return m_file; }
    const proKeyObj &GetElement() const { return m_element; }

    // The symbol's list text; empty for the diamond and symbols without one.
    static ZTWString SymbolText(int16_t symbol);
    // What the shape of the column shows for the row; null for none.
    const IxPrimitive *GetLastSymbol() const { return m_lastSymbol; }
    const IxPrimitive *GetDot() const;
    const IxPrimitive *GetDash() const;

private:
    DataModelFactory *Factory() const;
    Correction *CorrectionOf(int32_t rowKey) const;
    // The variant the front document's corrections are filtered by; 0 without a front document.
    int32_t FrontVariant() const;
    // The rows of the file's or element's corrections (the file taken when it has a key).
    [[nodiscard]] int32_t Fill(const dvfKeyObj &file, const proKeyObj &element, int32_t showDone, int32_t force);

    IModuleApp &m_owner;
    // The listed keys, by korkeyi, the row key.
    ZTObjArr m_keys;
    dvfKeyObj m_file;
    proKeyObj m_element;
    int32_t m_showDone = -1;
    IxPrimitiveRender *m_render = nullptr;
    IxPrimitiveOval *m_dot = nullptr;
    IxPrimitiveRect *m_dash = nullptr;
    const IxPrimitive *m_lastSymbol = nullptr;
};
