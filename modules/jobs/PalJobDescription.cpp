/*
 * Moves the tab's text to and from aufinfm, writing the whole record back so its other fields
 * survive.
 */
#include "modules/jobs/PalJobDescription.h"

#include "managers/objects/Job.h"
#include "modules/jobs/JobDialogData.h"

ZTWString PalJobDescription::Read() const {
    return m_data->job->GetData().aufinfm;
}

void PalJobDescription::Write(const ZTWString &text) {
    aufData row = m_data->job->GetData();
    row.aufinfm = text;
    m_data->job->SetData(row);
}
