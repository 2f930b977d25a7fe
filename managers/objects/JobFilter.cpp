/*
 * Moves a job search filter between its members, the text values of a configuration section and
 * the criteria record for the server. Load splits stored lists into key arrays and Save joins them
 * again, so the two have to agree on key names, on "," between entries and on ";" between pairs.
 * ToCriterium carries over only part of the filter; season, catalog and job statuses, element
 * name, template statuses, object types and the lists of single objects stay behind. A new member
 * needs its place in the copy constructor, CopyFrom, Load and Save.
 */
#include "managers/objects/JobFilter.h"

#include "base/core/misc/ZTConfig.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "datamodel/JobUserCriteriumData.h"
#include "datamodel/aufData.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/kvtData.h"
#include "datamodel/proData.h"
#include "datamodel/staData.h"
#include "datamodel/wobData.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

// The configuration's text getter reads at most this many characters of a value.
constexpr uint16_t kValueLimit = 511;

// Code pages of the names: read with table 0, written with the default table.
constexpr int32_t kReadCodePage = 0;
constexpr int32_t kWriteCodePage = 1000;

// Load and Save share these names. Changing one makes values saved under the old name invisible to
// Load, which then falls back to its default for that member.
const char *const kKtyKey = "JobFilterKtyKey";
const char *const kSeasonKey = "JobFilterSeasonKey";
const char *const kKatKeys = "JobFilterKatKeys";
const char *const kKvtKeys = "JobFilterKvtKeys";
const char *const kKatStatus = "JobFilterKatStatus";
const char *const kRecipients = "JobFilterRecipients";
const char *const kSubmitters = "JobFilterSubmitters";
const char *const kJobStatus = "JobFilterJobStatus";
const char *const kDueMode = "JobFilterDueMode";
const char *const kFirstWP = "JobFilterFirstWP";
const char *const kLastWP = "JobFilterLastWP";
const char *const kFirstFolio = "JobFilterFirstFolio";
const char *const kLastFolio = "JobFilterLastFolio";
const char *const kElementName = "JobFilterElementName";
const char *const kAbpKey = "JobFilterAbpKey";
const char *const kTemplateStatus = "JobFilterTemplateStatus";
const char *const kObjectStatus = "JobFilterObjectStatus";
const char *const kStatusOption = "JobFilterStatusOption";
const char *const kStartDateOption = "JobFilterStartDateOption";
const char *const kObjectTypes = "JobFilterObjectTypes";
const char *const kWobKeys = "JobFilterWobKeys";
const char *const kDokKeys = "JobFilterDokKeys";
const char *const kProKeys = "JobFilterProKeys";
const char *const kJobKeys = "JobFilterJobKeys";

// A field that is no number counts as 0, as atol reads it; beyond 32 bits it is clamped.
int32_t FieldNumber(const ZTString &field) {
    // The leading number counts and the rest is ignored, so "12abc" gives 12.
    const long value = std::atol(field.GetText());
    // Where long has 64 bits, 3000000000 becomes 2147483647 here instead of wrapping in the cast
    // below. Where long has 32 bits, neither test can be true.
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// The text of a list key. A value that fills the getter's limit may have been cut, and its
// last field with it: that field is dropped instead of being read as a different key, and the
// log says that the list is incomplete.
ZTString ReadListText(ZTConfig &config, const char *key, char separator) {
    ZTString text;
    // A result of 510 is taken as complete; 511 is treated as cut, even if the value happened to
    // be exactly that long.
    if (config.GetString(key, text, nullptr) < kValueLimit)
        return text;
    // Stays 0 when the text has no separator. The result is then empty, because the single field
    // may itself be incomplete.
    uint16_t cut = 0;
    // The loop runs to the end so that the last separator wins. A cut text ending in "345,67" is
    // shortened to end in "345", since 67 could be the start of a longer key.
    for (uint16_t i = 0; i < text.GetLength(); ++i)
        if (text.GetText()[i] == separator)
            cut = i;
    if (SubErrHand *handler = SubErrHand::GetInstance())
        handler->WriteLogA(ZTString((std::string("Job filter: the list \"") + key +
                                     "\" is longer than the settings reader reads; only its first entries are used.")
                                        .c_str()));
    return text.Mid(0, cut);
}

// Calls visit with the fields from left to right. The readers below empty their target first and
// let visit decide which fields to keep.
template <class Visit> void ForEachField(const ZTString &text, char separator, Visit visit) {
    // An empty text makes no call at all. This matters for ReadUniqueKeys, where an empty field
    // would otherwise be read as the key 0.
    if (text.GetLength() == 0)
        return;
    const uint16_t count = text.GetFieldCount(separator);
    for (uint16_t i = 0; i < count; ++i)
        visit(text.GetField(i, separator));
}

// Keys of one column, entries of 0 skipped.
template <class Key> void ReadKeyObjects(ZTConfig &config, const char *key, ZTObjArr &out) {
    // Emptied before reading, so a missing or empty setting gives an empty list and not the
    // previous one. The text "4,0,9" gives the keys 4 and 9.
    out.Reset(0);
    ForEachField(ReadListText(config, key, ','), ',', [&](const ZTString &field) {
        if (const int32_t value = FieldNumber(field))
            out.Add(Key(value));
    });
}

// 16-bit status keys, entries of 0 (and numbers that are no 16-bit key) skipped.
void ReadStatusKeys(ZTConfig &config, const char *key, ZTObjArr &out) {
    out.Reset(0);
    ForEachField(ReadListText(config, key, ','), ',', [&](const ZTString &field) {
        const int32_t value = FieldNumber(field);
        // The range is tested before the cast, because 70000 would otherwise wrap to 4464 and
        // select a different status. "3,0,70000,-2" gives 3 and -2.
        if (value != 0 && value >= INT16_MIN && value <= INT16_MAX)
            out.Add(staKeyObj(static_cast<int16_t>(value)));
    });
}

// Every entry once, 0 included.
void ReadUniqueKeys(ZTConfig &config, const char *key, ZTKeyArr &out) {
    // Unlike the object key readers this one keeps 0, and text that is no number also counts as 0:
    // "5,0,5,abc" gives 5 and 0.
    out.FreeBlock();
    ForEachField(ReadListText(config, key, ','), ',',
                 [&](const ZTString &field) { out.AddUnique(FieldNumber(field)); });
}

// Names are held in upper case, the form in which Save and ToCriterium write them too. Empty
// fields are left out.
void ReadUserNames(ZTConfig &config, const char *key, ZTWStrArr &out) {
    out.SetSize(0);
    ForEachField(ReadListText(config, key, ','), ',', [&](const ZTString &field) {
        if (field.GetLength() == 0)
            return;
        ZTString name = field;
        name.MakeUpper();
        out.Add(ZTStringToWide(name, kReadCodePage));
    });
}

// Pairs of (key, variant key) separated by ";"; an entry counts only with exactly two fields
// that are both not 0.
template <class Key> void ReadPairs(ZTConfig &config, const char *key, ZTObjArr &out) {
    // The text "12,3;0,4;7" gives the single pair (12, 3): the second entry has a 0 and the third
    // has only one field.
    out.Reset(0);
    ForEachField(ReadListText(config, key, ';'), ';', [&](const ZTString &entry) {
        if (entry.GetFieldCount(',') != 2)
            return;
        const int32_t first = FieldNumber(entry.GetField(0, ','));
        const int32_t second = FieldNumber(entry.GetField(1, ','));
        if (first != 0 && second != 0)
            out.Add(Key(first, second));
    });
}

// Numbers whose key holds a value outside the range leave the member as it was.
void ReadRanged(ZTConfig &config, const char *key, int32_t low, int32_t high, int32_t &member) {
    // The default of -1 lies inside the ranges that Load passes, so a missing key sets the member
    // to -1. A stored 7 for the due mode is outside -1 to 3 and changes nothing.
    int32_t value = -1;
    config.GetLong(key, value, -1);
    if (value >= low && value <= high)
        member = value;
}

// The separator depends on the text so far, so the caller can append in a plain loop and gets
// neither a leading nor a trailing comma.
void AppendNumber(ZTString &text, int32_t value) {
    if (text.GetLength() > 0)
        text.AppendChar(',');
    text.Append(ZTStringFromLong(value));
}

// The member pointer chooses the column to write. The cast to Key is unchecked, so the array must
// hold objects of that key type only.
template <class Key> ZTString JoinKeyObjects(const ZTObjArr &keys, int32_t Key::*column) {
    ZTString text;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        AppendNumber(text, static_cast<const Key *>(keys.GetAt(i))->*column);
    return text;
}

// The status keys have 16 bits and so need their own conversion; the form is the comma list that
// ReadStatusKeys splits.
ZTString JoinStatusKeys(const ZTObjArr &keys) {
    ZTString text;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        if (text.GetLength() > 0)
            text.AppendChar(',');
        text.Append(ZTStringFromShort(static_cast<const staKeyObj *>(keys.GetAt(i))->stakeys));
    }
    return text;
}

ZTString JoinKeys(const ZTKeyArr &keys) {
    ZTString text;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        AppendNumber(text, keys.GetAt(i));
    return text;
}

// Writes pairs in the form that ReadPairs splits: (12, 3) and (7, 5) become "12,3;7,5".
template <class Key> ZTString JoinPairs(const ZTObjArr &pairs, int32_t Key::*first, int32_t Key::*second) {
    ZTString text;
    for (int32_t i = 0; i < pairs.GetCount(); ++i) {
        const auto *key = static_cast<const Key *>(pairs.GetAt(i));
        if (text.GetLength() > 0)
            text.AppendChar(';');
        text.Append(ZTStringFromLong(key->*first));
        text.AppendChar(',');
        text.Append(ZTStringFromLong(key->*second));
    }
    return text;
}

ZTWString JoinUpperNames(const ZTWStrArr &names) {
    ZTWString text;
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        // A copy is changed to upper case, so the filter's own list stays as it is and ToCriterium
        // can be const.
        ZTWString name = names.GetAt(i);
        name.MakeUpper();
        // The test is on the index and not on the text, so an empty first name still gets its
        // separator and the positions are kept.
        if (i > 0)
            text += u",";
        text += name;
    }
    return text;
}

ZTWString Wide(const ZTString &text) {
    return ZTStringToWide(text, kReadCodePage);
}

} // namespace

// The two name lists are copied in the body through their CopyFrom, everything else in the
// initialiser list. A constructor cannot return a status, so a caller that has to know whether the
// lists arrived whole uses CopyFrom.
JobFilter::JobFilter(const JobFilter &other)
    : catalogType(other.catalogType), season(other.season), catalogs(other.catalogs), variantTypes(other.variantTypes),
      catalogStatuses(other.catalogStatuses), jobStatuses(other.jobStatuses), dueMode(other.dueMode),
      firstWorkingPage(other.firstWorkingPage), lastWorkingPage(other.lastWorkingPage), firstFolio(other.firstFolio),
      lastFolio(other.lastFolio), elementName(other.elementName), workingPlan(other.workingPlan),
      templateStatuses(other.templateStatuses), objectStatuses(other.objectStatuses), statusOption(other.statusOption),
      startDateOption(other.startDateOption), objectTypes(other.objectTypes), workflowObjects(other.workflowObjects),
      documents(other.documents), elements(other.elements), jobs(other.jobs) {
    recipients.CopyFrom(other.recipients);
    submitters.CopyFrom(other.submitters);
}

int32_t JobFilter::CopyFrom(const JobFilter &other) {
    // Needed because the lists are emptied before they are filled: copying a filter onto itself
    // would lose its object arrays.
    if (&other == this)
        return 0;
    catalogType = other.catalogType;
    season = other.season;
    dueMode = other.dueMode;
    firstWorkingPage = other.firstWorkingPage;
    lastWorkingPage = other.lastWorkingPage;
    firstFolio = other.firstFolio;
    lastFolio = other.lastFolio;
    elementName = other.elementName;
    workingPlan = other.workingPlan;
    statusOption = other.statusOption;
    startDateOption = other.startDateOption;
    int32_t rc = 0;
    // The pairs hold pointers, so the loop works on the members themselves. rc keeps the first
    // error.
    for (auto [to, from] :
         {std::pair{&catalogs, &other.catalogs}, std::pair{&variantTypes, &other.variantTypes},
          std::pair{&templateStatuses, &other.templateStatuses}, std::pair{&objectStatuses, &other.objectStatuses},
          std::pair{&workflowObjects, &other.workflowObjects}, std::pair{&documents, &other.documents},
          std::pair{&elements, &other.elements}, std::pair{&jobs, &other.jobs}}) {
        // Reset comes before the test of rc, so after an error the remaining object arrays are
        // left empty and do not keep entries of the old filter. The key and name lists further
        // down are not touched any more in that case.
        to->Reset(0);
        if (rc == 0)
            rc = to->AddCopies(*from);
    }
    for (auto [to, from] : {std::pair{&catalogStatuses, &other.catalogStatuses},
                            std::pair{&jobStatuses, &other.jobStatuses}, std::pair{&objectTypes, &other.objectTypes}})
        if (rc == 0)
            rc = to->CopyFrom(*from);
    if (rc == 0)
        rc = recipients.CopyFrom(other.recipients);
    if (rc == 0)
        rc = submitters.CopyFrom(other.submitters);
    return rc;
}

void JobFilter::Load(ZTConfig *config) {
    if (!config)
        return;
    ZTConfig &c = *config;
    // Reused for the settings that are held as key objects; each read passes 0 as its default, so
    // no value carries over from the previous one.
    int32_t number = 0;
    c.GetLong(kKtyKey, number, 0);
    catalogType = ktyKeyObj(number);
    c.GetLong(kSeasonKey, number, 0);
    season = saiKeyObj(number);
    ReadKeyObjects<katKeyObj>(c, kKatKeys, catalogs);
    ReadKeyObjects<kvtKeyObj>(c, kKvtKeys, variantTypes);
    ReadUniqueKeys(c, kKatStatus, catalogStatuses);
    ReadUserNames(c, kRecipients, recipients);
    ReadUserNames(c, kSubmitters, submitters);
    ReadUniqueKeys(c, kJobStatus, jobStatuses);
    ReadRanged(c, kDueMode, -1, 3, dueMode);
    c.GetLong(kFirstWP, firstWorkingPage, 0);
    c.GetLong(kLastWP, lastWorkingPage, 0);
    c.GetLong(kFirstFolio, firstFolio, 0);
    c.GetLong(kLastFolio, lastFolio, 0);
    ZTString text;
    // Read directly and not through ReadListText, because a name has no separators at which a long
    // text could be shortened.
    c.GetString(kElementName, text, nullptr);
    elementName = Wide(text);
    c.GetLong(kAbpKey, number, 0);
    workingPlan = abpKeyObj(number);
    ReadStatusKeys(c, kTemplateStatus, templateStatuses);
    ReadStatusKeys(c, kObjectStatus, objectStatuses);
    ReadRanged(c, kStatusOption, -1, 1, statusOption);
    ReadRanged(c, kStartDateOption, -1, 1, startDateOption);
    ReadUniqueKeys(c, kObjectTypes, objectTypes);
    ReadKeyObjects<wobKeyObj>(c, kWobKeys, workflowObjects);
    ReadPairs<dokKeyObj>(c, kDokKeys, documents);
    ReadPairs<proKeyObj>(c, kProKeys, elements);
    ReadKeyObjects<aufKeyObj>(c, kJobKeys, jobs);
}

void JobFilter::Save(ZTConfig *config) {
    if (!config)
        return;
    ZTConfig &c = *config;
    // Works on the held lists themselves and changes their names to upper case, which is why the
    // lists are passed as non-const references and Save is not const.
    auto names = [&](const char *key, ZTWStrArr &list) {
        ZTString text;
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            list.GetAt(i).MakeUpper();
            if (i > 0)
                text.AppendChar(',');
            text.Append(ZTWideToString(list.GetAt(i), kWriteCodePage));
        }
        c.SetString(key, text.GetText());
    };
    c.SetLong(kKtyKey, catalogType.ktykeyi);
    c.SetLong(kSeasonKey, season.saikeyi);
    // The joined text is a temporary that lives until the end of the statement, so the pointer
    // from GetText is valid during the call. Do not keep it in a variable.
    c.SetString(kKatKeys, JoinKeyObjects(catalogs, &katKeyObj::katkeyi).GetText());
    c.SetString(kKvtKeys, JoinKeyObjects(variantTypes, &kvtKeyObj::kvtkeyi).GetText());
    c.SetString(kKatStatus, JoinKeys(catalogStatuses).GetText());
    names(kRecipients, recipients);
    names(kSubmitters, submitters);
    c.SetString(kJobStatus, JoinKeys(jobStatuses).GetText());
    c.SetLong(kDueMode, dueMode);
    c.SetLong(kFirstWP, firstWorkingPage);
    c.SetLong(kLastWP, lastWorkingPage);
    c.SetLong(kFirstFolio, firstFolio);
    c.SetLong(kLastFolio, lastFolio);
    c.SetString(kElementName, ZTWideToString(elementName, kWriteCodePage).GetText());
    c.SetLong(kAbpKey, workingPlan.abpkeyi);
    c.SetString(kTemplateStatus, JoinStatusKeys(templateStatuses).GetText());
    c.SetString(kObjectStatus, JoinStatusKeys(objectStatuses).GetText());
    c.SetLong(kStatusOption, statusOption);
    c.SetLong(kStartDateOption, startDateOption);
    c.SetString(kObjectTypes, JoinKeys(objectTypes).GetText());
    c.SetString(kWobKeys, JoinKeyObjects(workflowObjects, &wobKeyObj::wobkeyi).GetText());
    c.SetString(kDokKeys, JoinPairs<dokKeyObj>(documents, &dokKeyObj::dokkeyi, &dokKeyObj::dokkavkeyi).GetText());
    c.SetString(kProKeys, JoinPairs<proKeyObj>(elements, &proKeyObj::prokeyi, &proKeyObj::prokavkeyi).GetText());
    c.SetString(kJobKeys, JoinKeyObjects(jobs, &aufKeyObj::aufkeyi).GetText());
}

void JobFilter::ToCriterium(JobUserCriteriumData &record) const {
    record.Clear();
    // The due mode takes precedence over the two options, and its numbers cross: mode 2 becomes 3
    // and mode 3 becomes 2. Other modes leave the choice to the options. With both options at 1
    // the result is 1, a status option of 0 gives 4 whatever the start date option is, and the
    // remaining combinations give 0.
    if (dueMode == 2)
        record.dueFilter = 3;
    else if (dueMode == 3)
        record.dueFilter = 2;
    else if (statusOption == 1 && startDateOption == 1)
        record.dueFilter = 1;
    else if (statusOption == 0)
        record.dueFilter = 4;
    else
        record.dueFilter = 0;
    // A 0 means that the criterion is not set, so the field keeps what Clear gave it. The same
    // holds for the pages, folios and working plan below.
    if (catalogType.ktykeyi != 0)
        record.catalogTypeKey = catalogType.ktykeyi;
    // The lists are written without a test; an empty list gives an empty text.
    record.catalogKeys = Wide(JoinKeyObjects(catalogs, &katKeyObj::katkeyi));
    record.variantKeys = Wide(JoinKeyObjects(variantTypes, &kvtKeyObj::kvtkeyi));
    record.recipients = JoinUpperNames(recipients);
    record.submittedUsers = JoinUpperNames(submitters);
    if (firstWorkingPage != 0)
        record.wpFrom = ZTWStringFromLong(firstWorkingPage);
    if (lastWorkingPage != 0)
        record.wpTo = ZTWStringFromLong(lastWorkingPage);
    if (firstFolio != 0)
        record.folioFrom = ZTWStringFromLong(firstFolio);
    if (lastFolio != 0)
        record.folioTo = ZTWStringFromLong(lastFolio);
    if (workingPlan.abpkeyi != 0)
        record.workPlanKey = workingPlan.abpkeyi;
    record.objStatusKeys = Wide(JoinStatusKeys(objectStatuses));
}
