// An inline object whose bytes the story does not interpret: it keeps them in one shared
// block and gives them back unchanged.
#pragma once

#include "base/core/value/ZTBinary.h"
#include "interchange/xp/objects/IxBinaryObjStruct.h"
#include "ix/objects/IIxInlineObj.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxInlineObjFactory.h"

#include <cstdint>

class IxBinaryObj : public IIxInlineObj {
public:
    IxBinaryObj();
    // Shares the other's block.
    IxBinaryObj(const IxBinaryObj &other);
    IxBinaryObj &operator=(const IxBinaryObj &) = delete;
    ~IxBinaryObj() override;

    int32_t Clear() override;
    bool IsEmpty() const override;
    ZTStruct *GetData() override { return &m_value; }
    int32_t GetLibType() const override { return IxHostKind::None; }

    ZTBinary &GetBinary() { return m_data; }
    const ZTBinary &GetBinary() const { return m_data; }

    // Equal bytes, not only equal counts: an edit that keeps the length must still show.
    bool IsEqual(const IxBinaryObj &other) const;

private:
    IxBinaryObjStruct m_value;
    ZTBinary m_data;
};

// The factory routines of the binary object (library kind 0, inline kind 3).
IxInlineObjFactory::Routines IxBinaryObjInlineRoutines();
