// The key of a variant-type node of the catalogue-variant tree. One variant type can stand at
// several places of the tree, so the node number tells the places apart in ordering and
// hashing; equality still sees only the kvtkeyi column.
#pragma once

#include "datamodel/kvtData.h"

#include <cstdint>

class VariantTreeKvtKey : public kvtKeyObj {
public:
    static constexpr int32_t kClassId = 9089;

    VariantTreeKvtKey();
    VariantTreeKvtKey(const VariantTreeKvtKey &other);
    ~VariantTreeKvtKey() override;
    // Key and node numbers; returns 0.
    int32_t operator=(const VariantTreeKvtKey &other);

    int32_t GetClassId() const override;
    // Reversed order (the other key against this one): class id, nodeNumber, parentNumber,
    // kvtkeyi; negative, 0 or positive.
    int32_t Compare(const ZTObject &other) const override;
    VariantTreeKvtKey *Clone() const override;
    // The node number; HashColumn stays kvtKeyObj's.
    int32_t HashValue() const override;

    int32_t nodeNumber;   // running number of the node in its tree
    int32_t parentNumber; // adckeyi of the group above, or the node number of "All variants"
};
