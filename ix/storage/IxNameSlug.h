/*
 * Declares a storage record that holds one name, set at construction or through SetName and moved
 * to and from a stream by ReadMembers and WriteMembers.
 */
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class IxReader;
class IxWriter;

// A name kept on a page item.
class IxNameSlug : public IxStorageData {
public:
    IxNameSlug();
    explicit IxNameSlug(const ZTWString &name);
    IxNameSlug(const IxNameSlug &other) = default;
    IxNameSlug &operator=(const IxNameSlug &other) = default;
    ~IxNameSlug() override;

    // True while the name is empty, which is also the state after default construction.
    bool IsDefault() const override;
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    const ZTWString &GetName() const { return m_name; }
    void SetName(const ZTWString &name) { m_name = name; }

private:
    ZTWString m_name;
};
