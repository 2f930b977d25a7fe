// The host implementation behind a document-defaults handle: everything a new document needs to
// look like an existing one (page, setup, margins, columns, colours, layers, attributes, style
// groups, object styles, text variables, footnote options, table and cell styles).
#pragma once

#include "base/core/misc/ZTRealRect.h"
#include "host/values/layout/InDocumentLayerArr.h"
#include "host/values/layout/InObjectStyleArr.h"
#include "host/values/layout/InStyleGroup.h"
#include "host/values/layout/IxVorgabenInStruct.h"
#include "host/values/text/InCellStyleArr.h"
#include "host/values/text/InFootnoteSettings.h"
#include "host/values/text/InTableStyleArr.h"
#include "host/values/text/InTextVariableArr.h"
#include "ix/objects/IIxVorgaben.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxColorArr.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxImplFamily.h"

#include <cstdint>

class IxAttribute;
class IxVorgaben;

class IxVorgabenInImpl : public IIxVorgaben {
public:
    static constexpr int32_t kStyleGroupCount = 5;

    IxVorgabenInImpl();
    IxVorgabenInImpl(const IxVorgabenInImpl &) = delete;
    IxVorgabenInImpl &operator=(const IxVorgabenInImpl &) = delete;
    ~IxVorgabenInImpl() override;

    static IxVorgabenInImpl *New();
    // The host implementation of a handle, null when it has another kind or none.
    static IxVorgabenInImpl *Of(const IxVorgaben &defaults);

    // Every member; each list is emptied and refilled with copies in order. The first failure
    // to copy is returned (what was copied stays).
    int32_t Copy(const IxVorgabenInImpl &other);

    int32_t Clear() override;
    int32_t IsEmpty() const override;
    int32_t GetLibType() const override { return IxHostKind::Host; }
    ZTStruct *GetData() override { return &m_value; }
    double GetPageWidth() override { return page.right - page.left; }
    double GetPageHeight() override { return page.bottom - page.top; }
    // The margins and the margin option.
    void GetGuideRect(ZTRealRect &rect, int32_t &value) override;
    void SetGuideRect(const ZTRealRect &rect, int32_t value) override;
    int32_t GetLayerCount() override { return layers.GetCount(); }
    // Null outside the list; not a copy.
    ZTStruct *GetLayer(int32_t index) override { return GetLayerAt(index); }
    // Takes an InDocumentLayer made with psys::New; anything else is deleted and refused
    // (0x70005); null does nothing.
    int32_t AddLayer(ZTStruct *layer) override;
    int32_t RemoveLayer(int32_t index) override;
    // Layer names keyed by index; table and cell style names keyed by style id.
    int32_t GetLayerNames(LBArray2 &names) override;
    int32_t GetTableStyleNames(LBArray2 &names) override;
    int32_t GetCellStyleNames(LBArray2 &names) override;
    // Takes over the named styles of the other host defaults with the base styles they need.
    int32_t MergeTableStyles(const IxVorgaben &other, const LBArray2 &names) override;
    int32_t MergeCellStyles(const IxVorgaben &other, const LBArray2 &names) override;

    InDocumentLayer *GetLayerAt(int32_t index) const;
    int32_t GetAttributeCount() const { return attributes.GetCount(); }
    IxAttribute *GetAttributeAt(int32_t index) const;
    // Takes ownership on success only.
    [[nodiscard]] int32_t AddAttribute(IxAttribute *attribute);

    ZTRealRect page;
    int16_t landscape = 0;
    int32_t setupA = 1;
    int32_t setupB = 1;
    int16_t setupC = 0;
    int32_t setupD = 0;
    int16_t setupE = 0;
    ZTRealRect secondRect;
    int16_t secondOption = 0;
    ZTRealRect thirdRect;
    int16_t thirdOption = 0;
    ZTRealRect margins;
    int16_t marginOption = 0;
    int32_t columnCount = 1;
    double columnGutter = 0.0;
    int16_t columnOption = 0;
    IxColorArr colors;
    InDocumentLayerArr layers;
    IxAttributeArr attributes;
    InStyleGroup styleGroups[kStyleGroupCount];
    InObjectStyleArr objectStyles;
    InTextVariableArr textVariables;
    InFootnoteSettings footnotes;
    InTableStyleArr tableStyles;
    InCellStyleArr cellStyles;

private:
    IxVorgabenInStruct m_value;
};

// What the document-defaults handle's host slot is filled with.
IxImplFamily<IIxVorgaben> IxVorgabenInImplFamily();
