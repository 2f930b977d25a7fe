// Text on a path: the host text-frame object that holds the text, which is stored, the host
// object it was last paired with, which lives in memory only, the path's points and the host's
// settings. Equality leaves both objects out; a frame alone still counts as content, so that a
// page item keeps it when it is stored.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "base/geometry/ZTRealPointArr.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InTextOnPath : public ZTStruct {
public:
    InTextOnPath();
    InTextOnPath(const InTextOnPath &other);
    ~InTextOnPath() override;
    InTextOnPath &operator=(const InTextOnPath &other);

    int32_t Clear() override;
    // No frame and every setting at its default.
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InTextOnPath &other) const;
    bool operator!=(const InTextOnPath &other) const { return !(*this == other); }

    const IxUIDRef &GetFrameRef() const { return m_frameRef; }
    void SetFrameRef(const IxUIDRef &ref) { m_frameRef = ref; }
    const IxUIDRef &GetSecondRef() const { return m_secondRef; }
    void SetSecondRef(const IxUIDRef &ref) { m_secondRef = ref; }

    // The host's settings (tags 3 to 7).
    int32_t values[3] = {};
    int16_t flags[2] = {};
    // The path, point by point.
    ZTRealPointArr points;

private:
    IxUIDRef m_frameRef;
    IxUIDRef m_secondRef;
};
