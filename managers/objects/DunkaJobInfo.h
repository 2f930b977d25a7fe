// Entries of the Dunka edition's job list: a job on a document in a catalogue variant, or a job
// on a logo variant, each holding a copy of its job row. The edition's job manager makes them;
// the job lists select and order them with DunkaJobSelector.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ListFont.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/aufData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class DunkaJobInfo : public ZTObject {
public:
    enum : int32_t { kDocumentJob = 1, kLogoVariantJob = 2 };

    explicit DunkaJobInfo(const aufData &job) : m_job(job) {}
    DunkaJobInfo(const DunkaJobInfo &other) : ZTObject(other), m_job(other.m_job) {}
    DunkaJobInfo &operator=(const DunkaJobInfo &) = delete;
    ~DunkaJobInfo() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t HashValue() const override { return m_job.aufkeyi; }
    virtual int32_t GetKind() const = 0;
    virtual ZTWString GetDisplayText() const { return ZTWString(); }
    // The font the list shows the entry in; null for the list's own.
    virtual const ListFont *GetFont() const { return nullptr; }

    const aufData &GetJob() const { return m_job; }
    // The due date may be replaced by the workflow's planned end.
    aufData &Job() { return m_job; }

    // The entry behind an object of the job list, or null for any other object.
    static const DunkaJobInfo *From(const ZTObject *object);

private:
    aufData m_job;
};
