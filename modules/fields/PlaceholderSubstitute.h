// Expands the name tokens "$(Name)" of a file-name or job-name pattern with the values known for
// one document. Tokens without a value stay as typed. Values are put in one pass, so a value that
// itself holds "$(...)" is never expanded again; for a path each value is made safe as one path
// component, so a database text such as "../x" cannot lead out of the target folder.
#pragma once

#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"
#include "managers/objects/ZTPlaceholders.h"

#include <cstdint>

class Catalog;
class CatalogVariant;
class DataModelFactory;
class Document;
class IxUIDRef;
class ZTUnknown;

class PlaceholderSubstitute : public ZTPlaceholders {
public:
    // How a value goes into the expansion.
    static constexpr int32_t kAsText = 0;
    static constexpr int32_t kAsPathComponent = 1;

    // Token numbers of the page tokens; a run of "#" right after one pads its number with zeros.
    static constexpr int32_t kWPFrom = 1;
    static constexpr int32_t kWPTo = 2;
    static constexpr int32_t kPPFrom = 3;
    static constexpr int32_t kPPTo = 4;

    // The application serves the data-model factory of the managers; it may be null for an
    // expansion whose values the caller sets.
    explicit PlaceholderSubstitute(ZTUnknown *application);

    ZTUnknown *GetApplication() const { return m_application; }

    void SetText(const ZTWString &pattern);
    const ZTWString &GetText() const { return m_pattern; }

    // Gives a token its value; numbers outside the table are ignored. An empty value is a value:
    // the token disappears.
    void SetValue(int32_t token, const ZTWString &value);
    void ClearValues();
    // "$(Year)" four digits, "$(Month)" and "$(Day)" without leading zero, "$(Time)" HHMM.
    void SetDateTime(int32_t year, int32_t month, int32_t day, int32_t hours, int32_t minutes);
    // The working-page and pagination numbers; the prefix and suffix go around both pagination
    // numbers.
    void SetPageNumbers(int32_t wpFrom, int32_t wpTo, int32_t ppFrom, int32_t ppTo, const ZTWString &prefix,
                        const ZTWString &suffix);

    // The pattern with every token that has a value replaced. A page token is replaced as
    // ReplacePageNumber does: each occurrence in turn while the earlier ones carried a "#" run.
    ZTWString Expand(int32_t mode) const;

    // The text with the page token of index (1 to 4) replaced by number: "$(WPFrom)###" with 7
    // gives "007" (width at most 10, a longer number is not cut). Every occurrence carrying a "#"
    // run is replaced in turn; after the first one without a run the later ones stay. Prefix and
    // suffix, when given, go around the number.
    // The pattern expanded for the host document whose document slug names its Document, the
    // optional working page and the side (1 left, 2 or more right, 0 or -1 none). Values that
    // cannot be loaded leave their tokens. 0, or the code of the printing plant's lookup.
    [[nodiscard]] int32_t Substitute(const IxUIDRef &document, ZTWString &text, const int32_t *page, int32_t side,
                                     int32_t mode = kAsText);
    // The same for a Document (null: date, time and user alone).
    [[nodiscard]] int32_t SubstituteFor(Document *document, ZTWString &text, const int32_t *page, int32_t side,
                                        int32_t mode = kAsText);

    static ZTWString ReplacePageNumber(const ZTWString &text, int32_t index, int32_t number, const ZTWString *prefix,
                                       const ZTWString *suffix);

private:
    // The document's variant, level-one and level-three variants of the printing-plant planning
    // (all the document's own variant without it); the code of the last equivalent lookup.
    [[nodiscard]] static int32_t ResolveVariants(Document &document, Catalog &catalog, DataModelFactory *factory,
                                                 CatalogVariant *&variant, CatalogVariant *&levelOne,
                                                 CatalogVariant *&levelThree);

    ZTUnknown *m_application;
    ZTWString m_pattern;
    ZTWStrArr m_values;
    bool m_set[kTokenCount] = {};
    int32_t m_pages[5] = {};
    bool m_pagesSet = false;
    ZTWString m_prefix;
    ZTWString m_suffix;
};
