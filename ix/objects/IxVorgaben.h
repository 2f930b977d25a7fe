// The handle of a document's defaults outside the host document: page geometry, layers, table
// and cell styles. It owns one implementation of the current host kind or of a given kind, made
// by the layout model of that kind (IxVorgabenHostSlot, IxVorgabenXPressSlot); without
// implementation every operation answers 0 or null, lists come back empty, and IsEmpty gives 1.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "ix/objects/IIxVorgaben.h"
#include "ix/objects/IxImplFamily.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class IxColor;
class LBArray2;
class ZTRealRect;
class ZTStruct;

extern ZTHookSlot<IxImplFamily<IIxVorgaben>> IxVorgabenHostSlot;   // kind 1
extern ZTHookSlot<IxImplFamily<IIxVorgaben>> IxVorgabenXPressSlot; // kind 2

class IxVorgaben {
public:
    // The current host kind.
    IxVorgaben();
    explicit IxVorgaben(int32_t kind);
    IxVorgaben(const IxVorgaben &other);
    IxVorgaben &operator=(const IxVorgaben &other);
    // Slot 0.
    virtual ~IxVorgaben();
    // Slot 1.
    [[nodiscard]] virtual int32_t SetLibType(int32_t kind);
    // Slot 2.
    [[nodiscard]] virtual int32_t Clear();
    // Slot 3.
    virtual int32_t GetLibType() const;

    int32_t operator!=(const IxVorgaben &other) const;
    IIxVorgaben *GetImpl() const { return m_impl; }

    int32_t IsEmpty() const;
    // The defaults for a reader: page size and guide rectangle; with names set also the names of
    // the layers, table styles and cell styles and the number of colours. One item a line.
    ZTWString ToText(int32_t names) const;
    ZTStruct *GetData() const;
    double GetPageWidth() const;
    double GetPageHeight() const;
    void GetGuideRect(ZTRealRect &rect, int32_t &value) const;
    void SetGuideRect(const ZTRealRect &rect, int32_t value);
    int32_t GetLayerCount() const;
    ZTStruct *GetLayer(int32_t index) const;
    // The defaults own the layer from now on; without implementation it is deleted.
    [[nodiscard]] int32_t AddLayer(ZTStruct *layer);
    [[nodiscard]] int32_t RemoveLayer(int32_t index);
    // The lists are emptied first.
    [[nodiscard]] int32_t GetLayerNames(LBArray2 &names) const;
    [[nodiscard]] int32_t GetTableStyleNames(LBArray2 &names) const;
    [[nodiscard]] int32_t GetCellStyleNames(LBArray2 &names) const;
    // Only between defaults of one kind; else 0.
    [[nodiscard]] int32_t MergeTableStyles(const IxVorgaben &other, const LBArray2 &names);
    [[nodiscard]] int32_t MergeCellStyles(const IxVorgaben &other, const LBArray2 &names);

    // The colours of the implementation's colour list; a model without one has none. GetColor is
    // null outside the list and not a copy.
    int32_t GetColorCount() const;
    IxColor *GetColor(int32_t index) const;
    // Appends a colour made with psys::New, which the defaults own from then on; without colour
    // list it is deleted and refused with 0x70005.
    [[nodiscard]] int32_t AddColor(IxColor *color);
    // 0x70005 outside the list.
    [[nodiscard]] int32_t RemoveColor(int32_t index);

private:
    IIxVorgaben *m_impl = nullptr;
};
