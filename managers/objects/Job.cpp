#include "managers/objects/Job.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/rolData.h"
#include "datamodel/staData.h"
#include "datamodel/wfsData.h"
#include "datamodel/wobData.h"
#include "managers/objects/JobAttachments.h"
#include "managers/objects/JobRecipients.h"
#include "managers/proxies/ClientAgrMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientRolMgr.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/proxies/ClientWfsMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/proxies/WorkflowObjectMgr.h"
#include "managers/values/InterfaceQuery.h"
#include "managers/values/ValueObject.h"
#include "managers/values/WorkflowObject.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Memory.h"

namespace {

// Message texts of the attachment lists.
constexpr int32_t kTxtPage = 0x5000B;
constexpr int32_t kTxtAllVariants = 0x5000E;
constexpr int32_t kTxtAsset = 0x50010;

// Dates from this year on stand for "no date" in the job dialog.
constexpr int32_t kFirstYearWithoutDate = 2500;

ZTWString DateText(const ZTDatum &date) {
    if (date.IsNull())
        return ZTWString(u"-");
    ZTString text;
    date.Format(text, "%d.%m.%Y");
    return ZTStringToWide(text, 0);
}

ZTDatum StoredDate(const ZTDatum &date) {
    ZTDatum stored = date;
    if (stored.GetYear() >= kFirstYearWithoutDate)
        stored.SetNull();
    return stored;
}

} // namespace

// ---- Job

Job::Job(const Job &other)
    : ZTUnknown(), m_context(other.m_context), m_dueDate(other.m_dueDate), m_dueDateValid(other.m_dueDateValid) {
    m_data = other.m_data;
}

Job::Job(ZTUnknown *context, const aufKeyObj &key) : m_context(context) {
    m_data.Clear();
    m_data.aufkeyi = key.aufkeyi;
}

Job::Job(ZTUnknown *context, const aufData &row) : m_context(context) {
    m_data = row;
}

Job::~Job() = default;

void *Job::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void Job::operator delete(void *block) noexcept {
    psys::Free(block);
}

ZTUnknown *Job::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

void Job::SetData(const aufData &row) {
    m_data = row;
    m_dueDateValid = 0;
}

WorkflowObject *Job::GetWorkflowObject() const {
    if (m_data.aufwobkeyi == 0)
        return nullptr;
    ObjectMgr store(m_context, kWorkflowObjectStore);
    return dynamic_cast<WorkflowObject *>(store.Find(wobKeyObj(m_data.aufwobkeyi)));
}

int32_t Job::ReadCurrentWorkflowRow(int32_t &objectKey, int32_t &variantKey, int16_t &objectType, int32_t &rc) const {
    rc = 0;
    if (const WorkflowObject *cached = GetWorkflowObject()) {
        objectKey = cached->GetRow().wobobjkeyi;
        variantKey = cached->GetRow().wobvarkeyi;
        objectType = cached->GetRow().wobtyps;
        return 1;
    }
    ClientWobMgr rows(m_context);
    wobData row;
    rc = rows.LoadByKey(wobKeyObj(m_data.aufwobkeyi), row);
    if (rc == VESKNGERR_WOB_NOT_IN_DB || (rc == 0 && row.wobkeyi == 0)) {
        rc = 0;
        return 0;
    }
    if (rc)
        return -1;
    objectKey = row.wobobjkeyi;
    variantKey = row.wobvarkeyi;
    objectType = row.wobtyps;
    return 1;
}

void Job::GetWorkflowObjectRef(int32_t &objectKey, int32_t &variantKey, int16_t &objectType) const {
    objectKey = 0;
    variantKey = 0;
    objectType = 0;
    if (m_data.aufwobkeyi == 0)
        return;
    int32_t object = 0, variant = 0, rc = 0;
    int16_t type = 0;
    if (ReadCurrentWorkflowRow(object, variant, type, rc) == 1) {
        objectKey = object;
        variantKey = variant;
        objectType = type;
    }
}

dokKeyObj Job::GetDocumentKey() const {
    int32_t object = 0, variant = 0;
    int16_t type = 0;
    GetWorkflowObjectRef(object, variant, type);
    return type == kDocumentType ? dokKeyObj(object, variant) : dokKeyObj();
}

int32_t Job::SetDocument(const dokKeyObj &document) {
    return SetWorkflowObject(document.dokkeyi, document.dokkavkeyi, kDocumentType);
}

int32_t Job::SetWorkflowObject(int32_t objectKey, int32_t variantKey, int16_t objectType) {
    if (objectKey == 0) {
        m_data.aufwobkeyi = 0;
        return 0;
    }
    m_dueDateValid = 0;
    if (m_data.aufwobkeyi != 0) {
        int32_t object = 0, variant = 0, rc = 0;
        int16_t type = 0;
        const int32_t found = ReadCurrentWorkflowRow(object, variant, type, rc);
        // A read that failed says nothing about the current link, which therefore stays.
        if (found < 0)
            return rc;
        // A link to a workflow object that is no longer stored is replaced.
        if (found == 1 && object == objectKey && variant == variantKey && type == objectType)
            return 0;
    }
    WorkflowObjectMgr workflow(m_context);
    if (const WorkflowObject *cached = workflow.FindWorkflowObject(objectKey, variantKey, objectType)) {
        m_data.aufwobkeyi = cached->GetRow().wobkeyi;
        return 0;
    }
    ClientWobMgr rows(m_context);
    wobData row;
    if (int32_t rc = rows.LoadByObject(objectKey, variantKey, objectType, row))
        return rc;
    m_data.aufwobkeyi = row.wobkeyi;
    if (row.wobkeyi == 0)
        return 0;
    auto *object = new WorkflowObject(m_context, row);
    if (!object)
        return ZTErr::ALLOCERR;
    ObjectMgr store(m_context, kWorkflowObjectStore);
    if (store.Add(wobKeyObj(row.wobkeyi), object) != 0)
        delete object;
    else
        object->AddRef();
    return 0;
}

ZTWString Job::GetJobDateText() const {
    return DateText(m_data.aufaufd);
}

ZTWString Job::GetDueDateText() const {
    return DateText(m_data.aufbisd);
}

int32_t Job::GetDuration() const {
    return m_data.aufduri != 0 ? m_data.aufduri : 15;
}

ZTDatum Job::GetDueDate() {
    if (!m_dueDateValid) {
        m_dueDate = ComputeDueDate();
        m_dueDateValid = 1;
    }
    return m_dueDate;
}

ZTDatum Job::ComputeDueDate() const {
    if (m_data.aufendstas == 0)
        return m_data.aufbisd;
    ZTDatum due;
    ClientStaMgr statuses(m_context);
    staKeyObj previous;
    if (statuses.FindPreviousStatus(staKeyObj(m_data.aufendstas), previous) != 0 || previous.stakeys == 0)
        return due;
    ClientWfsMgr progress(m_context);
    wfsData row;
    if (progress.LoadByKey(wfsKeyObj(m_data.aufwobkeyi, previous.stakeys), row) == 0 &&
        row.wfswobkeyi == m_data.aufwobkeyi && row.wfsstakeys == previous.stakeys)
        due = row.wfsetsd;
    return due;
}

void Job::SetJobDate(const ZTDatum &date) {
    m_data.aufaufd = StoredDate(date);
}

void Job::SetDueDate(const ZTDatum &date) {
    m_data.aufbisd = StoredDate(date);
    m_dueDateValid = 0;
}

void Job::SetFinishDate(const ZTDatum &date) {
    m_data.auferld = StoredDate(date);
    m_dueDateValid = 0;
}

void Job::SetOption(int32_t bit, int32_t flag) {
    if (flag)
        m_data.aufflgi |= bit;
    else
        m_data.aufflgi &= ~bit;
}

void Job::SetCopyOptions(int32_t copyForEachRecipient, int32_t combineWorkgroups, int32_t eachRecipientOnce) {
    if (!copyForEachRecipient) {
        m_data.aufflgi &= ~(kCopyPerRecipient | kCombineWorkgroups | kEachRecipientOnce);
        return;
    }
    SetOption(kCopyPerRecipient, 1);
    SetOption(kCombineWorkgroups, combineWorkgroups);
    SetOption(kEachRecipientOnce, eachRecipientOnce);
}

// ---- JobRecipients

namespace {

ZTWString RoleName(ZTUnknown *context, int32_t key, int32_t *found = nullptr) {
    ClientRolMgr roles(context);
    rolData row;
    const bool ok = key != 0 && roles.LoadByKey(rolKeyObj(key), row) == 0 && row.rolkeyi == key;
    if (found)
        *found = ok ? 1 : 0;
    return ok ? row.rolbezc : ZTWString();
}

ZTWString GroupName(ZTUnknown *context, int32_t key, int32_t *found = nullptr) {
    ClientAgrMgr groups(context);
    agrData row;
    const bool ok = key != 0 && groups.LoadByKey(agrKeyObj(key), row) == 0 && row.agrkeyi == key;
    if (found)
        *found = ok ? 1 : 0;
    return ok ? row.agrbezc : ZTWString();
}

// Sorted names of one part of the "To" text, each with the part's suffix.
void AppendNames(ZTWString &text, ZTWStrArr &names, const char16_t *suffix) {
    names.Sort();
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        if (!text.IsEmpty())
            text += u",";
        text += names.GetAt(i);
        if (suffix)
            text += suffix;
    }
}

} // namespace

JobRecipients::JobRecipients() = default;

JobRecipients::JobRecipients(const JobRecipients &other) : ZTUnknown(), m_context(other.m_context) {
    ZTDiscard(Assign(other), "a constructor has no result; what is not copied is read again when asked for");
}

JobRecipients::JobRecipients(ZTUnknown *context, const aufKeyObj &job) : m_context(context), m_job(job) {}

JobRecipients::~JobRecipients() = default;

void *JobRecipients::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void JobRecipients::operator delete(void *block) noexcept {
    psys::Free(block);
}

ZTUnknown *JobRecipients::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

int32_t JobRecipients::AddRecipientRow(const afnData &row) {
    if (row.afnaufkeyi != m_job.aufkeyi)
        return 0;
    if (row.afnrolkeyi == 0 && row.afnagrkeyi == 0 && row.afnbnunamc.IsEmpty())
        return 0;
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        if (RowAt(i).IsEqual(static_cast<const ZTDataSet2 &>(row)))
            return 0;
    if (int32_t rc = m_rows.Add(row))
        return rc;
    // The name lists follow the rows; a name that cannot be read leaves its list as it is.
    int32_t found = 0;
    if (row.afnrolkeyi != 0) {
        const ZTWString name = RoleName(m_context, row.afnrolkeyi, &found);
        if (found)
            m_roles.Add(name, row.afnrolkeyi);
    } else if (row.afnagrkeyi != 0) {
        const ZTWString name = GroupName(m_context, row.afnagrkeyi, &found);
        if (found)
            m_groups.Add(name, row.afnagrkeyi);
    } else {
        m_userNames.Add(row.afnbnunamc);
    }
    return 0;
}

int32_t JobRecipients::AddUser(const ZTWString &userName) {
    if (userName.IsEmpty())
        return 0;
    afnData row;
    row.Clear();
    row.afnaufkeyi = m_job.aufkeyi;
    row.afnbnunamc = userName;
    return AddRecipientRow(row);
}

int32_t JobRecipients::AddGroup(const agrKeyObj &group) {
    if (group.agrkeyi == 0)
        return 0;
    afnData row;
    row.Clear();
    row.afnaufkeyi = m_job.aufkeyi;
    row.afnagrkeyi = group.agrkeyi;
    return AddRecipientRow(row);
}

int32_t JobRecipients::FindUser(const ZTWString &userName, int32_t &index) const {
    index = -1;
    for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
        const afnData &row = RowAt(i);
        if (row.afnrolkeyi == 0 && row.afnagrkeyi == 0 && ZTWStringEqual(row.afnbnunamc, userName)) {
            index = i;
            return 1;
        }
    }
    return 0;
}

int32_t JobRecipients::FindGroup(const agrKeyObj &group, int32_t &index) const {
    index = -1;
    for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
        const afnData &row = RowAt(i);
        if (row.afnrolkeyi == 0 && row.afnagrkeyi == group.agrkeyi && row.afnbnunamc.IsEmpty()) {
            index = i;
            return 1;
        }
    }
    return 0;
}

void JobRecipients::RemoveUser(const ZTWString &userName) {
    int32_t index = -1;
    if (userName.IsEmpty() || !FindUser(userName, index))
        return;
    m_rows.DeleteAt(index);
    const int32_t listed = m_userNames.Find(userName);
    if (listed >= 0)
        m_userNames.RemoveAt(listed);
}

void JobRecipients::RemoveGroup(const agrKeyObj &group) {
    int32_t index = -1;
    if (group.agrkeyi == 0 || !FindGroup(group, index))
        return;
    m_rows.DeleteAt(index);
    const int32_t listed = m_groups.FindKey(group.agrkeyi);
    if (listed >= 0)
        LBArrayRemoveAt(m_groups, listed);
}

int32_t JobRecipients::GetUserNames(ZTWStrArr &out) {
    if (m_userNames.GetCount() == 0)
        for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
            const afnData &row = RowAt(i);
            if (row.afnrolkeyi == 0 && row.afnagrkeyi == 0 && !row.afnbnunamc.IsEmpty())
                if (int32_t rc = m_userNames.Add(row.afnbnunamc))
                    return rc;
        }
    return out.CopyFrom(m_userNames);
}

int32_t JobRecipients::GetGroups(LBArray2 &out) {
    out.Clear();
    if (m_groups.GetCount() == 0)
        for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
            const afnData &row = RowAt(i);
            if (row.afnrolkeyi != 0 || row.afnagrkeyi == 0 || !row.afnbnunamc.IsEmpty())
                continue;
            int32_t found = 0;
            const ZTWString name = GroupName(m_context, row.afnagrkeyi, &found);
            if (found)
                if (int32_t rc = m_groups.Add(name, row.afnagrkeyi))
                    return rc;
        }
    return out.CopyFrom(m_groups);
}

ZTWString JobRecipients::GetRecipientsText(int32_t users, int32_t groups, int32_t roles, int32_t secondUsers,
                                           int32_t thirdUsers) const {
    ZTWString text;
    ZTWStrArr names;
    auto usersOfPass = [&](int16_t pass) {
        names.SetSize(0);
        for (int32_t i = 0; i < m_rows.GetCount(); ++i)
            if (!RowAt(i).afnbnunamc.IsEmpty() && RowAt(i).afnpros == pass)
                names.Add(RowAt(i).afnbnunamc);
    };
    if (users) {
        usersOfPass(0);
        AppendNames(text, names, nullptr);
    }
    if (groups) {
        names.SetSize(0);
        for (int32_t i = 0; i < m_rows.GetCount(); ++i)
            if (RowAt(i).afnagrkeyi != 0)
                names.Add(GroupName(m_context, RowAt(i).afnagrkeyi));
        AppendNames(text, names, u"(G)");
    }
    if (roles) {
        names.SetSize(0);
        for (int32_t i = 0; i < m_rows.GetCount(); ++i)
            if (RowAt(i).afnrolkeyi != 0)
                names.Add(RoleName(m_context, RowAt(i).afnrolkeyi));
        AppendNames(text, names, u"(R)");
    }
    if (secondUsers) {
        usersOfPass(1);
        AppendNames(text, names, nullptr);
    }
    if (thirdUsers) {
        usersOfPass(2);
        AppendNames(text, names, u"(G)");
    }
    return text;
}

int32_t JobRecipients::Assign(const JobRecipients &other) {
    if (&other == this)
        return 0;
    m_job = other.m_job;
    int32_t rc = m_rows.CopyFrom(other.m_rows);
    if (rc == 0)
        rc = m_roles.CopyFrom(other.m_roles);
    if (rc == 0)
        rc = m_groups.CopyFrom(other.m_groups);
    if (rc == 0)
        rc = m_userNames.CopyFrom(other.m_userNames);
    return rc;
}

void JobRecipients::Clear() {
    m_job = aufKeyObj();
    m_rows.Reset(0);
    m_roles.Clear();
    m_groups.Clear();
    m_userNames.SetSize(0);
}

// ---- JobAttachments

JobAttachments::JobAttachments() = default;

JobAttachments::JobAttachments(const JobAttachments &other) : ZTUnknown(), m_context(other.m_context) {
    ZTDiscard(Assign(other), "a constructor has no result; what is not copied is read again when asked for");
}

JobAttachments::JobAttachments(ZTUnknown *context, const aufKeyObj &job) : m_context(context), m_job(job) {}

JobAttachments::~JobAttachments() = default;

void *JobAttachments::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void JobAttachments::operator delete(void *block) noexcept {
    psys::Free(block);
}

ZTUnknown *JobAttachments::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

int32_t JobAttachments::AddAttachmentRow(const aatData &row) {
    if (row.aataufkeyi != m_job.aufkeyi || row.aatobjkeyi == 0)
        return 0;
    aatData held = row;
    switch (held.aattyps) {
    case Job::kDocumentType:
        held.aattyps = kDocument;
        break;
    case Job::kImageType:
        held.aattyps = kImage;
        break;
    case Job::kElementType:
        held.aattyps = kElement;
        break;
    default:
        break;
    }
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        if (RowAt(i).IsEqual(static_cast<const ZTDataSet2 &>(held)))
            return 0;
    if (int32_t rc = m_rows.Add(held))
        return rc;
    switch (held.aattyps) {
    case kDocument: {
        const dokKeyObj key(held.aatobjkeyi, held.aatvarkeyi);
        return m_documents.Add(DocumentText(key), key);
    }
    case kImage: {
        const bldKeyObj key(held.aatobjkeyi);
        return m_images.Add(ImageText(key), key);
    }
    case kElement: {
        const proKeyObj key(held.aatobjkeyi, held.aatvarkeyi);
        return m_elements.Add(ElementText(key), key);
    }
    default:
        return 0;
    }
}

int32_t JobAttachments::AddDocument(const dokKeyObj &document) {
    if (document.dokkeyi == 0)
        return 0;
    aatData row;
    row.Clear();
    row.aataufkeyi = m_job.aufkeyi;
    row.aattyps = kDocument;
    row.aatobjkeyi = document.dokkeyi;
    row.aatvarkeyi = document.dokkavkeyi;
    return AddAttachmentRow(row);
}

int32_t JobAttachments::AddImage(const bldKeyObj &image) {
    if (image.bldkeyi == 0)
        return 0;
    aatData row;
    row.Clear();
    row.aataufkeyi = m_job.aufkeyi;
    row.aattyps = kImage;
    row.aatobjkeyi = image.bldkeyi;
    return AddAttachmentRow(row);
}

int32_t JobAttachments::FindRow(int16_t kind, int32_t objectKey, int32_t variantKey) const {
    for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
        const aatData &row = RowAt(i);
        if (row.aattyps == kind && row.aatobjkeyi == objectKey && row.aatvarkeyi == variantKey)
            return i;
    }
    return -1;
}

int32_t JobAttachments::FindDocument(const dokKeyObj &document, int32_t &index) const {
    index = FindRow(kDocument, document.dokkeyi, document.dokkavkeyi);
    return index >= 0 ? 1 : 0;
}

int32_t JobAttachments::FindImage(const bldKeyObj &image, int32_t &index) const {
    index = FindRow(kImage, image.bldkeyi, 0);
    return index >= 0 ? 1 : 0;
}

void JobAttachments::RemoveRow(int16_t kind, int32_t objectKey, int32_t variantKey, LBObjArr &list,
                               const ZTDataSet2 &key) {
    const int32_t index = FindRow(kind, objectKey, variantKey);
    if (index < 0)
        return;
    m_rows.DeleteAt(index);
    list.DeleteAt(list.FindKey(key));
}

void JobAttachments::RemoveDocument(const dokKeyObj &document) {
    RemoveRow(kDocument, document.dokkeyi, document.dokkavkeyi, m_documents, document);
}

void JobAttachments::RemoveImage(const bldKeyObj &image) {
    RemoveRow(kImage, image.bldkeyi, 0, m_images, image);
}

int32_t JobAttachments::GetDocumentKeys(ZTObjArr &out) const {
    out.Reset(0);
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        if (RowAt(i).aattyps == kDocument)
            if (int32_t rc = out.Add(dokKeyObj(RowAt(i).aatobjkeyi, RowAt(i).aatvarkeyi)))
                return rc;
    return 0;
}

int32_t JobAttachments::GetImageKeys(ZTObjArr &out) const {
    out.Reset(0);
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        if (RowAt(i).aattyps == kImage)
            if (int32_t rc = out.Add(bldKeyObj(RowAt(i).aatobjkeyi)))
                return rc;
    return 0;
}

ZTWString JobAttachments::DocumentText(const dokKeyObj &document) const {
    ClientDokMgr documents(m_context);
    dokData doc;
    if (documents.LoadByKey(document, doc, 0) != 0 || doc.dokkeyi == 0)
        return ZTWString();
    ClientKatMgr catalogs(m_context);
    katData catalog;
    if (catalogs.LoadByKey(katKeyObj(doc.dokkatkeyi), catalog, 0) != 0 || catalog.katkeyi == 0)
        return ZTWString();
    ZTWString variantName;
    if (document.dokkavkeyi == 0) {
        variantName = GetTextById(kTxtAllVariants);
    } else {
        ClientKavMgr variants(m_context);
        kavData variant;
        if (variants.LoadByKey(kavKeyObj(document.dokkavkeyi), variant) != 0 || variant.kavkeyi == 0)
            return ZTWString();
        variantName = variant.kavbezc;
    }
    ZTWString text = catalog.katbezc;
    text += u" [";
    text += variantName;
    text += u"] ";
    text += GetTextById(kTxtPage);
    text += u" ";
    text += ZTWStringFromLong(doc.doksnei);
    if (doc.doksnli != doc.doksnei) {
        text += u" - ";
        text += ZTWStringFromLong(doc.doksnli);
    }
    return text;
}

ZTWString JobAttachments::ImageText(const bldKeyObj &image) const {
    ZTWString text = GetTextById(kTxtAsset);
    text += u" ";
    text += ZTWStringFromLong(image.bldkeyi);
    return text;
}

ZTWString JobAttachments::ElementText(const proKeyObj &element) const {
    ClientProMgr elements(m_context);
    proData row;
    if (elements.LoadByKey(element, row) != 0)
        return ZTWString();
    return row.probezc;
}

int32_t JobAttachments::Assign(const JobAttachments &other) {
    if (&other == this)
        return 0;
    m_job = other.m_job;
    int32_t rc = m_rows.CopyFrom(other.m_rows);
    if (rc == 0)
        rc = m_documents.Assign(other.m_documents);
    if (rc == 0)
        rc = m_images.Assign(other.m_images);
    if (rc == 0)
        rc = m_elements.Assign(other.m_elements);
    return rc;
}

void JobAttachments::Clear() {
    m_job = aufKeyObj();
    m_rows.Reset(0);
    m_documents.DeleteAll();
    m_images.DeleteAll();
    m_elements.DeleteAll();
}
