#pragma once

#include "ix/storage/IxStorageData.h"

#include <cstdint>

class IxBox;
class IxReader;
class IxWriter;

// A page item's frame kept aside: an owned box, stored as one blob of the box's value object.
// Without a box the slug is default and writes nothing of its own.
class IxSavedBoxFrameSlug : public IxStorageData {
public:
    IxSavedBoxFrameSlug();
    // Copies the other's box, if any.
    IxSavedBoxFrameSlug(const IxSavedBoxFrameSlug &other);
    IxSavedBoxFrameSlug &operator=(const IxSavedBoxFrameSlug &other);
    ~IxSavedBoxFrameSlug() override;

    bool IsDefault() const override;
    // Reuses the box it owns (cleared) or makes one of the current host kind; 0x70019 when
    // that box cannot be made or has no value to read into.
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    // Both without box, or both with equal boxes.
    bool IsEqual(const IxSavedBoxFrameSlug &other) const;

    IxBox *GetBox() const { return m_box; }
    // Keeps a copy of the box. 0 or 0x70019.
    [[nodiscard]] int32_t SetBox(const IxBox &box);
    // The slug owns the box from now on; null drops the one it had.
    void AdoptBox(IxBox *box);

private:
    IxBox *m_box = nullptr;
};
