// The price-label exchange of the edition that has it: made at login when the exchange is on,
// deleted at logout. Its initialisation reads nothing yet and succeeds.
#pragma once

#include <cstdint>

class VeskLayoutAppImpl;

class PriceLabelExchanger {
public:
    explicit PriceLabelExchanger(VeskLayoutAppImpl *app) : m_app(app) {}
    PriceLabelExchanger(const PriceLabelExchanger &) = delete;
    PriceLabelExchanger &operator=(const PriceLabelExchanger &) = delete;

    [[nodiscard]] int32_t Init() { return 0; }
    VeskLayoutAppImpl *GetApp() const { return m_app; }

private:
    VeskLayoutAppImpl *m_app; // not owned
};
