#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/afnData.h"
#include "datamodel/agrData.h"
#include "datamodel/aufData.h"

#include <cstddef>
#include <cstdint>

class JobRecipients : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4538;

    JobRecipients();
    JobRecipients(const JobRecipients &other);
    JobRecipients(ZTUnknown *context, const aufKeyObj &job);
    JobRecipients &operator=(const JobRecipients &) = delete;
    ~JobRecipients() override;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_job.HashValue(); }
    ZTObject *Clone() const override { return new JobRecipients(*this); }
    ZTUnknown *QueryInterface(int32_t id) override;

    const aufKeyObj &GetJobKey() const { return m_job; }
    // The afn rows held, in the order added.
    const ZTObjArr &GetRows() const { return m_rows; }

    // Rows of another job, rows that name nobody and rows held already are ignored (0).
    [[nodiscard]] int32_t AddRecipientRow(const afnData &row);
    [[nodiscard]] int32_t AddUser(const ZTWString &userName);
    [[nodiscard]] int32_t AddGroup(const agrKeyObj &group);
    // 1 with the index of the first matching row, else 0 and index -1.
    [[nodiscard]] int32_t FindUser(const ZTWString &userName, int32_t &index) const;
    [[nodiscard]] int32_t FindGroup(const agrKeyObj &group, int32_t &index) const;
    void RemoveUser(const ZTWString &userName);
    void RemoveGroup(const agrKeyObj &group);
    [[nodiscard]] int32_t GetUserNames(ZTWStrArr &out);
    [[nodiscard]] int32_t GetGroups(LBArray2 &out);
    // The "To" text: each part whose flag is set, names sorted within a part, joined by ",".
    ZTWString GetRecipientsText(int32_t users, int32_t groups, int32_t roles, int32_t secondUsers,
                                int32_t thirdUsers) const;

    [[nodiscard]] int32_t Assign(const JobRecipients &other);
    void Clear();

private:
    const afnData &RowAt(int32_t i) const { return *static_cast<const afnData *>(m_rows.GetAt(i)); }

    ZTUnknown *m_context = nullptr; // not owned
    aufKeyObj m_job;
    ZTObjArr m_rows;
    LBArray2 m_roles;
    LBArray2 m_groups;
    ZTWStrArr m_userNames;
};
