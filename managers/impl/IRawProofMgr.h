// The raw proofs of the automation: each produced PDF recorded as an rpd row with its file on
// the file server, and the mails of the workflow (the finished raw proofs with their download
// links to the ordering user, a plain message to a user).
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/aquData.h"
#include "datamodel/dvaData.h"
#include "datamodel/kavData.h"
#include "datamodel/rpdData.h"

#include <cstdint>

class FileManager;
class ZTObjArr;
class ZTWPath;

class IRawProofMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4837;

    // The job gives the date (aqunxtd), the user (aquwrkc) and the flag (aquflgi) of the row; a
    // project-variant key 0 stands for all variants. Without file manager or session: 0, nothing done.
    virtual int32_t SaveRawProof(const dvaKeyObj &docVariant, const kavKeyObj &projectVariant, const aquData &job,
                                 const ZTWPath &pdf, FileManager *files, rpdKeyObj &out) = 0;
    virtual int32_t SendUserMail(const ZTWString &user, const ZTWString &text) = 0;
    // The raw proofs of one job; an empty list sends nothing.
    virtual int32_t SendRawProofMail(const ZTObjArr &keys) = 0;
};
