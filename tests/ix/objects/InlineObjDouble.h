// A host-kind inline object for tests of the runs and threads that hold one: its value is one
// number, streamed under member 1. Fill a kind's slot with InlineObjDouble::Routines() to
// let the factory make it.
#pragma once

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/value/ZTStruct.h"
#include "ix/objects/IIxInlineObj.h"
#include "ix/objects/IxInlineObjFactory.h"

#include <cstdint>
#include <new>

namespace inlineobjdouble {

class Value : public ZTStruct {
public:
    int32_t Clear() override {
        number = 0;
        return 0;
    }
    bool IsEmpty() const override { return number == 0; }
    int32_t ReadValues(ZTTagReader &reader) override {
        int32_t rc = 0;
        while (rc == 0) {
            int16_t id = 0;
            uint16_t length = 0;
            rc = reader.ReadTag(id, length);
            if (rc == 0)
                rc = id == 1 ? reader.ReadLong(number) : reader.SkipValue();
        }
        return rc;
    }
    int32_t WriteValues(ZTTagWriter &writer) override { return number ? writer.WriteLong(1, number) : 0; }

    int32_t number = 0;
};

class InlineObj : public IIxInlineObj {
public:
    explicit InlineObj(int32_t number = 0, int32_t libType = 1) : m_libType(libType) { value.number = number; }
    int32_t Clear() override { return value.Clear(); }
    bool IsEmpty() const override { return value.IsEmpty(); }
    ZTStruct *GetData() override { return &value; }
    int32_t GetLibType() const override { return m_libType; }

    static IxInlineObjFactory::Routines Routines() {
        IxInlineObjFactory::Routines routines;
        routines.create = []() -> IIxInlineObj * { return new (std::nothrow) InlineObj(); };
        routines.copy = [](const IIxInlineObj &source) -> IIxInlineObj * {
            auto &from = static_cast<const InlineObj &>(source);
            return new (std::nothrow) InlineObj(from.value.number, from.m_libType);
        };
        routines.equals = [](const IIxInlineObj &a, const IIxInlineObj &b) {
            return static_cast<const InlineObj &>(a).value.number == static_cast<const InlineObj &>(b).value.number;
        };
        return routines;
    }

    Value value;

private:
    int32_t m_libType;
};

} // namespace inlineobjdouble
