#pragma once

#include "datamodel/lvaData.h"

#include <cstdint>

// The key of a logo-variant node of the logo trees; node numbers as with LogoTreeLogoKey.
class LogoTreeLvaKey : public lvaKeyObj {
public:
    static constexpr int32_t kClassId = 9047;

    LogoTreeLvaKey();
    LogoTreeLvaKey(const LogoTreeLvaKey &other);
    ~LogoTreeLvaKey() override;
    // Keys and node numbers; returns 0.
    int32_t operator=(const LogoTreeLvaKey &other);

    int32_t GetClassId() const override;
    // Reversed order (the other key against this one): class id, nodeNumber, parentNumber,
    // lvakeyi, lvakvtkeyi; negative, 0 or positive.
    int32_t Compare(const ZTObject &other) const override;
    LogoTreeLvaKey *Clone() const override;
    // The node number; HashColumn stays lvaKeyObj's.
    int32_t HashValue() const override;

    int32_t nodeNumber;   // from the tree loader's counter
    int32_t parentNumber; // node number of the logo node above
};
