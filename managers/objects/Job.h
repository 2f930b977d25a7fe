// A workflow job (an auf row) with its recipients (afn rows) and attachments (aat rows), as the
// job manager keeps them in the stores 4698, 4699 and 4700 and the job dialog, the job list and
// the job search read and change them.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/aatData.h"
#include "datamodel/afnData.h"
#include "datamodel/agrData.h"
#include "datamodel/aufData.h"
#include "datamodel/bldData.h"
#include "datamodel/dokData.h"
#include "datamodel/proData.h"

#include <cstddef>
#include <cstdint>

class WorkflowObject;

class Job : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4537;
    // Stores of the object model that hold jobs and what they refer to.
    static constexpr int32_t kJobStore = 4698;
    static constexpr int32_t kRecipientStore = 4699;
    static constexpr int32_t kAttachmentStore = 4700;
    static constexpr int32_t kWorkflowObjectStore = 4639;

    // Object types of workflow objects (wobtyps) and of attachment rows as stored.
    static constexpr int16_t kImageType = 140;
    static constexpr int16_t kDocumentType = 150;
    static constexpr int16_t kElementType = 170;

    // Option bits of aufflgi.
    static constexpr int32_t kCopyPerRecipient = 0x01;
    static constexpr int32_t kSubmitOnCreation = 0x02;
    static constexpr int32_t kCombineWorkgroups = 0x04;
    static constexpr int32_t kAlwaysEditable = 0x08;
    static constexpr int32_t kNotifyByMail = 0x10;
    static constexpr int32_t kEachRecipientOnce = 0x40;

    // Also copies the computed due date and whether it is valid.
    Job(const Job &other);
    // A cleared row with the key's aufkeyi.
    Job(ZTUnknown *context, const aufKeyObj &key);
    Job(ZTUnknown *context, const aufData &row);
    Job &operator=(const Job &) = delete;
    ~Job() override;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_data.aufkeyi; }
    ZTObject *Clone() const override { return new Job(*this); }
    ZTUnknown *QueryInterface(int32_t id) override;

    const aufData &GetData() const { return m_data; }
    // A new row may change every input of the due date, so it is worked out again.
    void SetData(const aufData &row);
    aufKeyObj GetKey() const { return aufKeyObj(m_data.aufkeyi); }
    ZTUnknown *GetContext() const { return m_context; }

    // The cached workflow object of aufwobkeyi; null without one or when it is not cached.
    WorkflowObject *GetWorkflowObject() const;
    // Object key, variant key and type of the job's workflow object, all 0 without one or
    // when its row cannot be read.
    void GetWorkflowObjectRef(int32_t &objectKey, int32_t &variantKey, int16_t &objectType) const;
    // The document of a document job; a cleared key for every other job.
    dokKeyObj GetDocumentKey() const;
    [[nodiscard]] int32_t SetDocument(const dokKeyObj &document);
    // Binds the job to the workflow object of (object, variant, type); object key 0 unbinds it.
    // A failed read keeps the link the job has and returns the code.
    [[nodiscard]] int32_t SetWorkflowObject(int32_t objectKey, int32_t variantKey, int16_t objectType);

    // "%d.%m.%Y", or "-" for the null date.
    ZTWString GetJobDateText() const;
    ZTWString GetDueDateText() const;
    // Minutes; 15 when none are set.
    int32_t GetDuration() const;
    // Worked out once and kept until the due date, the finish date or the workflow object
    // changes.
    ZTDatum GetDueDate();
    ZTDatum ComputeDueDate() const;
    // Dates in the year 2500 or later are stored as the null date.
    void SetJobDate(const ZTDatum &date);
    void SetDueDate(const ZTDatum &date);
    void SetFinishDate(const ZTDatum &date);

    int32_t IsAlwaysEditable() const { return (m_data.aufflgi & kAlwaysEditable) ? 1 : 0; }
    void SetNotifyByMail(int32_t flag) { SetOption(kNotifyByMail, flag); }
    void SetSubmitOnCreation(int32_t flag) { SetOption(kSubmitOnCreation, flag); }
    void SetAlwaysEditable(int32_t flag) { SetOption(kAlwaysEditable, flag); }
    // The two further options only count with a copy for each recipient.
    void SetCopyOptions(int32_t copyForEachRecipient, int32_t combineWorkgroups, int32_t eachRecipientOnce);

private:
    void SetOption(int32_t bit, int32_t flag);
    // Reads the wob row of the job's current workflow object: 1 with the row, 0 when it is not
    // stored, -1 on another failure (code in rc).
    [[nodiscard]] int32_t ReadCurrentWorkflowRow(int32_t &objectKey, int32_t &variantKey, int16_t &objectType,
                                                 int32_t &rc) const;

    ZTUnknown *m_context; // not owned
    aufData m_data;
    ZTDatum m_dueDate;
    int32_t m_dueDateValid = 0;
};
