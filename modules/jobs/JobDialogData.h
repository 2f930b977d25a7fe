// The edit state of one job that the job dialog shares with its tabs: a copy of the job, the
// attached documents and assets, and the recipients as two lists (users as (0, name), work
// groups as (key, name)). The tabs write into it at once; nothing here touches the database
// except the loads of the stored recipients and attachments.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"

#include <cstdint>

class Job;
class IModuleApp;

class JobDialogData {
public:
    JobDialogData() = default;
    ~JobDialogData();
    JobDialogData(const JobDialogData &) = delete;
    JobDialogData &operator=(const JobDialogData &) = delete;

    // The copy takes the job's row; by the mode the stored attachments (edit, duplicate, open)
    // and recipients (edit, duplicate) are read. A load that finds nothing keeps the lists.
    void Load(IModuleApp *app, const Job &job, int32_t mode);
    void SetModified(int32_t flag) { modified = flag ? 1 : 0; }
    // Empties both arrays and both lists and resets the modified flag.
    void Clear();

    IModuleApp *app = nullptr;
    Job *job = nullptr;
    ZTObjArr documents; // dokKeyObj
    ZTObjArr assets;    // bldKeyObj
    LBArray2 users;
    LBArray2 groups;
    int32_t modified = 0;
    int32_t attachmentsChanged = 0;
};
