/*
 * Keeps the attachments of one job in memory: the aatData rows and, beside them, separate key
 * lists for documents, images and elements. Callers add, find and remove by object key and read
 * the lists through const references, which are good only as long as this object lives. Adding,
 * finding and copying return a number that is marked nodiscard, which is why a copy into an
 * existing object goes through Assign and the assignment operator is deleted.
 */
#pragma once

#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/aatData.h"
#include "datamodel/aufData.h"
#include "datamodel/bldData.h"
#include "datamodel/dokData.h"
#include "datamodel/proData.h"

#include <cstddef>
#include <cstdint>

class JobAttachments : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4539;
    // aattyps as held in memory.
    static constexpr int16_t kDocument = 0;
    static constexpr int16_t kImage = 1;
    static constexpr int16_t kElement = 2;

    JobAttachments();
    JobAttachments(const JobAttachments &other);
    JobAttachments(ZTUnknown *context, const aufKeyObj &job);
    JobAttachments &operator=(const JobAttachments &) = delete;
    ~JobAttachments() override;

    // Being noexcept, this operator may return null on failure, and a new expression then yields
    // null without running the constructor. Clone can therefore return null.
    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    // The hash comes from the job key alone, so two objects for the same job hash alike whatever
    // rows they hold.
    int32_t HashValue() const override { return m_job.HashValue(); }
    ZTObject *Clone() const override { return new JobAttachments(*this); }
    ZTUnknown *QueryInterface(int32_t id) override;

    const aufKeyObj &GetJobKey() const { return m_job; }
    const ZTObjArr &GetRows() const { return m_rows; }
    const LBObjArr &GetDocuments() const { return m_documents; }
    const LBObjArr &GetImages() const { return m_images; }
    const LBObjArr &GetElements() const { return m_elements; }

    // Stored object types (150, 140, 170) become the kinds 0, 1 and 2.
    [[nodiscard]] int32_t AddAttachmentRow(const aatData &row);
    [[nodiscard]] int32_t AddDocument(const dokKeyObj &document);
    [[nodiscard]] int32_t AddImage(const bldKeyObj &image);
    [[nodiscard]] int32_t FindDocument(const dokKeyObj &document, int32_t &index) const;
    [[nodiscard]] int32_t FindImage(const bldKeyObj &image, int32_t &index) const;
    void RemoveDocument(const dokKeyObj &document);
    void RemoveImage(const bldKeyObj &image);
    [[nodiscard]] int32_t GetDocumentKeys(ZTObjArr &out) const;
    [[nodiscard]] int32_t GetImageKeys(ZTObjArr &out) const;
    // Display texts; empty when the object cannot be read.
    ZTWString DocumentText(const dokKeyObj &document) const;
    ZTWString ImageText(const bldKeyObj &image) const;
    ZTWString ElementText(const proKeyObj &element) const;

    [[nodiscard]] int32_t Assign(const JobAttachments &other);
    void Clear();

private:
    // The cast is unchecked, so m_rows may hold nothing but aatData objects. The reference is to
    // the held row, not to a copy.
    const aatData &RowAt(int32_t i) const { return *static_cast<const aatData *>(m_rows.GetAt(i)); }
    int32_t FindRow(int16_t kind, int32_t objectKey, int32_t variantKey) const;
    void RemoveRow(int16_t kind, int32_t objectKey, int32_t variantKey, LBObjArr &list, const ZTDataSet2 &key);

    ZTUnknown *m_context = nullptr; // not owned
    aufKeyObj m_job;
    ZTObjArr m_rows;
    LBObjArr m_documents;
    LBObjArr m_images;
    LBObjArr m_elements;
};
