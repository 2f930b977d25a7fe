// Correction mark: text that a proof correction refers to. Assignment copies the members, the
// storage type and the stored bytes.
#pragma once

#include "host/values/records/CorrectionRecord.h"

class CorrectionMark : public CorrectionRecord<3, true> {
public:
    using CorrectionRecord::CorrectionRecord;
};
