// The element details' component list: the components of the selected element with their kind,
// name, template, ID, global, position number, translation status, category, last change and
// print and internet marks; sorted by any column, names in the Dunka order for that edition.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCData2.h"

#include <cstdint>

class IxPrimitive;
class IxPrimitiveOval;
class IxPrimitiveRect;
class IxPrimitiveRender;
class IModuleApp;
class komData;

class EleDetailsCompListBoxData : public MCData2 {
public:
    static constexpr int32_t kListId = 20016;
    enum Column : int32_t {
        kPlaced = 1,
        kKind = 2,
        kName = 3,
        kPage = 4,
        kId = 5,
        kTemplate = 6,
        kGlobal = 7,
        kCategory = 8,
        kNumber = 9,
        kTranslation = 10,
        kLastUser = 11,
        kLastChange = 12,
        kInternet = 13,
        kPrint = 14
    };

    explicit EleDetailsCompListBoxData(IModuleApp &app);
    ~EleDetailsCompListBoxData() override;

    [[nodiscard]] int32_t DefineColumns();
    // The rows and template names taken; with refill the list rebuilt and the keys selected.
    [[nodiscard]] int32_t SetComponents(const ZTObjArr &components, const LBArray2 &templateNames,
                                        const ZTKeyArr &selected, int32_t refill);
    // 1 when a row is selected: the selected component keys in selection order.
    [[nodiscard]] int32_t GetSelectedKeys(ZTKeyArr &keys);
    void SelectKeys(const ZTKeyArr &keys);

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    ZTCellRenderer2 *GetCellGraphic(int32_t columnId, int32_t rowKey) override;
    void Resort() override;

    // The mark the last GetCellGraphic drew; null when none.
    const IxPrimitive *GetLastMark() const { return m_lastMark; }
    const IxPrimitive *Dot() const;
    const IxPrimitive *Ring() const;
    const IxPrimitive *Dash() const;

private:
    const komData *Find(int32_t key) const;

    IModuleApp &m_app;
    ZTWString m_kindNames[7];
    ZTObjArr m_components;
    LBArray2 m_templateNames;
    IxPrimitiveRender *m_render = nullptr;
    IxPrimitiveOval *m_dot = nullptr;
    IxPrimitiveRect *m_dash = nullptr;
    IxPrimitiveOval *m_ring = nullptr;
    const IxPrimitive *m_lastMark = nullptr;
};
