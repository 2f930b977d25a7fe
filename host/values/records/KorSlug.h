// Correction slug: a page item that carries a proof correction. Assignment copies the members;
// type and bytes stay.
#pragma once

#include "host/values/records/CorrectionRecord.h"

class KorSlug : public CorrectionRecord<26, false> {
public:
    using CorrectionRecord::CorrectionRecord;
};
