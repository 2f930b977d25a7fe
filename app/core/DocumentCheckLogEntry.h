// One finding of the document check, kept in the log store under its variant file, or under its
// template (file 0) for a template document.
#pragma once

#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class DocumentCheckLogEntry : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4830001;

    DocumentCheckLogEntry(int32_t file, const ZTWString &finding, int32_t templ = 0,
                          const ZTWString &category = ZTWString())
        : m_file(file), m_template(templ), m_finding(finding), m_category(category) {}

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_file; }
    ZTObject *Clone() const override { return new DocumentCheckLogEntry(m_file, m_finding, m_template, m_category); }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }

    int32_t GetFile() const { return m_file; }
    int32_t GetTemplate() const { return m_template; }
    const ZTWString &GetFinding() const { return m_finding; }
    const ZTWString &GetCategory() const { return m_category; }

private:
    int32_t m_file;
    int32_t m_template;
    ZTWString m_finding;
    ZTWString m_category;
};
