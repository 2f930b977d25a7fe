// The view object an image-list model talks to: every call goes to the provider that owns it.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTImageList.h"

// Passes a model's selection and refresh calls on to one provider, which creates and deletes this
// object. The selectable flag is only stored here; the provider reads it when the mouse is
// pressed.
class InImageListDataProvider;

class InImageList : public ZTImageList {
public:
    explicit InImageList(InImageListDataProvider *provider) : m_provider(provider) {}
    ~InImageList() override = default;

    int32_t IsSelected(int32_t index) override;
    void GetSelection(ZTKeyArr &keys) override;
    void SelectOnly(int32_t index) override;
    void SetSelection(const ZTKeyArr &keys) override;
    void Reserved1(int32_t) override {}
    void Reserved2(int32_t) override {}
    void Reserved3(int32_t) override {}
    void Reserved4(int32_t) override {}
    void ClearSelection(int32_t refresh) override;
    void Refresh() override;
    virtual void SetSelectable(int32_t flag) { m_selectable = flag; }
    virtual int32_t IsSelectable() { return m_selectable; }

private:
    // Not owned: the provider owns this object, so the pointer must not be deleted here.
    InImageListDataProvider *m_provider;
    int32_t m_selectable = 1;
};
