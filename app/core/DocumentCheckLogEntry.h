// One finding of the server-side document check, kept in the log store under its variant file.
#pragma once

#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class DocumentCheckLogEntry : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4830001;

    DocumentCheckLogEntry(int32_t file, const ZTWString &finding) : m_file(file), m_finding(finding) {}

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_file; }
    ZTObject *Clone() const override { return new DocumentCheckLogEntry(m_file, m_finding); }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }

    int32_t GetFile() const { return m_file; }
    const ZTWString &GetFinding() const { return m_finding; }

private:
    int32_t m_file;
    ZTWString m_finding;
};
