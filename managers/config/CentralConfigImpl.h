// The typed copy of the fixed central-configuration keys; the keys, their getters and how each
// is read are data (CentralConfigValues). A load sets each key it reads to the configuration's
// value or its default; the workflow keys, read only with the workflow on, keep their values
// otherwise, as do the workflow flags, which a load only adds to.
#pragma once

#include "managers/config/CentralConfigValues.h"

#include <cstddef>
#include <cstdint>

class ZTWConfig;

class CentralConfigImpl : public CentralConfigValues {
public:
    explicit CentralConfigImpl(ZTUnknown *factory) : m_factory(factory) {}

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return new CentralConfigImpl(m_factory); }
    ZTUnknown *QueryInterface(int32_t id) override { return m_factory ? m_factory->QueryInterface(id) : nullptr; }

    int32_t Load() override;
    int32_t GetReserved() override { return 0; }
    int32_t IsCustomer(int16_t number) override { return GetCustomer() == number ? 1 : 0; }
    int32_t IsStatusDlgCloseDoc(int16_t mode) override { return GetStatusDlgCloseDoc() == mode ? 1 : 0; }
    int16_t GetWorkflowFlags() override;
    void GetConditionalFlashArticleField(ZTWString &field, ZTWString &op, ZTWString &operand) override;

    // '1', 'J' and 'Y' give 1, 'S' gives 2, anything else 0.
    virtual int32_t TriState(char c) const;

    // The JPEG-only switch of the last load (on before the first), the bitmap writer's quality
    // bound that the load sets (the session's), and the scoping switch of the rights checks.
    static int16_t JpegQuality();
    static int32_t JpegOnly();
    static int32_t UpdateDoneCatalogs();

private:
    // What the catalogue's rows do not say: the keys that depend on others, and the
    // process-wide copies.
    void Finish();

    ZTUnknown *m_factory;
    int16_t m_workflowFlags = 0;
};
