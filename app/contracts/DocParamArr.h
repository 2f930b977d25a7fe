// A list of document job records. It does not own them: whoever removes a record or discards the
// list deletes the records.
#pragma once

#include "app/contracts/DocParam.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"

#include <cstdint>

class DocParamArr : public ZTPtrArr {
public:
    DocParam *At(int32_t i) const { return static_cast<DocParam *>(GetAt(i)); }

    // The records of from appended in order while result is 0; a record that is not taken (result
    // not 0, or the list cannot grow) is deleted. The first failure is the answer.
    [[nodiscard]] int32_t TakeAll(const DocParamArr &from, int32_t result) {
        for (int32_t i = 0; i < from.GetCount(); ++i) {
            if (result == 0 && Add(from.At(i)) == 0)
                continue;
            if (result == 0)
                result = ZTErr::ALLOCERR;
            delete from.At(i);
        }
        return result;
    }
};
