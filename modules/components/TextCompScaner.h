// The scan for placed text components: the component marks in the stories of the scanned text
// frames join the entry of their (component, variant) key; the entry keeps the story and range of
// the first mark met and lists the frame once per mark met in it. A failed scan leaves the table
// empty.
#pragma once

#include "ix/objects/IxBoxScaner.h"

#include <cstdint>

class IxUIDRef;
class ZTObjHashTable;

class TextCompScaner : public IxBoxScaner {
public:
    TextCompScaner(ZTObjHashTable &table, int32_t componentFilter, int32_t variantFilter)
        : m_table(table), m_componentFilter(componentFilter), m_variantFilter(variantFilter) {}

    [[nodiscard]] int32_t Visit(const IxUIDRef &item) override;
    [[nodiscard]] int32_t Start() override;
    [[nodiscard]] int32_t Finish(int32_t error) override;
    ~TextCompScaner() override = default;

private:
    ZTObjHashTable &m_table;
    int32_t m_componentFilter;
    int32_t m_variantFilter;
};
