// One finding of the table walks, kept in the session's document-check log: what the table is
// (a text table's story and position, or a table object), the kind of finding and its texts.
#pragma once

#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class TableLogEntry : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4831026;
    // The table differs or its format is empty; the table could not be built.
    static constexpr int32_t kDiffers = 13;
    static constexpr int32_t kNotBuilt = 14;

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return file; }
    ZTObject *Clone() const override {
        auto *copy = new TableLogEntry;
        copy->CopyFrom(*this);
        return copy;
    }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }

    void CopyFrom(const TableLogEntry &other) {
        file = other.file;
        templ = other.templ;
        type = other.type;
        object = other.object;
        position = other.position;
        isObject = other.isObject;
        source = other.source;
        subject = other.subject;
        message = other.message;
    }

    int32_t file = 0;
    int32_t templ = 0;
    int32_t type = 0;
    IxUIDRef object;
    int32_t position = 0;
    int32_t isObject = 0;
    // "Table generator"; the component and element; what happened.
    ZTWString source;
    ZTWString subject;
    ZTWString message;
};
