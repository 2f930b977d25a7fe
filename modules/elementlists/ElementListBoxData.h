// The element list of the element list palette: one row per element, one column per element
// property, each cell formatted from the element, the document that shows it, the user's rights
// and the central configuration. The element tree builds private ones over given elements to
// name and order its nodes. Row keys are indexes into the model's own rows.
#pragma once

#include "app/contracts/LanguageContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCData2.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"

#include <cstdint>

class DataModelFactory;
class IxUIDRef;
class IxPrimitive;
class IxPrimitiveOval;
class IxPrimitiveRect;
class IxPrimitiveRender;
class Document;
class PlhMessage;
class IModuleApp;

// The element area (square points) in the configured unit: "inch", "cm", anything else mm.
ZTWString FormatElementArea(double area, const ZTWString &unit);
// A share of 1 as a percentage with one decimal: "12.5 %".
ZTWString FormatPageAreaShare(double share);

class ElementListBoxData : public MCData2 {
public:
    enum : int32_t {
        kPositionOrder = 0,
        kPositionNumber = 1,
        kPageFrom = 2,
        kPageTo = 3,
        kName = 4,
        kType = 5,
        kModifiedOn = 6,
        kElementLayout = 7,
        kRasterField = 8,
        kArea = 9,
        kPageShare = 10,
        kFirstField = 11,
        kLastField = 20,
        kInfo = 121,
        kId = 122,
        kModified = 123,
        kArticle = 124,
        kReferences = 125,
        kAddDel = 129,
        kChanges = 130,
        kAssetSizeChanged = 132,
        kRootElement = 133,
        kSplit = 134,
        kSplitVariants = 135,
        kLinkedOffer = 136,
        kLayoutSaved = 137,
        kLayoutReady = 138,
        kSplitSuggestions = 139,
    };
    static constexpr int32_t kFieldCount = 10;
    static constexpr int32_t kListId = 20005;

    explicit ElementListBoxData(IModuleApp &app);
    // The element tree's form: the rows without row keys, read by index.
    ElementListBoxData(IModuleApp &app, const proKeyObj &current, const ZTObjArr &elements);
    ~ElementListBoxData() override;
    // The tree's document keys: its cells read the open document of that variant file.
    void SetDocumentKeys(const dvfKeyObj &file, const kavKeyObj &variant) {
        m_file = file;
        m_variant = variant;
    }

    // The configured set before SetupColumns: exactly these columns, not sortable by the header.
    ZTKeyArr &ConfiguredColumns() { return m_configured; }
    [[nodiscard]] int32_t SetupColumns();
    [[nodiscard]] int32_t UpdateLinkedOfferColumn();

    // The four loads; each that changes something refills the rows and redraws.
    [[nodiscard]] int32_t Load(const dvfKeyObj &file, const kavKeyObj &variant, int32_t force);
    [[nodiscard]] int32_t SetElementRows(const dvfKeyObj &file, const kavKeyObj &variant, const ZTObjArr &elements,
                                         int32_t force);
    [[nodiscard]] int32_t SetSingleElement(const proKeyObj &element, int32_t force);
    [[nodiscard]] int32_t SetElements(const proKeyObj &current, const ZTObjArr &elements, int32_t force);
    void SetShowScripts(int32_t show);
    void SetSplitSuggestions(const ZTKeyArr &elements);
    void SetLanguageContext(const LanguageContext &context);

    int32_t GetRowCountOfElements() const { return m_elements.GetCount(); }
    proKeyObj GetRowElementKey(int32_t row) const;
    bool GetSelectedRows(ZTKeyArr &rows);
    // The count of selected elements, whose keys go to the emptied array.
    [[nodiscard]] int32_t GetSelectedElementKeys(ZTObjArr &elements);
    proKeyObj GetSelectedElementKey();
    void SelectElement(const proKeyObj &element);
    void SelectElements(const ZTObjArr &elements);
    // The element-field captions of the one type the elements share, the defaults otherwise.
    void UpdateFieldCaptions(const ZTObjArr &elements);

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // The drawn columns: a filled circle where the condition holds, else the empty mark.
    ZTCellRenderer2 *GetCellGraphic(int32_t columnId, int32_t rowKey) override;
    // The shape the last GetCellGraphic handed to the renderer; null when none was drawn.
    const IxPrimitive *GetLastSymbol() const { return m_lastSymbol; }
    const IxPrimitive *GetFilledCircle() const;
    const IxPrimitive *GetEmptyMark() const;
    // Sorting by the sort column after a load or a header click (nothing with a configured column
    // set), keeping the selection; numeric columns by their leading integer, texts ignoring case.
    void Resort() override;
    void SortByColumn(int32_t columnId);
    // Rows stay in the order given, for a caller that orders them itself (a group's members).
    void KeepGivenOrder() { m_keepGivenOrder = 1; }
    // Rows move only in position order, with a selection and no whole-sequence element in it.
    int32_t CanMoveRows() override;
    // The moved rows (indexes) put before the target row: the elements moved and renumbered in the
    // database in one transaction, the list reloaded, then the document's component order and
    // placeholders updated. The error is shown and returned; 0 without a front document.
    [[nodiscard]] int32_t MoveRows(int32_t target, const ZTKeyArr &moved) override;
    [[nodiscard]] int32_t MoveAndRenumber(int32_t target, const ZTKeyArr &moved);
    // The host document brought up to date and redrawn after a command; the update's error.
    [[nodiscard]] static int32_t UpdateFrontDocument(const IxUIDRef &front);
    // The leading integer of a cell text in 64 bits (no digits: 0).
    static int64_t ReadCellInteger(const ZTWString &text);
    // The element placeholder of the cell under the mouse for a drag; whether the cell gives one.
    bool FillPlaceholderMessage(int32_t row, int32_t columnPosition, PlhMessage &message);

private:
    DataModelFactory *Factory() const;
    // The open document of the stored variant file, else the document opened for the row's
    // element, else the front database document; null when none is open.
    Document *FindDocument(DataModelFactory *factory, const proKeyObj &element) const;
    bool SameRows(const ZTObjArr &elements) const;
    [[nodiscard]] int32_t RefillRowKeys();
    void Redraw();

    IModuleApp &m_app;
    ZTObjArr m_elements; // proKeyObj, display order
    proKeyObj m_current;
    dvfKeyObj m_file;
    kavKeyObj m_variant;
    int32_t m_showScripts = 0;
    LanguageContext m_language;
    ZTKeyArr m_configured;
    ZTKeyArr m_suggested;
    int32_t m_suggestionsShown = 0;
    int32_t m_keepGivenOrder = 0;
    IxPrimitiveRender *m_render = nullptr;
    IxPrimitiveOval *m_filled = nullptr;
    IxPrimitiveRect *m_empty = nullptr;
    const IxPrimitive *m_lastSymbol = nullptr;
};
