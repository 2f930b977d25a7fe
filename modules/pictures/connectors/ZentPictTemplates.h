// The standard connector's two templates of asset values: the search template (the browser's
// last search) and the import template (the values the next new asset gets), and the criteria
// text each can be stored as. The connector keeps them between the user's actions and stores
// both texts in the INI at logout.
//
// A criteria text is a run of fields "<label><count>:<value>" in one fixed order, the count in
// UTF-16 units; fields with an empty value are left out. Dates are written as
// "YYYY-MM-DD HH:MM:SS" (workflow dates "YYYY-MM-DD") so that a text stays readable after the
// user's locale changed; texts written with the locale's date form are read as well.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"

#include <cstdint>

class bldData;
class wobData;
class SubErrHand;

class ZentPictTemplates {
public:
    // Tri-state flags of a search: 0 no, 1 yes, 2 any.
    static constexpr int16_t kAny = 2;

    ZentPictTemplates();
    ~ZentPictTemplates();
    ZentPictTemplates(const ZentPictTemplates &) = delete;
    ZentPictTemplates &operator=(const ZentPictTemplates &) = delete;

    // The configuration's part: empties the key lists, sets Used to 2, clears the search row
    // when it exists (it is made by the first search text), and clears or makes the workflow
    // row and the import row. 0x70019 when a row cannot be made.
    [[nodiscard]] int32_t Reset();

    // Mode 0 the search template, 1 the import template; another mode does nothing (0).
    [[nodiscard]] int32_t ParseCriteria(const ZTWString &text, int32_t mode);
    // Empty for another mode and for a template whose row does not exist yet.
    ZTWString &FormatCriteria(ZTWString &out, int32_t mode) const;

    [[nodiscard]] int32_t SetSearchCriteria(const ZTWString &text);
    ZTWString &GetSearchCriteria(ZTWString &out) const { return FormatCriteria(out, 0); }
    [[nodiscard]] int32_t SetNewPictureData(const ZTWString &text);
    ZTWString &GetNewPictureData(ZTWString &out) const { return FormatCriteria(out, 1); }

    // The stored texts of the last session ("LastSel", "LastImp") applied at login. A text that
    // cannot be read is logged through the handler (when given) and applied as an empty one,
    // so that a broken INI entry never stops the login. The code is that of a failure to apply
    // the empty text.
    [[nodiscard]] int32_t RestoreCriteria(const ZTWString &lastSel, const ZTWString &lastImp, SubErrHand *log);

    // The row and workflow the next new asset starts from; 0x70019 when a row cannot be made.
    [[nodiscard]] int32_t SetImportDefaults(const bldData &row, const wobData &workflow);
    [[nodiscard]] int32_t SetNewPictureKeywords(const ZTKeyArr &keys) { return m_importKeys.AssignKeys(keys); }
    ZTKeyArr &GetNewPictureKeywords(ZTKeyArr &out) const;
    [[nodiscard]] int32_t SetNewPictureReadGroups(const ZTKeyArr &keys) { return m_readGroups.AssignKeys(keys); }
    ZTKeyArr &GetNewPictureReadGroups(ZTKeyArr &out) const;
    [[nodiscard]] int32_t SetNewPictureEditGroups(const ZTKeyArr &keys) { return m_editGroups.AssignKeys(keys); }
    ZTKeyArr &GetNewPictureEditGroups(ZTKeyArr &out) const;
    [[nodiscard]] int32_t SetNewPictureClusters(const ZTKeyArr &keys) { return m_clusters.AssignKeys(keys); }
    ZTKeyArr &GetNewPictureClusters(ZTKeyArr &out) const;

    void SetSearchUsed(int32_t used) { m_used = used; }
    void SetSearchCase(int32_t ignoreCase) { m_case = ignoreCase; }
    void SetSearch(int32_t kind, int32_t sortItem) {
        m_searchKind = kind;
        m_sortItem = sortItem;
    }

    // Appends "<label><count>:<value>"; nothing for an empty value.
    static void AppendCriteriaField(ZTWString &out, const char *label, const ZTWString &value);
    // When the text starts with the label: cuts the field off the text and returns its value;
    // otherwise the text stays and the value is empty.
    static ZTWString TakeCriteriaField(ZTWString &text, const char *label);
    // A date of a criteria text: "YYYY-MM-DD[ HH:MM:SS]", or the date and time form of a locale
    // (the current one first). 0 and the null date for an empty text.
    [[nodiscard]] static int32_t ReadCriteriaDate(const ZTWString &text, ZTDatum &out);

    bldData *GetSearchRow() const { return m_searchRow; }
    bldData *GetImportRow() const { return m_importRow; }
    wobData *GetWorkflowRow() const { return m_workflowRow; }
    const ZTKeyArr &GetSearchKeywords() const { return m_searchKeys; }
    const ZTDatum &GetDatEnd() const { return m_datEnd; }
    const ZTDatum &GetChgDatEnd() const { return m_chgDatEnd; }
    int32_t GetUsed() const { return m_used; }
    int32_t GetCase() const { return m_case; }
    int32_t GetSims() const { return m_sims; }
    int32_t GetSearchKind() const { return m_searchKind; }
    int32_t GetSortItem() const { return m_sortItem; }

private:
    bldData *m_searchRow = nullptr;   // made by the first search text; owned
    bldData *m_importRow = nullptr;   // owned
    wobData *m_workflowRow = nullptr; // the one workflow row of both texts; owned
    ZTKeyArr m_searchKeys;
    ZTKeyArr m_importKeys;
    ZTKeyArr m_readGroups; // obz kind 4
    ZTKeyArr m_editGroups; // obz kind 5
    ZTKeyArr m_clusters;
    ZTDatum m_datEnd;
    ZTDatum m_chgDatEnd;
    int32_t m_used = kAny;
    int32_t m_case = 1;
    int32_t m_sims = 0;
    int32_t m_searchKind = 4;
    int32_t m_sortItem = 0;
};
