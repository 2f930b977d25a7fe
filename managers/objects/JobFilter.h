// The criteria of a job search as the job search dialog and the job list keep them: held in
// memory, stored as 24 keys of one configuration section and turned into the criteria record
// that the job search sends to the server.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/abpData.h"
#include "datamodel/ktyData.h"
#include "datamodel/saiData.h"

#include <cstdint>

class JobUserCriteriumData;
class ZTConfig;

class JobFilter {
public:
    JobFilter() = default;
    // Key arrays element by element, object arrays as clones.
    JobFilter(const JobFilter &other);
    JobFilter &operator=(const JobFilter &) = delete;
    // Every member from the other filter, as the copy constructor takes them; 0x70019 when a
    // list could not be copied whole.
    [[nodiscard]] int32_t CopyFrom(const JobFilter &other);

    // Replaces every member from the configuration's current section; nothing without one.
    void Load(ZTConfig *config);
    // Writes the 24 keys into the current section; the held user names become upper case.
    void Save(ZTConfig *config);
    // Clears the record, then fills the criteria the server search knows of.
    void ToCriterium(JobUserCriteriumData &record) const;

    ktyKeyObj catalogType;
    saiKeyObj season;
    ZTObjArr catalogs;     // katKeyObj
    ZTObjArr variantTypes; // kvtKeyObj
    ZTKeyArr catalogStatuses;
    ZTWStrArr recipients;
    ZTWStrArr submitters;
    ZTKeyArr jobStatuses;
    int32_t dueMode = -1; // -1 to 3
    int32_t firstWorkingPage = 0;
    int32_t lastWorkingPage = 0;
    int32_t firstFolio = 0;
    int32_t lastFolio = 0;
    ZTWString elementName;
    abpKeyObj workingPlan;
    ZTObjArr templateStatuses;    // staKeyObj
    ZTObjArr objectStatuses;      // staKeyObj
    int32_t statusOption = -1;    // -1 to 1
    int32_t startDateOption = -1; // -1 to 1
    // Workflow object types: 150 documents, 170 elements, 140 images, -1 all other jobs.
    ZTKeyArr objectTypes;
    ZTObjArr workflowObjects; // wobKeyObj
    ZTObjArr documents;       // dokKeyObj
    ZTObjArr elements;        // proKeyObj
    ZTObjArr jobs;            // aufKeyObj
};
