#pragma once

#include "datamodel/lgoData.h"

#include <cstdint>

// The key of a logo-folder node of the logo trees. A logo can hang below several logos, so each
// place is a node of its own: the node number tells the places apart in ordering and hashing,
// while equality sees only the table's key columns.
class LogoTreeLogoKey : public lgoKeyObj {
public:
    static constexpr int32_t kClassId = 9046;

    LogoTreeLogoKey();
    LogoTreeLogoKey(const LogoTreeLogoKey &other);
    ~LogoTreeLogoKey() override;
    // Key and node numbers; returns 0.
    int32_t operator=(const LogoTreeLogoKey &other);

    int32_t GetClassId() const override;
    // Reversed order (the other key against this one): class id, nodeNumber, parentNumber,
    // lgokeyi; negative, 0 or positive.
    int32_t Compare(const ZTObject &other) const override;
    LogoTreeLogoKey *Clone() const override;
    // The node number; HashColumn stays lgoKeyObj's.
    int32_t HashValue() const override;

    int32_t nodeNumber;   // from the tree loader's counter
    int32_t parentNumber; // node number of the logo node above, 0 below the root or a cluster
};
