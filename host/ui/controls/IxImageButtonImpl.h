// The host side of a picture button: its picture (the widget's resource id), its tip (0x1007)
// and its press (tri-state data 0x62B).
#pragma once

#include "base/core/string/ZTWString.h"
#include "host/ui/controls/IxControlImpl.h"

class IxImageButton;

class IxImageButtonImpl : public IxControlImpl {
public:
    explicit IxImageButtonImpl(IxImageButton *control);

    int32_t Attach() override;
    void Init() override;
    int32_t HandleChange(const IxDispatchParam &param) override;
    IxControl *GetControl() const override;
    void RefreshTexts() override;

    void SetValue(int32_t value);
    int32_t GetValue() const { return m_picture; }
    void SetTextId(int32_t textId);
    const ZTWString &GetTip() const { return m_tip; }

private:
    void PushPicture();

    IxImageButton *m_control;
    ZTWString m_tip;
    int32_t m_tipSet = 0;
    int32_t m_picture = 0;
    int32_t m_picturePending = 0;
};
