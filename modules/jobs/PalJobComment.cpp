/*
 * Moves the tab's text to and from aufkomm, writing the whole record back so its other fields
 * survive.
 */
#include "modules/jobs/PalJobComment.h"

#include "managers/objects/Job.h"
#include "modules/jobs/JobDialogData.h"

ZTWString PalJobComment::Read() const {
    return m_data->job->GetData().aufkomm;
}

void PalJobComment::Write(const ZTWString &text) {
    aufData row = m_data->job->GetData();
    row.aufkomm = text;
    m_data->job->SetData(row);
}
