// The XPress-style implementation behind a document-defaults handle: page and margins, the
// default attributes, colours, H&J and L&F sets, list definitions and layers of a document of
// the model. The model has no table or cell styles.
#pragma once

#include "base/core/misc/ZTRealRect.h"
#include "interchange/xp/attributes/XpAttributeStorage.h"
#include "ix/objects/IxColorArr.h"
#include "interchange/xp/objects/IxVorgabenXpStruct.h"
#include "interchange/xp/presets/XpHandJArr.h"
#include "interchange/xp/presets/XpLandFArr.h"
#include "interchange/xp/presets/XpLayerArr.h"
#include "interchange/xp/presets/XpListDefArr.h"
#include "ix/objects/IIxVorgaben.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxImplFamily.h"

#include <cstdint>

class IxVorgaben;

class IxVorgabenXpImpl : public IIxVorgaben {
public:
    IxVorgabenXpImpl();
    IxVorgabenXpImpl(const IxVorgabenXpImpl &) = delete;
    IxVorgabenXpImpl &operator=(const IxVorgabenXpImpl &) = delete;
    ~IxVorgabenXpImpl() override;

    static IxVorgabenXpImpl *New();
    // The XPress-style implementation of a handle, null when it has another kind or none.
    static IxVorgabenXpImpl *Of(const IxVorgaben &defaults);

    // Rectangles, attributes and every list; an element that cannot be copied is left out. The
    // margins-equal flag stays.
    void Assign(const IxVorgabenXpImpl &other);
    bool IsEqual(const IxVorgabenXpImpl &other) const;

    int32_t Clear() override;
    int32_t IsEmpty() const override;
    int32_t GetLibType() const override { return IxHostKind::XPress; }
    ZTStruct *GetData() override { return &m_value; }
    double GetPageWidth() override { return m_page.right - m_page.left; }
    double GetPageHeight() override { return m_page.bottom - m_page.top; }
    // The margins and whether all four are the same.
    void GetGuideRect(ZTRealRect &rect, int32_t &value) override;
    void SetGuideRect(const ZTRealRect &rect, int32_t value) override;
    int32_t GetLayerCount() override { return m_layers.GetCount(); }
    // Null outside the list.
    ZTStruct *GetLayer(int32_t index) override;
    // Takes an XpLayer made with psys::New; anything else is deleted and refused (0x70005);
    // null does nothing.
    int32_t AddLayer(ZTStruct *layer) override;
    int32_t RemoveLayer(int32_t index) override;
    // Each layer's name with its index as key.
    int32_t GetLayerNames(LBArray2 &names) override;
    int32_t GetTableStyleNames(LBArray2 &names) override;
    int32_t GetCellStyleNames(LBArray2 &names) override;
    int32_t MergeTableStyles(const IxVorgaben &, const LBArray2 &) override { return 0; }
    int32_t MergeCellStyles(const IxVorgaben &, const LBArray2 &) override { return 0; }

    ZTRealRect &GetPage() { return m_page; }
    ZTRealRect &GetMargins() { return m_margins; }
    int32_t GetMarginsEqual() const { return m_marginsEqual; }
    void SetMarginsEqual(int32_t equal) { m_marginsEqual = equal; }
    XpAttributeStorage &GetAttributes() { return m_attributes; }
    IxColorArr &GetColors() { return m_colors; }
    XpHandJArr &GetHandJs() { return m_handJs; }
    XpLandFArr &GetLandFs() { return m_landFs; }
    XpListDefArr &GetListDefs() { return m_listDefs; }
    XpLayerArr &GetLayers() { return m_layers; }

private:
    IxVorgabenXpStruct m_value;
    ZTRealRect m_page;
    ZTRealRect m_margins;
    int32_t m_marginsEqual = 0;
    XpAttributeStorage m_attributes;
    IxColorArr m_colors;
    XpHandJArr m_handJs;
    XpLandFArr m_landFs;
    XpListDefArr m_listDefs;
    XpLayerArr m_layers;
};

// What the document-defaults handle's XPress-style slot is filled with.
IxImplFamily<IIxVorgaben> IxVorgabenXpImplFamily();
