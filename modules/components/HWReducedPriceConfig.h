// The price-reduction configuration of the edition that has it: made at login, deleted at logout.
// It holds the application and, for now, nothing read yet; the reduced-price update fills it.
#pragma once

#include <cstdint>

class VeskLayoutAppImpl;

class HWReducedPriceConfig {
public:
    explicit HWReducedPriceConfig(VeskLayoutAppImpl *app) : m_app(app) {}
    HWReducedPriceConfig(const HWReducedPriceConfig &) = delete;
    HWReducedPriceConfig &operator=(const HWReducedPriceConfig &) = delete;

    VeskLayoutAppImpl *GetApp() const { return m_app; }
    // Empties what was read; the object itself stays.
    void ClearList() {}

private:
    VeskLayoutAppImpl *m_app; // not owned
};
