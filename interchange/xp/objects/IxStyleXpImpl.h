// The XPress-style implementation behind a text-style handle: one style sheet of the model.
#pragma once

#include "interchange/xp/objects/IxStyleXpStruct.h"
#include "interchange/xp/styles/XpTextStyle.h"
#include "ix/objects/IIxStyle.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxImplFamily.h"

#include <cstdint>

class IxStyle;

class IxStyleXpImpl : public IIxStyle {
public:
    IxStyleXpImpl();
    IxStyleXpImpl(const IxStyleXpImpl &) = delete;
    IxStyleXpImpl &operator=(const IxStyleXpImpl &) = delete;
    ~IxStyleXpImpl() override;

    static IxStyleXpImpl *New();
    // The XPress-style implementation of a handle, null when it has another kind or none.
    static IxStyleXpImpl *Of(const IxStyle &style);

    void Assign(const IxStyleXpImpl &other) { m_style.Assign(other.m_style); }
    bool IsEqual(const IxStyleXpImpl &other) const { return m_style.Equals(other.m_style); }

    XpTextStyle &GetStyle() { return m_style; }
    const XpTextStyle &GetStyle() const { return m_style; }

    int32_t Clear() override { return m_style.Clear(); }
    int32_t IsEmpty() const override { return m_style.IsEmpty() ? 1 : 0; }
    int32_t GetLibType() const override { return IxHostKind::XPress; }
    ZTStruct *GetData() override { return &m_value; }
    ZTWString GetName() override { return m_style.GetName(); }
    void SetName(const ZTWString &name) override { m_style.SetName(name); }
    // Only a value the style already has changes.
    void SetFontSize(double size) override { m_style.SetSize(size); }
    void SetLeading(double leading) override { m_style.SetLeading(leading); }
    // The style this one is based on.
    ZTWString GetSecondName() override { return m_style.GetBaseStyleName(); }
    double GetFontSize() override { return m_style.GetSize(); }
    double GetHScale() override { return m_style.GetHorizontalScale(); }
    double GetTracking() override { return m_style.GetTracking(); }

private:
    IxStyleXpStruct m_value;
    XpTextStyle m_style;
};

// What the text-style handle's XPress-style slot is filled with.
IxImplFamily<IIxStyle> IxStyleXpImplFamily();
