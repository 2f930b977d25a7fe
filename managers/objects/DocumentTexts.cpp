// The texts of a document the user sees directly: its display label and the page references of
// other documents.
#include "managers/objects/Document.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/objects/Element.h"
#include "managers/proxies/PaginaMgr.h"
#include "managers/objects/Pagination.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"

// The page number comes from the pagination if it has one, otherwise from the document's own row.
// Without a pagination key, or when the pagination is not found, the text is empty and the result
// is still 0, so a 0 does not promise a text.
int32_t Document::GetPaginaValue(int32_t document, int32_t offset, int32_t trace, ZTWString &out) {
    out.Empty();
    if (!m_pagination.pavkeyi)
        return 0;
    PaginaMgr paginations(m_factory);
    const Pagination *pagination = paginations.GetPagination(m_pagination.pavkeyi, 0);
    if (!pagination)
        return 0;
    ZTWString prefix, suffix;
    int32_t value = pagination->GetPageNumber(document, static_cast<int16_t>(offset), &prefix, &suffix);
    int32_t result = 0;
    if (value == 0) {
        int32_t page = 0;
        // The cache maps a document key to its first page. A failed load is not stored, so the
        // next call asks for the rows again.
        if (!m_pageCache.Lookup(document, page)) {
            page = 0;
            ClientDokMgr rows(m_factory);
            ZTObjArr found;
            result = rows.LoadByDocumentKey(document, found);
            if (result == 0) {
                const auto *first = found.GetCount() > 0 ? static_cast<const dokData *>(found.GetAt(0)) : nullptr;
                // A document of another catalogue keeps page 0 and so ends in VESKNGERR_PZH_EMPTY
                // below, as does one without rows.
                if (first && first->dokkatkeyi == GetKatKeyValue())
                    page = first->doksnei;
                // Also a document without page is remembered: it is not asked for again.
                result = m_pageCache.Set(document, page);
            }
        }
        if (result == 0 && page == 0) {
            if (trace)
                if (SubErrHand *handler = SubErrHand::GetInstance())
                    handler->WriteLogA(ZTString("Document::GetPaginaValue::VESKNGERR_PZH_EMPTY:1"));
            result = VESKNGERR_PZH_EMPTY;
        }
        if (result == 0) {
            // The parentheses set a page from the document row apart from a number of the
            // pagination: first page 12 with offset 2 gives (14).
            prefix = u"(";
            suffix = u")";
            value = page + offset;
        }
    }
    if (value != 0) {
        out = prefix;
        out += ZTWStringFromLong(value);
        out += suffix;
    }
    return result;
}

namespace {

constexpr int32_t kTxtPageShort = 0x5000C;
constexpr int32_t kTxtElement = 0x5000F;

// Keeps the first n units (none for n below 0).
void KeepFirst(ZTWString &text, int32_t n) {
    if (n < 0)
        n = 0;
    if (n < text.GetLength())
        text = text.Mid(0, n);
}

void Cut(ZTWString &text, int32_t n) {
    // The dots come on top of n: keeping 5 units of a longer text gives a text of 8.
    KeepFirst(text, n);
    text += u"...";
}

// Characters a file name of the Dunka edition may not hold.
void ReplaceUnsafe(ZTWString &text) {
    // Each hit becomes one underscore, so the length stays the same: 1(a) 2 turns into 1_a__2. The
    // hyphen is not in the list and remains.
    static const char16_t kUnsafe[] = u"!\"$%&/()=?\\@*+<>|#';:,.^ ";
    for (int32_t i = 0; i < text.GetLength(); ++i)
        for (const char16_t *c = kUnsafe; *c; ++c)
            if (text.GetAt(i) == *c) {
                text.SetAt(u'_', i);
                break;
            }
}

} // namespace

int32_t Document::GetDisplayTexts(ZTWString &main, ZTWString &second, int16_t flags, int16_t width) {
    // A document of neither kind leaves both texts as the caller passed them. The result is 0 in
    // each case and says nothing about the texts.
    if (IsVariantFileDocument())
        BuildVariantFileDisplayTexts(m_variantFile, main, second, flags, width);
    else if (IsElementDocument())
        BuildElementDisplayTexts(m_element, main, second, width);
    return 0;
}

void Document::BuildVariantFileDisplayTexts(const dvfKeyObj &file, ZTWString &main, ZTWString &second, int16_t flags,
                                            int16_t width) {
    const Catalog *catalog = GetCatalog();
    dokData row;
    ZTDiscard(GetCatalogDocumentRow(file, row), "without its row the texts show the catalogue alone");
    ZTWString c = catalog ? catalog->GetData().katbezc : ZTWString();
    ZTWString k;
    // The variant name joins the catalogue name when bit 0 of flags asks for it or when the
    // catalogue has more than one variant, since with a single one it would distinguish nothing.
    if ((flags & 1) || (catalog && catalog->GetVariantCount() > 1))
        if (const CatalogVariant *variant = GetCatalogVariant(GetKavKey()))
            k = variant->GetData().kavbezc;
    ZTWString v;
    if (flags & 1)
        v = GetVariantName();
    else
        v = IsMainVariant() ? ZTWString(u"\u2022") : GetVariantName();
    const int32_t w = width;

    CentralConfig config(m_factory);
    // Customer 4 gets edition value, page and variant name joined by underscores, cut to 20 units:
    // 815, page 12 and Nord give 815_12_Nord. The page of the pagination goes before the first
    // page of the row, which is used only when the former is 0.
    if (config.IsCustomer(4)) {
        const int32_t advertising = catalog ? catalog->GetEditionValue() : 0;
        main = advertising ? ZTWStringFromLong(advertising) : ZTWString(u"<WerbID?>");
        main += u"_";
        const int32_t folio = GetPaginationPageValue(0, nullptr, nullptr);
        main += ZTWStringFromLong(folio ? folio : row.doksnei);
        main += u"_";
        main += k;
        KeepFirst(main, 20);
        ReplaceUnsafe(main);
    } else {
        ZTWString p = GetTextById(kTxtPageShort);
        p += u" ";
        p += ZTWStringFromLong(row.doksnei);
        if (row.doksnei != row.doksnli) {
            p += u"-";
            p += ZTWStringFromLong(row.doksnli);
        }
        // The pagination text g is built further down and is not counted in t. What it adds to the
        // length is met only by the check at the end.
        const int32_t t = c.GetLength() + k.GetLength() + p.GetLength() + v.GetLength() + 2;
        if (t > w + 1) {
            const int32_t d = t - w + 4;
            if (!(flags & 1)) {
                if (c.GetLength() > v.GetLength() + d)
                    Cut(c, c.GetLength() - (v.GetLength() + d));
                else if (v.GetLength() > c.GetLength() + d)
                    Cut(v, v.GetLength() - (c.GetLength() + d));
                else
                    c.Empty();
            } else {
                ZTWString f = c + ZTWString(u"-") + k;
                if (f.GetLength() > v.GetLength() + d)
                    KeepFirst(c, (f.GetLength() - v.GetLength() - d) / 2);
                else
                    c.Empty();
                // Built again from the shortened c, so that k is measured against what is left and
                // not against the first length.
                f = c.IsEmpty() ? k : c + ZTWString(u"-") + k;
                if (f.GetLength() > v.GetLength() + d)
                    KeepFirst(k, (f.GetLength() - v.GetLength() - d) / 2);
                else
                    k.Empty();
            }
        }
        if (!k.IsEmpty())
            c = c.IsEmpty() ? k : c + ZTWString(u"-") + k;
        ZTWString g;
        ZTWString prefix, suffix;
        const int16_t n = GetPaginationPageValue(0, &prefix, &suffix);
        if (n != 0) {
            ReplaceUnsafe(prefix);
            ReplaceUnsafe(suffix);
            g = u" P ";
            g += prefix;
            g += ZTWStringFromLong(n);
            g += suffix;
            if (row.doksnei != row.doksnli) {
                // The last page is asked for by its offset from the first: pages 4 to 7 give 3. It
                // takes over the prefix and suffix of the first page, in which the replacement has
                // already been made.
                const int16_t m = GetPaginationPageValue(row.doksnli - row.doksnei, nullptr, nullptr);
                g += u"-";
                g += prefix;
                g += ZTWStringFromLong(m);
                g += suffix;
            }
        }
        main = c;
        main += u" ";
        main += p;
        main += g;
    }
    // The longer text gives way so that both together fill the width exactly, dots included: with
    // width 30, a main text of 40 and a second of 6, main keeps 21 units plus 3 dots. The second
    // text is cut only when it leaves no room for the dots. If neither cut is possible, both stay
    // as they are.
    if (main.GetLength() + v.GetLength() > w) {
        if (w - 3 - v.GetLength() >= 0)
            Cut(main, w - 3 - v.GetLength());
        else if (w - 3 - main.GetLength() >= 0)
            Cut(v, w - 3 - main.GetLength());
    }
    second = v;
}

void Document::BuildElementDisplayTexts(const proKeyObj &key, ZTWString &main, ZTWString &second, int16_t width) {
    ZTWString l = GetTextById(kTxtElement);
    ClientElementMgr elements(m_factory);
    const Element *element = elements.FindElement(key, 0);
    const Catalog *catalog = GetCatalog();
    // The question marks stay when the element is not found, so the second text still shows that
    // something is missing.
    ZTWString e(u"???");
    if (element) {
        e = element->GetData().probezc;
        if (catalog && catalog->GetVariantCount() > 1)
            if (const CatalogVariant *variant = element->GetCatalogVariant()) {
                e += u"-";
                e += variant->GetData().kavbezc;
            }
    }
    const int32_t w = width;
    if (l.GetLength() + e.GetLength() > w) {
        // When one text alone exceeds the width, the label falls to 5 units plus dots and the
        // element text gets the rest: at width 20 that is 8 for the label and 9 plus 3 for the
        // element.
        if (l.GetLength() > w || e.GetLength() > w) {
            if (l.GetLength() > 5)
                Cut(l, 5);
            // A width below the label leaves nothing of the element text but the mark.
            Cut(e, w - 3 - l.GetLength());
        } else {
            // Each text would fit alone, so only the label is cut and the element name stays
            // whole: label 8, name 15 and width 20 leave 2 units of the label plus dots.
            Cut(l, w - 3 - e.GetLength());
        }
    }
    main = l;
    second = e;
}
