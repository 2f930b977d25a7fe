/*
 * Fills and frees the edit state that the job dialog works on. Load copies the job first and then
 * reads the stored attachments and recipients by the key of that copy. Clear empties the lists but
 * leaves the job copy, which the destructor deletes.
 */
#include "modules/jobs/JobDialogData.h"

#include "app/contracts/IModuleApp.h"
#include "managers/registry/DataModelFactory.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "managers/objects/Job.h"
#include "managers/objects/JobAttachments.h"
#include "managers/objects/JobRecipients.h"
#include "managers/proxies/ClientJobMgr.h"
#include "modules/jobs/JobDialogModes.h"

#include <new>

JobDialogData::~JobDialogData() {
    delete job;
    Clear();
}

void JobDialogData::Clear() {
    documents.Reset(0);
    assets.Reset(0);
    users.Clear();
    groups.Clear();
    modified = 0;
}

void JobDialogData::Load(IModuleApp *application, const Job &source, int32_t mode) {
    // A second Load refills the existing copy instead of replacing it, so a pointer to the job
    // held elsewhere stays valid.
    if (job)
        job->SetData(source.GetData());
    else
        job = new Job(source);
    app = application;
    if (!job)
        return;
    // A new job starts in state 1, whatever state the source row carries.
    if (mode == jobmodes::kNew) {
        aufData row = job->GetData();
        row.aufstas = 1;
        job->SetData(row);
    }
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory || (mode != jobmodes::kEdit && mode != jobmodes::kDuplicate && mode != jobmodes::kOpen))
        return;
    ClientJobMgr jobs(factory);
    if (const JobAttachments *stored = jobs.GetJobAttachments(job->GetKey())) {
        ZTObjArr keys;
        if (stored->GetDocumentKeys(keys) == 0) {
            // Emptied only once the keys were read, so a failed read leaves the earlier documents
            // in place; the assets and recipients below follow the same order.
            documents.Reset(0);
            ZTDiscard(documents.AddCopies(keys), "out of memory the dialog shows fewer documents");
        }
        keys.Reset(0);
        if (stored->GetImageKeys(keys) == 0) {
            assets.Reset(0);
            ZTDiscard(assets.AddCopies(keys), "out of memory the dialog shows fewer assets");
        }
    }
    if (mode == jobmodes::kOpen)
        return;
    if (JobRecipients *stored = jobs.GetJobRecipients(job->GetKey())) {
        ZTWStrArr names;
        if (stored->GetUserNames(names) == 0) {
            users.Clear();
            for (int32_t i = 0; i < names.GetCount(); ++i)
                ZTDiscard(users.Add(names.GetAt(i), 0), "out of memory the dialog shows fewer users");
        }
        LBArray2 stores;
        if (stored->GetGroups(stores) == 0) {
            groups.Clear();
            for (int32_t i = 0; i < stores.GetCount(); ++i)
                ZTDiscard(groups.Add(*stores.GetTextAt(i), stores.GetKeyAt(i)), "out of memory fewer groups");
        }
    }
}
