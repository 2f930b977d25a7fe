// The template documents module's receiver of payloads dropped on a page: it takes none yet, so
// every drop goes to the other receivers. The constructor registers it with the session's
// manager, which owns it.
#pragma once

#include "ix/core/IxDocDragReceiver.h"

#include <cstdint>

class VeskLayoutAppImpl;

class ModVgbDocDragReceiver : public IxDocDragReceiver {
public:
    explicit ModVgbDocDragReceiver(VeskLayoutAppImpl *app) : m_app(app) {}
    ~ModVgbDocDragReceiver() override = default;

    [[nodiscard]] int32_t CanAccept(const ZTRealPoint &point, IxStorageReader &reader) override;
    [[nodiscard]] int32_t CanDropAt(const ZTRealPoint &point, IxStorageReader &reader, int32_t &cursor) override;
    [[nodiscard]] int32_t OnDrop(const ZTRealPoint &point, IxStorageReader &reader) override;
    [[nodiscard]] int32_t GetDropSize(IxStorageReader &reader, ZTRealPoint &size) override;

    VeskLayoutAppImpl *GetApp() const { return m_app; }

private:
    VeskLayoutAppImpl *m_app;
};
