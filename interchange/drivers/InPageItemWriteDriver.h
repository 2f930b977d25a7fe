// Fills the interchange value of a host page item (InPageItem) from a page-item stream; group
// members come in through a nested writer of the same kind and join the item's member list when
// they are released.
#pragma once

#include "interchange/drivers/IInPageItemDriverOverrides.h"

#include <cstdint>

class InAttributeList;
class InPageItem;

class InPageItemWriteDriver : public IInPageItemDriver {
public:
    InPageItemWriteDriver();
    InPageItemWriteDriver(const InPageItemWriteDriver &) = delete;
    InPageItemWriteDriver &operator=(const InPageItemWriteDriver &) = delete;
    ~InPageItemWriteDriver() override;

    // The item to fill (not owned); null: every call is taken and nothing kept.
    void SetTarget(InPageItem *item) { m_target = item; }
    InPageItem *GetTarget() const { return m_target; }

    IN_PAGE_ITEM_DRIVER_OVERRIDES

private:
    enum : int32_t { kGraphicStore, kEffectsStore, kImageStore };

    InAttributeList *StorageOf(int32_t store) const;
    int32_t SetReal(int32_t store, int32_t id, double value);
    int32_t SetLong(int32_t store, int32_t id, int32_t value);
    int32_t SetShort(int32_t store, int32_t id, int16_t value);
    int32_t SetPoint(int32_t store, int32_t id, const ZTRealPoint &point);
    int32_t SetGradientForm(int32_t store, int32_t id, const ZTWString &name, const InGradientData &gradient);
    int32_t SetTintForm(int32_t store, int32_t id, const ZTWString &name, double tint);
    int32_t SetColorForm(int32_t store, int32_t id, const ZTWString &name, const InColorData &color);
    int32_t SetNameForm(int32_t store, int32_t id, const ZTWString &name);

    InPageItemWriteDriver *m_member = nullptr;
    InPageItem *m_target = nullptr;
    InPageItem *m_pending = nullptr;
    // Between BeginImageItem and EndImageItem the graphic attributes are those of the image.
    bool m_inImage = false;
};
