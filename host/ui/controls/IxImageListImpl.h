// The host side of an image list: the data source and the selectable flag kept until the widget
// exists and pushed to the image list's provider (0xAD005) when it is initialised, the selection
// and the drop item forwarded, and the provider's change messages turned into the window's events.
#pragma once

#include <cstdint>

#include "host/ui/controls/IxControlImpl.h"

class IInImageListDataProvider;
class IxImageList;
class ZTImageListData;

class IxImageListImpl : public IxControlImpl {
public:
    explicit IxImageListImpl(IxImageList *owner) : m_owner(owner) {}

    int32_t Attach() override;
    void Init() override;
    void Detach() override;
    int32_t HandleChange(const IxDispatchParam &param) override;
    IxControl *GetControl() const override;
    void RefreshTexts() override {}
    virtual void SetSelectable(int32_t flag);
    virtual int32_t IsSelectable() const { return m_selectable; }

    void SetData(ZTImageListData *data);
    ZTImageListData *GetData() const;
    int32_t GetSelectedCount() const;
    int32_t GetSelectedItemAt(int32_t index) const;
    void SelectAll(int32_t select);
    // The item under a point in the control's coordinates; -1 for none.
    int32_t GetItemAtPoint(double x, double y) const;
    int32_t GetDropItem() const;
    int16_t GetDropMark() const;
    void SetDropItem(int32_t item, int16_t on);

private:
    // The provider of the widget, counted; null without widget or interface.
    InterfacePtr<IInImageListDataProvider> Provider() const;
    void SyncToWidget();

    IxImageList *m_owner;
    ZTImageListData *m_data = nullptr;
    int32_t m_selectable = 1;
};
