// Text on a path: the host text-frame object that holds the text, which is stored, and the
// host object it was last paired with, which lives in memory only. Without a frame there is no
// text on the path.
#pragma once

#include "base/core/value/ZTStruct.h"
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
    // No frame.
    bool IsEmpty() const override { return m_frameRef.IsNull(); }
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InTextOnPath &other) const;
    bool operator!=(const InTextOnPath &other) const { return !(*this == other); }

    const IxUIDRef &GetFrameRef() const { return m_frameRef; }
    void SetFrameRef(const IxUIDRef &ref) { m_frameRef = ref; }
    const IxUIDRef &GetSecondRef() const { return m_secondRef; }
    void SetSecondRef(const IxUIDRef &ref) { m_secondRef = ref; }

private:
    IxUIDRef m_frameRef;
    IxUIDRef m_secondRef;
};
