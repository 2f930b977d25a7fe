#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "managers/values/InterfaceQuery.h"

#include <cstddef>
#include <cstdint>

class TableFieldColorSet : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4586;

    TableFieldColorSet(ZTUnknown *factory, const ZTWString &name) : m_factory(factory), m_name(name) {}
    TableFieldColorSet(const TableFieldColorSet &other);
    TableFieldColorSet &operator=(const TableFieldColorSet &) = delete;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override;
    ZTObject *Clone() const override { return new TableFieldColorSet(*this); }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, GetClassId(), m_factory, id); }

    // Each number once, in the order first added.
    int32_t AddColor(int32_t number) { return m_numbers.AddUnique(number); }
    const ZTKeyArr &GetColors() const { return m_numbers; }
    const ZTWString &GetName() const { return m_name; }

private:
    ZTUnknown *m_factory; // not owned
    ZTWString m_name;
    ZTKeyArr m_numbers;
};
