// Rule 700 of the document check on a section document: a spread whose section-instance slugs
// name more than one database document file (each slugged item that differs from the spread's
// first one, blocking), and page items that belong to nothing the system knows (no component,
// section-instance or image slug; non-blocking, so that a re-import goes on and makes them
// components). The findings are filed in the session's check log under the section's template.
#pragma once

#include <cstdint>

class DataModelFactory;
class IxUIDRef;
class IxUIDRefList;
class ZTObjArr;

class SectionCheck {
public:
    static constexpr int32_t kRule = 700;
    // The check-log texts of the rule.
    static constexpr int32_t kCategoryText = 0x10B0033;
    static constexpr int32_t kSpreadFilesText = 0x10B0034;
    static constexpr int32_t kForeignObjectText = 0x10B0036;

    // selection: the spreads to look at; empty for all of the document's.
    SectionCheck(DataModelFactory *factory, const IxUIDRefList &selection)
        : m_factory(factory), m_selection(selection) {}

    // 1 when the rule keys (crmKeyObj) hold rule 700.
    static int32_t IsWanted(const ZTObjArr &ruleKeys);

    // Both checks, in this order, on a section document; nothing for another document or without a
    // session. The keys of the filed entries are appended to logKeys.
    void CheckDocument(const IxUIDRef &document, const ZTObjArr &ruleKeys, ZTObjArr &logKeys);
    // A spread list or item list that cannot be read ends that check silently, and so does an entry
    // the log does not take.
    void CheckSpreadFiles(const IxUIDRef &document, ZTObjArr &logKeys);
    void CheckForeignObjects(const IxUIDRef &document, ZTObjArr &logKeys);

private:
    // 0, or the first error of reading the document's spreads.
    [[nodiscard]] int32_t Spreads(const IxUIDRef &document, IxUIDRefList &spreads) const;
    // The entry made, filed and its key appended; false when the log did not take it.
    bool File(const IxUIDRef &item, int32_t fileKey, int32_t templateKey, int32_t nonBlocking, int32_t message,
              const char16_t *fallback, ZTObjArr &logKeys);

    DataModelFactory *m_factory;
    const IxUIDRefList &m_selection;
};
