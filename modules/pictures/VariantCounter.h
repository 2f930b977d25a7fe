// Numbers the variants of an asset: while "VESK" | "Features" | "VariantCounting" is on, a
// variant gets one more than the highest number that the variants of the same source asset in
// the same clusters carry in its type's user field "variant_counter".
#pragma once

#include <cstdint>

class DataModelFactory;
class ZTPictCon2;
class ZTWString;
class bldData;

class VariantCounter {
public:
    // The asset type's user field that takes the number, found by this exact name.
    static constexpr const char16_t kCounterField[] = u"variant_counter";

    // Reads the switch; without a factory the counter stays off.
    VariantCounter(DataModelFactory *factory, ZTPictCon2 *connector);

    bool IsOn() const { return m_on; }

    // The asset of the key through the connector, then Apply; 0 when the connector has no row.
    [[nodiscard]] int32_t ApplyToKey(int32_t imageKey);
    // Writes the next number into the row's counter field and stores the row. An error of a step
    // is shown to the user and 0 returned: the caller's own work is done already. Memory running
    // short gives 0x70005.
    [[nodiscard]] int32_t Apply(const bldData &row);
    // The highest number among the other variants of the row's source asset whose clusters are
    // the row's own; 0 when none carries one. The error of reading the variants is returned.
    [[nodiscard]] int32_t GetHighestCount(const bldData &row, int32_t number, ZTPictCon2 *connector,
                                          int32_t &highest) const;

private:
    [[nodiscard]] int32_t Number(const bldData &row);

    DataModelFactory *m_factory; // not owned
    ZTPictCon2 *m_connector;     // not owned
    bool m_on = false;
};

// The number (0 to 9) of the first user field of the asset type that is in use and named
// exactly so; -1 when the type has none or is not known.
[[nodiscard]] int32_t FindUserFieldNumber(DataModelFactory *factory, int32_t typeKey, const ZTWString &name);
