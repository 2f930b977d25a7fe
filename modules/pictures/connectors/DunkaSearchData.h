// What the user asks the customer edition's searches for: a name pattern, an article number,
// the name comparison, the search type, a VL number and at most one attribute condition. The
// search dialog and the article palette fill it; the connector's searches only read it.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTWConfig;
class _AttrType;

// One attribute condition: the attribute (not owned) and up to three values, as many as the
// attribute declares.
struct AttrAndValues {
    _AttrType *type = nullptr;
    ZTString values[3];
};

// Pointers to conditions it does not own.
class AttrAndValuesArr : public ZTPtrArr {
public:
    AttrAndValues *GetEntry(int32_t i) const { return static_cast<AttrAndValues *>(GetAt(i)); }
};

class DunkaSearchData {
public:
    static constexpr int32_t kArticleSearch = 0;

    DunkaSearchData();

    // A text that differs (letter case counting) is stored and marks the object modified; wide
    // text is converted in the default character set first.
    void SetName(const ZTString &text);
    void SetName(const ZTWString &text);
    void SetArticleNo(const ZTString &text);
    void SetArticleNo(const ZTWString &text);
    void SetIgnoreCase(int32_t on);
    void SetStartsWith(int32_t on);
    void SetSearchType(int32_t type);
    void SetVL(int32_t vl);
    // The one condition with the value in all three texts; null leaves no condition. Not a
    // modification. 0, or the array's code when it cannot hold the entry.
    [[nodiscard]] int32_t SetAttribute(_AttrType *type, const ZTString &value);
    [[nodiscard]] int32_t SetAttribute(_AttrType *type, const ZTWString &value);

    ZTString GetName() const { return m_name; }
    ZTString GetArticleNo() const { return m_articleNo; }
    int32_t GetIgnoreCase() const { return m_ignoreCase; }
    int32_t GetStartsWith() const { return m_startsWith; }
    int32_t GetSearchType() const { return m_searchType; }
    int32_t GetVL() const { return m_vl; }
    bool IsModified() const { return m_modified != 0; }
    // The conditions when there is one, else null.
    AttrAndValuesArr *GetAttrAndValues() { return m_attributes.GetCount() > 0 ? &m_attributes : nullptr; }

    // The keys the current search type uses, from the section the settings stand at ("ArticleNo"
    // for the article search; "Name", "IgnoreCase", "StartsWith" for types 0 to 2; "VL" always);
    // then the object counts as unmodified.
    void ReadSettings(ZTWConfig &settings);

private:
    ZTString m_name;
    ZTString m_articleNo;
    int32_t m_ignoreCase = 1;
    int32_t m_startsWith = 0;
    int32_t m_searchType = 1;
    int32_t m_vl = 0;
    AttrAndValuesArr m_attributes;
    AttrAndValues m_attribute;
    int32_t m_modified = 0;
};
