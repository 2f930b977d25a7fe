// The component list of the element list palette: one row per listed component of the current
// element, nineteen columns of its properties with status icons, sorted by any of the first
// fourteen columns, and rows dragged into a new order while sorted by "Pos. No.". The row key is
// the component's komkeyi; the element's own row of a component comes before its global one.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCData2.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/proData.h"

#include <cstdint>

class Document;
class IxPrimitive;
class IxPrimitiveOval;
class IxPrimitiveRect;
class IxPrimitiveRender;
class LComponent;
class ModCompUI;
class DataModelFactory;
class komKeyObj;

class CompListBoxData : public MCData2 {
public:
    static constexpr int32_t kListId = 20025;
    static constexpr int32_t kColumns = 19;
    static constexpr int32_t kFirstHostId = 21325;
    // Column ids.
    enum : int32_t {
        kPlaced = 1,
        kType = 2,
        kName = 3,
        kPage = 4,
        kId = 5,
        kTemplate = 6,
        kGlobal = 7,
        kCategory = 8,
        kPosNo = 9,
        kTranslation = 10,
        kLastUser = 11,
        kLastModified = 12,
        kInternet = 13,
        kPrint = 14,
        kPredecessorProject = 15,
        kPredecessorElement = 16,
        kPredecessorComponent = 17,
        kOriginalUpdated = 18,
        kAssetSizeChanged = 19,
    };
    // The question before an order is stored for every project variant of the element.
    static constexpr int32_t kAllVariantsQuestion = 0x60300;

    // The owner gives the session, the sticker categories and the application.
    explicit CompListBoxData(ModCompUI &owner);
    ~CompListBoxData() override;

    // Once: the type texts and the columns. The last add result.
    [[nodiscard]] int32_t InitColumns();
    void ReloadTypeTexts();
    // Lists the element's components (none for a null key); the same element again without
    // force does nothing. The selected components stay selected. 0 or the manager's error.
    [[nodiscard]] int32_t SetElement(const proKeyObj &element, int32_t force);
    const proKeyObj &GetElement() const { return m_element; }

    // The keys of the selected rows into the array (emptied first) when given; whether rows are
    // selected. False without a control.
    bool GetSelectedComponents(ZTObjArr *keys);
    // Selects the rows of the components by komkeyi, whatever variant a key names.
    void SelectComponents(const ZTObjArr &keys);
    // The listed key of a row, or null.
    const komKeyObj *FindRowComponent(int32_t rowKey) const;

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // The dot, ring or dash of the icon columns; null when the cell shows none.
    ZTCellRenderer2 *GetCellGraphic(int32_t columnId, int32_t rowKey) override;
    void SortRows(ZTKeyArr &keys) override;
    int32_t CanMoveRows() override;
    // Stores the order the move gives (asking about the other project variants when the element
    // has some), lists the element again and puts the front document's copy texts into the new
    // order. Errors are shown and returned.
    [[nodiscard]] int32_t MoveRows(int32_t target, const ZTKeyArr &indexes) override;

    // The shape GetCellGraphic handed to the renderer last.
    const IxPrimitive *GetLastSymbol() const { return m_lastSymbol; }
    const IxPrimitive *GetDot() const;
    const IxPrimitive *GetDash() const;
    const IxPrimitive *GetRing() const;

private:
    enum class Mark { None, Dot, Ring, Dash };
    LComponent *FindComponent(int32_t rowKey) const;
    Document *FrontDocument() const;
    Mark PlacementMark(const LComponent &component, Document *document) const;
    ZTWString TypeText(const LComponent &component) const;
    ZTWString PageText(const LComponent &component, Document &document) const;
    ZTWString TemplateText(const LComponent &component, Document &document) const;
    ZTWString CategoryText(const LComponent &component) const;
    int32_t IsStickerCategory(int32_t category) const;
    [[nodiscard]] int32_t StoreOrder(const ZTObjArr &order);
    DataModelFactory *Factory() const;

    ModCompUI &m_owner;
    ZTWString m_typeTexts[8];
    proKeyObj m_element;
    ZTObjArr m_components;
    IxPrimitiveRender *m_render = nullptr;
    IxPrimitiveOval *m_dot = nullptr;
    IxPrimitiveRect *m_dash = nullptr;
    IxPrimitiveOval *m_ring = nullptr;
    const IxPrimitive *m_lastSymbol = nullptr;
};
