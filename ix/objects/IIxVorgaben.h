// The implementation interface behind a document-defaults handle: page geometry, layers, table
// and cell styles. The host model and the XPress-style model each implement it on their own
// defaults value. Layers are the model's own values; the defaults own them.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class IxColorArr;
class IxVorgaben;
class LBArray2;
class ZTRealRect;
class ZTStruct;

class IIxVorgaben {
public:
    // Slot 0.
    virtual ~IIxVorgaben() = default;
    // Slots 1-4.
    [[nodiscard]] virtual int32_t Clear() = 0;
    virtual int32_t IsEmpty() const = 0;
    virtual int32_t GetLibType() const = 0;
    virtual ZTStruct *GetData() = 0;
    // Slots 5-6.
    virtual double GetPageWidth() = 0;
    virtual double GetPageHeight() = 0;
    // Slots 7-8: a rectangle of the defaults with its companion value.
    virtual void GetGuideRect(ZTRealRect &rect, int32_t &value) = 0;
    virtual void SetGuideRect(const ZTRealRect &rect, int32_t value) = 0;
    // Slots 9-12: GetLayer is null outside; AddLayer takes ownership.
    virtual int32_t GetLayerCount() = 0;
    virtual ZTStruct *GetLayer(int32_t index) = 0;
    [[nodiscard]] virtual int32_t AddLayer(ZTStruct *layer) = 0;
    [[nodiscard]] virtual int32_t RemoveLayer(int32_t index) = 0;
    // Slots 13-15: the list is emptied first.
    [[nodiscard]] virtual int32_t GetLayerNames(LBArray2 &names) = 0;
    [[nodiscard]] virtual int32_t GetTableStyleNames(LBArray2 &names) = 0;
    [[nodiscard]] virtual int32_t GetCellStyleNames(LBArray2 &names) = 0;
    // Slots 16-17: takes over the named styles of the other defaults (same kind).
    [[nodiscard]] virtual int32_t MergeTableStyles(const IxVorgaben &other, const LBArray2 &names) = 0;
    [[nodiscard]] virtual int32_t MergeCellStyles(const IxVorgaben &other, const LBArray2 &names) = 0;
    // Slot 18: reserved.
    virtual ZTWString Reserved18() { return ZTWString(); }

    // The model's colour list, outside the slot table; null for a model without colours.
    IxColorArr *GetColorList() const { return m_colorList; }

protected:
    IxColorArr *m_colorList = nullptr;
};
