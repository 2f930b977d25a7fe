// Stream helpers of the matrix tests: a structure written to bytes and read back from them.
#pragma once

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/value/ZTStruct.h"
#include "tests/base/core/value/ZTTagStreamTestUtil.h"

#include <functional>
#include <string>

namespace matrixstreams {

// The members a test writes, then the end marker.
inline std::string Members(const std::function<void(ZTTagWriter &)> &write) {
    return tagtest::Written([&](ZTTagWriter &tags) {
        write(tags);
        return tags.WriteEnd();
    });
}

inline std::string WrittenBy(ZTStruct &value) {
    return tagtest::Written([&](ZTTagWriter &tags) {
        int32_t rc = value.WriteValues(tags);
        return rc != 0 ? rc : tags.WriteEnd();
    });
}

// The top-level read of a structure: 0 or the first error.
inline int32_t ReadFrom(ZTStruct &value, const std::string &bytes) {
    tagtest::BytesReader reader(bytes);
    return value.Read(reader);
}

// The member ids of a written structure, nested values skipped.
inline std::vector<int> MemberIds(const std::string &bytes) {
    tagtest::BytesReader reader(bytes);
    ZTTagReader tags(reader);
    std::vector<int> ids;
    for (;;) {
        int16_t id = 0;
        uint16_t length = 0;
        if (tags.ReadTag(id, length) != 0)
            break;
        ids.push_back(id);
        if (tags.SkipValue() != 0)
            break;
    }
    return ids;
}

} // namespace matrixstreams
