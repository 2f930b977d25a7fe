// Which placeholder marks met inside table text belong to the table: the table readers hand a
// rejected mark on into the cell's text unchanged.
#pragma once

#include "tables/tabtext/IVeskIxTabPlhHandler.h"

#include <cstdint>

class LayTabPlhHandler : public IVeskIxTabPlhHandler {
public:
    LayTabPlhHandler() = default;
    ~LayTabPlhHandler() override = default;

    // Page, picture and link kinds are never the table's; catalogue fields ('C') only while the
    // table shows catalogue fields; every other kind is.
    [[nodiscard]] int32_t TakePlaceholder(const PlhMark &mark) override;

    // 1 when the last selected matrix uses a catalogue field (ids 400 to 499).
    void SetCatalogFields(int32_t on) { m_catalogFields = on ? 1 : 0; }
    int32_t GetCatalogFields() const { return m_catalogFields; }

private:
    int32_t m_catalogFields = 1;
};
