// The host implementation behind a text-style handle of kind 1: it owns one text style and
// hands every operation on to it.
#pragma once

#include "host/values/text/InTextStyle.h"
#include "host/values/text/IxStyleInStruct.h"
#include "ix/objects/IIxStyle.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxImplFamily.h"

#include <cstdint>

class IxStyle;

class IxStyleInImpl : public IIxStyle {
public:
    IxStyleInImpl();
    IxStyleInImpl(const IxStyleInImpl &) = delete;
    IxStyleInImpl &operator=(const IxStyleInImpl &) = delete;
    ~IxStyleInImpl() override;

    // The host implementation of a handle, null when it has another kind or none.
    static IxStyleInImpl *Of(const IxStyle &style);

    InTextStyle &GetStyle() { return m_style; }
    const InTextStyle &GetStyle() const { return m_style; }

    int32_t Clear() override { return m_style.Clear(); }
    int32_t IsEmpty() const override { return m_style.IsEmpty() ? 1 : 0; }
    int32_t GetLibType() const override { return IxHostKind::Host; }
    ZTStruct *GetData() override { return &m_value; }
    ZTWString GetName() override { return m_style.name; }
    // The style's UID stays as it was.
    void SetName(const ZTWString &name) override { m_style.name = name; }
    // Only where the style already has the attribute.
    void SetFontSize(double size) override { m_style.SetPointSize(size); }
    void SetLeading(double leading) override { m_style.SetLeading(leading); }
    // The style this one is based on.
    ZTWString GetSecondName() override { return m_style.baseStyleName; }
    double GetFontSize() override { return m_style.GetPointSize(); }
    double GetHScale() override { return m_style.GetHorizontalScale(); }
    double GetTracking() override { return m_style.GetTracking(); }

private:
    IxStyleInStruct m_value;
    InTextStyle m_style;
};

// What the text-style handle's host slot is filled with.
IxImplFamily<IIxStyle> IxStyleInImplFamily();
