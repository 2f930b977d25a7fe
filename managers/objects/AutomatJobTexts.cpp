/*
 * Turns automation jobs (aqu rows) and job settings (jse rows) into display texts, and filters a
 * job list by the clusters of a user. The job number selects an entry of kJobTypes, which gives
 * the type text and the builder of the object text. Builders follow keys from the job's aqulf
 * columns through other tables, and what such a column holds depends on the job number. A failed
 * load there shortens or empties the text, whereas the cluster filter returns the error code and
 * an empty list.
 */
#include "managers/objects/AutomatJobTexts.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/aquData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/pagData.h"
#include "datamodel/jseData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/kvtData.h"
#include "datamodel/pavData.h"
#include "datamodel/shoData.h"
#include "datamodel/staData.h"
#include "managers/objects/AutomatJobSetting.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/bnuData.h"
#include "datamodel/cltData.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDveMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/ClientPagMgr.h"
#include "managers/proxies/ClientPavMgr.h"
#include "managers/proxies/ClientShoMgr.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace {

// Store of the automation's job settings in the object model.
constexpr int32_t kJobSettingStore = 4708;

// Text codes of block 5 (and 6 for yes and no).
constexpr int32_t kTxtGlobal = 0x50005;
constexpr int32_t kTxtPage = 0x5000B;
constexpr int32_t kTxtPageShort = 0x5000C;
constexpr int32_t kTxtRemovePrices = 0x5008F;
constexpr int32_t kTxtInOnePdf = 0x50090;
constexpr int32_t kTxtWithPdfMarks = 0x50091;
constexpr int32_t kTxtPages = 0x50092;
constexpr int32_t kTxtOnePage = 0x50094;
constexpr int32_t kTxtFolios = 0x50093;
constexpr int32_t kTxtOneFolio = 0x50095;
constexpr int32_t kTxtYes = 0x60002;
constexpr int32_t kTxtNo = 0x60003;

// Names the function that makes the object text. Several job numbers share a builder when their
// aqulf columns are laid out alike.
enum class Builder {
    None,
    VariantDoc1,
    VariantDoc2,
    PageRange,
    ProjectVariant,
    Element,
    RawProof,
    CollectedPdf,
    SaveDocument,
    ZivDocument,
    Shop,
    Transfer
};

struct JobType {
    int16_t type;
    int32_t text; // 0: " - " stays
    Builder builder;
};

// Searched by job number, so gaps are allowed. A number without an entry, such as 2, keeps " - "
// in both the type text and the object text.
constexpr JobType kJobTypes[] = {
    {1, 0x500B9, Builder::VariantDoc1},
    {3, 0x500BC, Builder::Element},
    {4, 0x500BD, Builder::Element},
    {8, 0x500BF, Builder::RawProof},
    {9, 0, Builder::Element},
    {10, 0x500C2, Builder::VariantDoc2},
    {11, 0x500C4, Builder::VariantDoc2},
    {12, 0x500C3, Builder::VariantDoc2},
    {13, 0x500C6, Builder::ProjectVariant},
    {14, 0x500C7, Builder::ProjectVariant},
    {15, 0x500C5, Builder::VariantDoc2},
    {16, 0x500B9, Builder::VariantDoc2},
    {17, 0x50140, Builder::VariantDoc2},
    {18, 0x500C8, Builder::CollectedPdf},
    {20, 0x500BB, Builder::PageRange},
    {21, 0x500C9, Builder::SaveDocument},
    {24, 0x5011C, Builder::VariantDoc1},
    {25, 0x5011D, Builder::VariantDoc1},
    {27, 0x50121, Builder::VariantDoc1},
    {28, 0x50123, Builder::VariantDoc1},
    {29, 0x50122, Builder::VariantDoc1},
    {30, 0x50124, Builder::ZivDocument},
    {31, 0x50134, Builder::Shop},
    {32, 0x5013B, Builder::VariantDoc2},
    {34, 0x5013F, Builder::ProjectVariant},
    {35, 0x50148, Builder::Transfer},
    {36, 0x50141, Builder::VariantDoc2},
};

const JobType *FindJobType(int16_t type) {
    for (const JobType &entry : kJobTypes)
        if (entry.type == type)
            return &entry;
    return nullptr;
}

// The setting the automation holds for the key; nothing is loaded.
const AutomatJobSetting *FindHeldSetting(ZTUnknown *factory, int32_t jsekeyi) {
    ObjectMgr settings(factory, kJobSettingStore);
    // The cast gives null for an object of another class as well, so callers need only the one
    // null test.
    return dynamic_cast<const AutomatJobSetting *>(settings.Find(jseKeyObj(jsekeyi)));
}

ZTWString Formatted(int32_t code, int32_t a) {
    ZTWString out;
    // The text of the code is itself the format. It has to take exactly the integers passed here:
    // one in this overload, two in the next.
    out.Format(GetTextById(code).GetText(), a);
    return out;
}

ZTWString Formatted(int32_t code, int32_t a, int32_t b) {
    ZTWString out;
    out.Format(GetTextById(code).GetText(), a, b);
    return out;
}

// The page part of the document texts: "WP first-last".
ZTWString PageText(const dokData &document) {
    return Formatted(kTxtPages, document.doksnei, document.doksnli);
}

bool LoadCatalog(ZTUnknown *factory, int32_t key, katData &row) {
    ClientKatMgr catalogs(factory);
    return catalogs.LoadByKey(katKeyObj(key), row, 1) == 0;
}

bool LoadVariant(ZTUnknown *factory, int32_t key, kavData &row) {
    ClientKavMgr variants(factory);
    return variants.LoadByKey(kavKeyObj(key), row) == 0;
}

// The document in a project variant; with home set, a document that is not stored under that
// variant is looked for under the variant that takes it at level 0.
bool LoadDocument(ZTUnknown *factory, int32_t dokkeyi, int32_t kavkeyi, bool home, dokData &document) {
    ClientDokMgr documents(factory);
    const int32_t err = documents.LoadByKey(dokKeyObj(dokkeyi, kavkeyi), document, 1);
    // Only the error for a document that is not stored leads on to the second search, and only
    // with home set. Success and every other error end here, and err == 0 tells them apart.
    if (err != VESKNGERR_DOK_NOT_IN_DB || !home)
        return err == 0;
    ClientDveMgr equivalents(factory);
    kavKeyObj stored;
    if (equivalents.EquivalentVariant(dokkeyi, kavKeyObj(kavkeyi), 0, stored))
        return false;
    // The second try uses the same document key with the variant just found, so the row that comes
    // back carries that variant in dokkavkeyi. VariantWithHome relies on this difference.
    return documents.LoadByKey(dokKeyObj(dokkeyi, stored.kavkeyi), document, 1) == 0;
}

// The rows of a document-variant job: variant, document, project; false at the first load that
// fails.
bool LoadVariantDocument(ZTUnknown *factory, const aquData &job, bool home, dvaData &variant, dokData &document,
                         katData &catalog) {
    // aqulf1i is the key of the dva row and aqulf2i the project variant. Each load needs a key
    // from the row before it: the dva row names the document, and the document names the
    // catalogue.
    ClientDvaMgr variants(factory);
    if (variants.LoadByKey(dvaKeyObj(job.aqulf1i), variant))
        return false;
    if (!LoadDocument(factory, variant.dvadokkeyi, job.aqulf2i, home, document))
        return false;
    return LoadCatalog(factory, document.dokkatkeyi, catalog);
}

// The project-variant text of a document: its name, and the variant it is stored under when
// that is another one.
bool VariantWithHome(ZTUnknown *factory, int32_t kav, const dokData &document, ZTWString &out) {
    kavData variant;
    if (!LoadVariant(factory, kav, variant))
        return false;
    out = variant.kavbezc;
    // Equal keys mean that the document is stored under the requested variant, and the one name is
    // enough. Otherwise a variant A with the document stored under B reads "A (H:B)".
    if (kav == document.dokkavkeyi)
        return true;
    kavData home;
    // When this load fails, out already holds the first name. Both callers drop it and return an
    // empty text.
    if (!LoadVariant(factory, document.dokkavkeyi, home))
        return false;
    out += u" (H:";
    out += home.kavbezc;
    out += u")";
    return true;
}

ZTWString BuildVariantDocument1(ZTUnknown *factory, const aquData &job) {
    dvaData variant;
    dokData document;
    katData catalog;
    kavData kav;
    // home is false here, so the document has to be stored under the job's own project variant;
    // otherwise the whole text is empty.
    if (!LoadVariantDocument(factory, job, false, variant, document, catalog) ||
        !LoadVariant(factory, job.aqulf2i, kav))
        return ZTWString();
    ZTWString out;
    out.Format(u" %ls %ls, %ls(%ls)", catalog.katbezc.GetText(), PageText(document).GetText(),
               variant.dvabezc.GetText(), kav.kavbezc.GetText());
    return out;
}

ZTWString BuildVariantDocument2(ZTUnknown *factory, const aquData &job) {
    dvaData variant;
    dokData document;
    katData catalog;
    ZTWString variantText;
    // Unlike the first form, this one also accepts a document stored under another variant, and
    // shows that variant's name behind the requested one.
    if (!LoadVariantDocument(factory, job, true, variant, document, catalog) ||
        !VariantWithHome(factory, job.aqulf2i, document, variantText))
        return ZTWString();
    ZTWString out;
    out.Format(u" %ls %ls, %ls (%ls)", catalog.katbezc.GetText(), PageText(document).GetText(),
               variant.dvabezc.GetText(), variantText.GetText());
    return out;
}

// "WP 3", "WP 3-5" or, in list mode 2, "WP 3, 4, 5" (with the folio texts when numbered by
// the pagination); empty for another mode with several pages.
ZTWString PageListText(int32_t first, int32_t last, int32_t mode, int32_t oneCode, int32_t rangeCode) {
    if (first == last)
        return Formatted(oneCode, first);
    if (mode == 1)
        return Formatted(rangeCode, first, last);
    if (mode != 2)
        return ZTWString();
    ZTWString out = Formatted(oneCode, first);
    // When last lies below first the loop does not run, and the text names the first page only.
    for (int32_t page = first + 1; page <= last; ++page) {
        out += u", ";
        out += ZTWStringFromLong(page);
    }
    return out;
}

ZTWString BuildPageRange(ZTUnknown *factory, const aquData &job) {
    ClientDvfMgr files(factory);
    dvfData file;
    // aqulf1i is the key of a dvf row here. That row leads to the dva row and also gives the
    // variant for the document, while aqulf2i serves the pagination lookup and the name shown in
    // brackets.
    if (files.LoadByKey(dvfKeyObj(job.aqulf1i), file, 1))
        return ZTWString();
    ClientDvaMgr variants(factory);
    dvaData variant;
    if (variants.LoadByKey(dvaKeyObj(file.dvfdvakeyi), variant))
        return ZTWString();
    dokData document;
    if (!LoadDocument(factory, variant.dvadokkeyi, file.dvfkavkeyi, false, document))
        return ZTWString();
    ZTWString pages;
    int16_t folio = 0;
    // Bit 0x02 asks for numbering by the pagination. Once it is set, a pagination row that cannot
    // be loaded empties the whole text.
    if (job.aquflgi & 0x02) {
        ClientPagMgr folios(factory);
        pagData row;
        if (folios.LoadByKey(pagKeyObj(document.dokkeyi, 0, job.aqulf2i), row))
            return ZTWString();
        folio = row.pagpags;
    }
    // A folio of 0 falls back to the document's own page numbers. Otherwise the range keeps its
    // length and starts at the folio: pages 10 to 13 with folio 5 become 5 to 8.
    if (folio)
        pages = PageListText(folio, folio + document.doksnli - document.doksnei, job.aqulf3i, kTxtOneFolio, kTxtFolios);
    else
        pages = PageListText(document.doksnei, document.doksnli, job.aqulf3i, kTxtOnePage, kTxtPages);
    katData catalog;
    kavData kav;
    if (!LoadCatalog(factory, document.dokkatkeyi, catalog) || !LoadVariant(factory, job.aqulf2i, kav))
        return ZTWString();
    ZTWString out;
    out.Format(u" %ls %ls, %ls(%ls)", catalog.katbezc.GetText(), pages.GetText(), variant.dvabezc.GetText(),
               kav.kavbezc.GetText());
    return out;
}

ZTWString BuildProjectVariant(ZTUnknown *factory, int32_t kat, int32_t kav, int32_t pav) {
    katData catalog;
    if (!LoadCatalog(factory, kat, catalog))
        return ZTWString();
    ZTWString paginationName;
    // Key 0 for the pagination or the variant means that there is none, and its part is left out.
    // A key other than 0 that cannot be loaded empties the whole text.
    if (pav) {
        ClientPavMgr paginations(factory);
        pavData pagination;
        if (paginations.LoadByKey(pavKeyObj(pav), pagination))
            return ZTWString();
        paginationName = pagination.pavbezc;
    }
    ZTWString variantName;
    if (kav) {
        kavData variant;
        if (!LoadVariant(factory, kav, variant))
            return ZTWString();
        variantName = variant.kavbezc;
    }
    // With all three names the result is "K/V (P) ", closing blank included. With neither variant
    // nor pagination it is the bare catalogue name.
    ZTWString out = catalog.katbezc;
    if (!variantName.IsEmpty()) {
        out += u"/";
        out += variantName;
    }
    if (!paginationName.IsEmpty()) {
        out += u" (";
        out += paginationName;
        out += u") ";
    }
    return out;
}

ZTWString BuildElement(ZTUnknown *factory, const aquData &job) {
    ZTWString out = job.aqutf2c;
    out += u"(";
    // Key 0 names no single variant, so the brackets show the global text instead.
    if (job.aqulf2i) {
        kavData variant;
        if (!LoadVariant(factory, job.aqulf2i, variant))
            return out;
        out += variant.kavbezc;
    } else {
        out += GetTextById(kTxtGlobal);
    }
    out += u")";
    return out;
}

ZTWString YesNo(int32_t flag) {
    // Any value other than 0 counts as yes, so callers can pass a masked bit such as 0x20 without
    // shifting it.
    return GetTextById(flag ? kTxtYes : kTxtNo);
}

ZTWString BuildRawProof(ZTUnknown *factory, const aquData &job) {
    katData catalog;
    if (!LoadCatalog(factory, job.aqulf1i, catalog))
        return ZTWString();
    ZTWString out = catalog.katbezc;
    // The variant is optional. If its key is set but the row cannot be loaded, the text ends with
    // the catalogue name, without pages and flags.
    if (job.aqulf2i) {
        kavData variant;
        if (!LoadVariant(factory, job.aqulf2i, variant))
            return out;
        out += u"(";
        out += variant.kavbezc;
        out += u")";
    }
    out += u" ";
    // aqulf3i and aqulf4i are the first and last page. Equal values take the text for one page,
    // which is formatted with a single number.
    out += job.aqulf3i == job.aqulf4i ? Formatted(kTxtOnePage, job.aqulf3i)
                                      : Formatted(kTxtPages, job.aqulf3i, job.aqulf4i);
    out += u" ";
    out += GetTextById(kTxtWithPdfMarks);
    out += u":";
    out += YesNo(job.aquflgi & 0x10);
    out += u", ";
    out += GetTextById(kTxtInOnePdf);
    out += u":";
    out += YesNo(job.aquflgi & 0x20);
    return out;
}

ZTWString BuildCollectedPdf(ZTUnknown *factory, const aquData &job) {
    ZTWString out = BuildProjectVariant(factory, job.aqulf1i, job.aqulf2i, job.aqulf3i);
    // The page part is added in any case. If the project text came back empty, the result begins
    // with " - ".
    out += u" - ";
    out += GetTextById(kTxtPage);
    out += ZTWStringFromLong(job.aqulf5i);
    out += u"-";
    out += ZTWStringFromLong(job.aqulf6i);
    return out;
}

ZTWString BuildSaveDocument(ZTUnknown *factory, const aquData &job) {
    ZTWString out = BuildVariantDocument1(factory, job);
    const AutomatJobSetting *setting = nullptr;
    if (job.aqujsekeyi) {
        setting = FindHeldSetting(factory, job.aqujsekeyi);
        // A job that names a setting which is not held ends here, even when its own flag 0x80 asks
        // for the status.
        if (!setting)
            return out;
    }
    // Either side can ask for the status: the job by flag 0x80 or the setting by bit 0x20 of
    // jself4i. With setting key 0 only the job's flag counts.
    const bool report = (job.aquflgi & 0x80) || (setting && (setting->GetData().jself4i & 0x20));
    if (report && job.aqulf5i) {
        // The status's result does not matter: a missing status gives an empty name.
        ClientStaMgr statuses(factory);
        staData status;
        statuses.LoadByKey(staKeyObj(static_cast<int16_t>(job.aqulf5i)), status);
        ZTWString part;
        part.Format(u", status>>%ls", status.stabezc.GetText());
        out += part;
    }
    return out;
}

ZTWString BuildZivDocument(ZTUnknown *factory, const aquData &job) {
    dokData document;
    // aqulf1i is the document key itself here, not that of a dva row, so the text has no document
    // variant name. The document may also be stored under another variant.
    if (!LoadDocument(factory, job.aqulf1i, job.aqulf2i, true, document))
        return ZTWString();
    katData catalog;
    ZTWString variantText;
    if (!LoadCatalog(factory, document.dokkatkeyi, catalog) ||
        !VariantWithHome(factory, job.aqulf2i, document, variantText))
        return ZTWString();
    ZTWString out;
    out.Format(u" %ls %ls (%ls)", catalog.katbezc.GetText(), PageText(document).GetText(), variantText.GetText());
    return out;
}

ZTWString BuildShop(ZTUnknown *factory, const aquData &job) {
    ClientShoMgr shops(factory);
    shoData shop;
    if (shops.LoadByKey(shoKeyObj(job.aqulf1i, job.aqulf2i), shop))
        return ZTWString();
    ZTWString out(u" ");
    out += shop.shobezc;
    // Without a second key the shop name stands alone, and the lookups for the text in brackets
    // are skipped.
    if (!job.aqulf2i)
        return out;
    ZTWString qualifier;
    int32_t variantType = 0;
    // shomtys decides which table shovarkeyi points to: with 130 it is a project variant, with 100
    // a variant type. Other values give no text in brackets.
    if (shop.shomtys == 130) {
        kavData variant;
        if (!LoadVariant(factory, shop.shovarkeyi, variant))
            return ZTWString();
        qualifier = variant.kavbezc;
        variantType = variant.kavkvtkeyi;
    } else if (shop.shomtys == 100) {
        variantType = shop.shovarkeyi;
    }
    // The name of the project variant wins. The name of the type is loaded only if there is no
    // such name, either because the shop has shomtys 100 or because the variant's own name is
    // empty.
    if (qualifier.IsEmpty() && variantType) {
        ClientKvtMgr types(factory);
        kvtData type;
        if (types.LoadByKey(kvtKeyObj(variantType), type))
            return ZTWString();
        qualifier = type.kvtbezc;
    }
    if (!qualifier.IsEmpty()) {
        out += u" (";
        out += qualifier;
        out += u")";
    }
    return out;
}

ZTWString BuildTransfer(ZTUnknown *factory, const aquData &job) {
    ZTWString out;
    // A catalogue that cannot be loaded leaves out empty, and the page part can still follow. The
    // blank between them is added only when there is a name before it.
    GetCatalogName(out, factory, katKeyObj(job.aqulf2i));
    if (!job.aqutf2c.IsEmpty()) {
        if (!out.IsEmpty())
            out += u" ";
        out += GetTextById(kTxtPageShort);
        out += u" ";
        out += job.aqutf2c;
    }
    return out;
}

void SetLabel(ZTWString *label, int32_t code) {
    // Callers that want only the value pass null, which also saves the text lookup.
    if (label)
        GetTextById(*label, code);
}

// Fills the options in order and gives the position of the value's key.
int32_t FillOptions(LBArray2 &options, const int32_t (*entries)[2], int32_t count, int32_t value) {
    options.Clear();
    // Stays -1 when no entry carries the value. The options are filled all the same, so a caller
    // has to expect a list without a selected position.
    int32_t index = -1;
    for (int32_t i = 0; i < count; ++i) {
        options.Add(GetTextById(entries[i][0]), entries[i][1]);
        if (entries[i][1] == value)
            index = i;
    }
    return index;
}

// Serves both the PDF and the Postscript page setting: they read the same column, jself2i, and
// differ only in the label code.
int32_t PagesOption(const jseData &setting, ZTWString &label, int32_t labelCode, LBArray2 &options, int32_t &index) {
    static const int32_t kPages[][2] = {{0x500A4, 0}, {0x500A3, 1}};
    GetTextById(label, labelCode);
    index = FillOptions(options, kPages, 2, setting.jself2i);
    return setting.jself2i;
}

// A field read as the C library's atol reads it (blanks, a sign, the digits), in 32 bits.
int32_t ReadLong(const ZTWString &field) {
    const ZTString text = ZTWideToString(field, 0);
    const char *p = text.GetText();
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    int64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // Cutting off at 2147483648 after each digit keeps the 64-bit value from overflowing on
        // long input. The limit is one above the highest positive result, so that -2147483648 can
        // still be reached.
        if (value > 0x80000000LL)
            value = 0x80000000LL;
    }
    if (negative)
        value = -value;
    // Only the positive side needs this step: "99999999999" gives 2147483647, while "-99999999999"
    // has already become -2147483648.
    if (value > 0x7FFFFFFFLL)
        value = 0x7FFFFFFFLL;
    return static_cast<int32_t>(value);
}

} // namespace

ZTWString GetAutomatJobText1(const aquData &job) {
    return job.aqutf1c;
}

ZTWString GetAutomatJobWorker(const aquData &job) {
    return job.aquwrkc;
}

ZTWString GetAutomatJobError(const aquData &job) {
    return job.aquerrc;
}

int32_t IsAutomatJobSpesSet(const aquData &job) {
    return job.aquspes != 0 ? 1 : 0;
}

int32_t IsAutomatJobRemovePrices(const aquData &job) {
    return job.aquflgi & 1;
}

ZTWString GetAutomatJobNextRunText(const aquData &job) {
    ZTString text;
    job.aqunxtd.Format(text, "%x %X");
    return ZTStringToWide(text, 0);
}

void GetAutomatJobTypeText(ZTWString &out, ZTUnknown *factory, const aquData &job) {
    out = u" - ";
    if (const JobType *type = FindJobType(job.aqujobs)) {
        int32_t code = type->text;
        // Job type 1 has a second text of its own, chosen by flag 0x04. The table cannot express
        // this, as it holds one text for each number.
        if (job.aqujobs == 1 && (job.aquflgi & 0x04))
            code = 0x500BA;
        // Code 0 keeps the " - " set above. Type 9 therefore begins with " - " followed by " (9)".
        if (code)
            GetTextById(out, code);
    }
    out += u" (";
    out += ZTWStringFromShort(job.aqujobs);
    out += u")";
    // Only a setting already held is shown. If it is not, the text ends after the job number, and
    // no error is reported.
    if (const AutomatJobSetting *setting = FindHeldSetting(factory, job.aqujsekeyi)) {
        out += u" - Setting: ";
        out += setting->GetData().jsebezc;
        out += u" (";
        out += ZTWStringFromShort(setting->GetData().jsetyps);
        out += u")";
    }
}

void GetAutomatJobObjectText(ZTWString &out, ZTUnknown *factory, const aquData &job) {
    out = u" - ";
    const JobType *type = FindJobType(job.aqujobs);
    // A job number without an entry is handled like Builder::None, so " - " stays.
    switch (type ? type->builder : Builder::None) {
    case Builder::None:
        break;
    case Builder::VariantDoc1:
        out = BuildVariantDocument1(factory, job);
        break;
    case Builder::VariantDoc2:
        out = BuildVariantDocument2(factory, job);
        break;
    case Builder::PageRange:
        out = BuildPageRange(factory, job);
        break;
    case Builder::ProjectVariant:
        // Type 13 has no project variant and carries the pagination key in aqulf2i. The other
        // types of this builder have the variant there and the pagination in aqulf3i.
        if (job.aqujobs == 13)
            out = BuildProjectVariant(factory, job.aqulf1i, 0, job.aqulf2i);
        else
            out = BuildProjectVariant(factory, job.aqulf1i, job.aqulf2i, job.aqulf3i);
        break;
    case Builder::Element:
        out = BuildElement(factory, job);
        break;
    case Builder::RawProof:
        out = BuildRawProof(factory, job);
        break;
    case Builder::CollectedPdf:
        out = BuildCollectedPdf(factory, job);
        break;
    case Builder::SaveDocument:
        out = BuildSaveDocument(factory, job);
        break;
    case Builder::ZivDocument:
        out = BuildZivDocument(factory, job);
        break;
    case Builder::Shop:
        out = BuildShop(factory, job);
        break;
    case Builder::Transfer:
        out = BuildTransfer(factory, job);
        break;
    }
    if (job.aquflgi) {
        int32_t flag = 0;
        // At most one flag text is added, and removing prices comes first: flags 0x21 show only
        // that one.
        if (job.aquflgi & 0x01)
            flag = kTxtRemovePrices;
        else if (job.aquflgi & 0x20)
            flag = kTxtInOnePdf;
        if (flag) {
            out += u" - ";
            out += GetTextById(flag);
        }
    }
}

void GetCatalogName(ZTWString &out, ZTUnknown *factory, const katKeyObj &key) {
    // Emptied before the load, so that a failed load cannot leave the caller's earlier text
    // standing.
    out.Empty();
    katData catalog;
    if (LoadCatalog(factory, key.katkeyi, catalog))
        out = catalog.katbezc;
}

int32_t GetJobSettingImageLoading(const jseData &setting, ZTWString &label, LBArray2 &options, int32_t &index) {
    // The entries stand in display order, not in order of value. A jself1i of 4 is returned as 4
    // but gives index 1, so index and result must not be exchanged.
    static const int32_t kLoading[][2] = {{0x5009E, 0}, {0x5009F, 4}, {0x5009D, 1}, {0x500A0, 2}, {0x5009C, 3}};
    GetTextById(label, 0x5009B);
    index = FillOptions(options, kLoading, 5, setting.jself1i);
    return setting.jself1i;
}

int32_t GetJobSettingPdfPages(const jseData &setting, ZTWString &label, LBArray2 &options, int32_t &index) {
    return PagesOption(setting, label, 0x500A1, options, index);
}

int32_t GetJobSettingPostscriptPages(const jseData &setting, ZTWString &label, LBArray2 &options, int32_t &index) {
    return PagesOption(setting, label, 0x500A2, options, index);
}

int32_t GetJobSettingPlaceholderHighlight(const jseData &setting, ZTWString &label, LBArray2 &options, int32_t &index) {
    static const int32_t kModes[][2] = {{0x500B4, 0}, {0x500B5, 1}, {0x500B6, 2}};
    GetTextById(label, 0x500B3);
    // The mode comes from the text column jseplhc. A mode outside 0 to 2 is still returned, with
    // index -1.
    const int16_t mode = GetJobSettingPlaceholderMode(setting);
    index = FillOptions(options, kModes, 3, mode);
    return mode;
}

// jsetf1c serves PDF and Postscript settings alike, as jsetf2c does for the two paths below. Only
// the label tells them apart, so the caller has to choose the function that suits the setting.
ZTWString GetJobSettingPdfSetting(const jseData &setting, ZTWString *label) {
    SetLabel(label, 0x500A5);
    return setting.jsetf1c;
}

ZTWString GetJobSettingPostscriptSetting(const jseData &setting, ZTWString *label) {
    SetLabel(label, 0x500A6);
    return setting.jsetf1c;
}

ZTWString GetJobSettingPdfPath(const jseData &setting, ZTWString *label) {
    SetLabel(label, 0x500A7);
    return setting.jsetf2c;
}

ZTWString GetJobSettingPostscriptPath(const jseData &setting, ZTWString *label) {
    SetLabel(label, 0x500A8);
    return setting.jsetf2c;
}

ZTWString GetJobSettingLayerNames(const jseData &setting, ZTWString *label) {
    SetLabel(label, 0x500AA);
    return setting.jsetf3c;
}

int32_t GetJobSettingVariantsInOneFolder(const jseData &setting, ZTWString *label) {
    SetLabel(label, 0x500A9);
    return setting.jself3i & 1;
}

int32_t GetJobSettingProjectsInOneFolder(const jseData &setting, ZTWString *label) {
    SetLabel(label, 0x50139);
    // Bit 1 is moved down to give 0 or 1. A jself3i of 2 gives 1 here and 0 for the variants,
    // which use bit 0.
    return (setting.jself3i >> 1) & 1;
}

void GetJobSettingFileName(const jseData &setting, ZTWString &label, ZTWString &value) {
    GetTextById(label, 0x500B7);
    value = setting.jsefnmc;
}

int32_t GetJobSettingRemovePrices(const jseData &setting, ZTWString *label) {
    SetLabel(label, 0x500B8);
    return setting.jself4i & 1;
}

// This and the next two functions read jself1i to jself3i as plain numbers. The functions above
// read the same columns as a loading mode, a page option and folder bits, so which reading applies
// depends on the setting the caller has.
int32_t GetJobSettingMaximalSize(const jseData &setting, ZTWString *label) {
    SetLabel(label, 0x500AB);
    return setting.jself1i;
}

int16_t GetJobSettingJpegQuality(const jseData &setting, ZTWString *label) {
    SetLabel(label, 0x500AC);
    return static_cast<int16_t>(setting.jself2i);
}

int32_t GetJobSettingBleedAmount(const jseData &setting, ZTWString *label) {
    SetLabel(label, 0x500AD);
    return setting.jself3i;
}

ZTWString GetJobSettingPacText(const jseData &setting) {
    return setting.jsepacc;
}

ZTWString GetJobSettingPasText(const jseData &setting) {
    return setting.jsepasc;
}

int16_t GetJobSettingPlaceholderMode(const jseData &setting) {
    if (setting.jseplhc.IsEmpty())
        return 0;
    // jseplhc is a list separated by commas with the mode first and then red, green and blue:
    // "2,255,128,0" gives mode 2. A first field without digits gives 0.
    return static_cast<int16_t>(ReadLong(setting.jseplhc.GetField(0, u',')));
}

void GetJobSettingPlaceholderColour(const jseData &setting, int16_t &red, int16_t &green, int16_t &blue) {
    red = green = blue = 0;
    // The colour is read only from a complete list of four fields. For "2" the mode is still 2,
    // but the colour stays 0, 0, 0.
    if (setting.jseplhc.GetFieldCount(u',') != 4)
        return;
    red = static_cast<int16_t>(ReadLong(setting.jseplhc.GetField(1, u',')));
    green = static_cast<int16_t>(ReadLong(setting.jseplhc.GetField(2, u',')));
    blue = static_cast<int16_t>(ReadLong(setting.jseplhc.GetField(3, u',')));
}

namespace {

bool HasCluster(const ZTObjArr &clusters, int32_t cluster) {
    for (int32_t i = 0; i < clusters.GetCount(); ++i)
        if (SqlFirstKey(clusters.GetAt(i)) == cluster)
            return true;
    return false;
}

// Whether the job belongs to one of the user's clusters; the first failing load ends with its
// code. Variants once judged are remembered in accepted and rejected.
int32_t JobInClusters(ZTUnknown *factory, const aquData &job, const ZTObjArr &mine, ZTKeyArr &accepted,
                      ZTKeyArr &rejected, bool &belongs) {
    belongs = false;
    // For the job types listed first belongs stays false without any load, so the filter leaves
    // these jobs out. The same holds for numbers outside 1 to 34.
    switch (job.aqujobs) {
    case 2:
    case 5:
    case 6:
    case 7:
    case 19:
    case 20:
    case 23:
    case 27:
    case 31:
    case 33:
        return 0;
    // A type 8 job names its catalogue in aqulf1i, and the cluster is read from that row. The
    // lists of judged variants are not used here, because they are keyed by variant.
    case 8: {
        ClientKatMgr catalogs(factory);
        katData catalog;
        if (const int32_t err = catalogs.LoadByKey(katKeyObj(job.aqulf1i), catalog, 0))
            return err;
        // Cluster key 0 means no cluster and must not match, whatever the user's list holds.
        belongs = catalog.katcltkeyi != 0 && HasCluster(mine, catalog.katcltkeyi);
        return 0;
    }
    default:
        if (job.aqujobs < 1 || job.aqujobs > 34)
            return 0;
    }
    // Jobs often share a variant. Looking in both lists first means that a judged variant and its
    // type are not loaded again during the run.
    if (accepted.Find(job.aqulf2i) >= 0) {
        belongs = true;
        return 0;
    }
    if (rejected.Find(job.aqulf2i) >= 0)
        return 0;
    kavData variant;
    ClientKavMgr variants(factory);
    if (const int32_t err = variants.LoadByKey(kavKeyObj(job.aqulf2i), variant))
        return err;
    // A variant without a variant type has no cluster: there is no type to load.
    if (variant.kavkvtkeyi) {
        ClientKvtMgr types(factory);
        kvtData type;
        if (const int32_t err = types.LoadByKey(kvtKeyObj(variant.kavkvtkeyi), type))
            return err;
        belongs = type.kvtcltkeyi != 0 && HasCluster(mine, type.kvtcltkeyi);
    }
    // The verdict decides which list remembers the variant, and the result of Add becomes the
    // result of the call. The path through the lists above never gets here, so a key is not added
    // twice.
    return (belongs ? accepted : rejected).Add(job.aqulf2i);
}

} // namespace

int32_t FilterAutomatJobsByCluster(ZTUnknown *factory, const ZTObjArr &jobs, const ZTWString &user, ZTObjArr &out) {
    // Comes before the tests, so that an early return with 0 leaves an empty list and not the rows
    // of an earlier call.
    out.Reset(0);
    if (!factory || jobs.GetCount() == 0 || user.IsEmpty())
        return 0;
    ClientCentralConfigMgr configs(factory);
    ZTWConfig *config = nullptr;
    if (const int32_t err = configs.GetSection("VESK", config, 0))
        return err;
    // Stays 0 when there is no configuration section, which turns the filter off and lets all jobs
    // through.
    int32_t useCluster = 0;
    if (config) {
        config->SetSectionA("Admin", 0);
        config->GetLong("UseCluster", useCluster, 0);
    }
    int32_t err = 0;
    if (useCluster) {
        ClientCluMgr clusters(factory);
        ZTObjArr all, mine;
        err = clusters.KeysOfAllTypes(all);
        if (!err)
            err = clusters.KeysForUser(bnuKeyObj(user), mine);
        // A user with as many cluster keys as there are in total is taken to have them all. The
        // job by job test with its loads is then skipped and the whole list is copied below.
        if (!err && all.GetCount() != mine.GetCount()) {
            ZTKeyArr accepted, rejected;
            for (int32_t i = 0; i < jobs.GetCount() && !err; ++i) {
                // The cast is not checked, so jobs must hold nothing but aquData rows.
                const auto *job = static_cast<const aquData *>(jobs.GetAt(i));
                bool belongs = false;
                err = JobInClusters(factory, *job, mine, accepted, rejected, belongs);
                if (!err && belongs)
                    err = out.Add(*job);
            }
            // One failed load or add drops the jobs already accepted: the caller gets a full
            // result or none.
            if (err)
                out.Reset(0);
            return err;
        }
    }
    // Reached when the filter is off, when the user has all clusters, or when the cluster keys
    // could not be read. The test keeps the last case from copying every job.
    if (!err)
        err = out.AddCopies(jobs);
    if (err)
        out.Reset(0);
    return err;
}

int32_t AddFirstNewKey(const ZTObjArr &source, ZTObjArr &target, ZTDataSet2 &key) {
    ZTDataSetKeyComparator byKey;
    for (int32_t i = 0; i < source.GetCount(); ++i) {
        const ZTObject *candidate = source.GetAt(i);
        // Entries are compared by key through the comparator, so a row whose key is already in
        // target is passed over. A further call with the same lists therefore moves on to the next
        // new key.
        if (!candidate || target.FindWith(*candidate, &byKey) >= 0)
            continue;
        // A failed add gives 0, the same result as finding nothing new, and key is left as it was.
        if (target.Add(*candidate))
            return 0;
        if (auto *row = dynamic_cast<const ZTDataSet2 *>(candidate)) {
            // The list names every column of the row, so key receives the whole row. A candidate
            // that is not a data set is still added and gives 1, but key stays unchanged.
            ZTKeyArr columns;
            for (int32_t c = 0; c < row->ColumnCount(); ++c)
                columns.Add(c);
            key.CopyColumns(*row, columns);
        }
        return 1;
    }
    return 0;
}
