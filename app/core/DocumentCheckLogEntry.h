// One finding of the document check, kept in the log store under its variant file, or under its
// template (file 0) for a template document: a log entry whose message is the finding, made
// without the document's project variant and pages.
#pragma once

#include "app/core/Log.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class DocumentCheckLogEntry : public Log {
public:
    static constexpr int32_t kClassId = 4830001;

    DocumentCheckLogEntry(int32_t file, const ZTWString &finding, int32_t templ = 0,
                          const ZTWString &category_ = ZTWString())
        : Log(nullptr, dvfKeyObj(file), vgbKeyObj(templ)) {
        message = finding;
        category = category_;
    }

    // A server finding of the file: the file's project variant and pages read through the
    // registry of the manager that ran the check.
    DocumentCheckLogEntry(ZTUnknown *registry, int32_t file) : Log(nullptr, dvfKeyObj(file), vgbKeyObj(0)) {
        ReadDocumentInfo(registry);
    }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return documentFileKey.dvfkeyi; }
    ZTObject *Clone() const override { return new DocumentCheckLogEntry(*this); }

    int32_t GetFile() const { return documentFileKey.dvfkeyi; }
    int32_t GetTemplate() const { return templateKey.vgbkeyi; }
    const ZTWString &GetFinding() const { return message; }
    const ZTWString &GetCategory() const { return category; }
};
