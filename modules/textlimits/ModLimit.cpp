/*
 * Decides what a user may change in a database document's frames. The switches are read first,
 * because the special fonts and most later answers depend on useLimitText. The style and edit
 * decisions then take the same path: the item's slug gives the template key, the key and the
 * document's variant type give a blob, and the blob fills a limit definition. Rights are asked
 * afresh for each question, and the answers are plain 1 or 0, with missing data settled by a
 * default that differs from question to question.
 */
#include "modules/textlimits/ModLimit.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/bloData.h"
#include "datamodel/kypData.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kvtData.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/LimitTextDefinition.h"
#include "ix/objects/IxFontUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxStyleUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/LBlob.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientFntMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <cstring>
#include <new>

namespace mod_limit {

// Pairs a configuration letter with the mask bit it stands for.
struct Letter {
    char letter;
    int32_t bit;
};
// Each bit here must also be part of kAllFaceBits, or the exclusive-or in ForbiddenFaceMask would
// set it instead of clearing it. No letter has the bit 0x80, and kAllFaceBits leaves it out too.
constexpr Letter kFaceLetters[] = {{'I', 0x1},   {'B', 0x2},   {'U', 0x4},   {'O', 0x8},
                                   {'S', 0x10},  {'+', 0x20},  {'V', 0x40},  {'-', 0x100},
                                   {'/', 0x200}, {'K', 0x400}, {'H', 0x800}, {'W', 0x1000}};
// Lower-case letters keep this table apart from the faces: 'b' here is 0x200000, while 'B' above
// is 0x2.
constexpr Letter kAttribLetters[] = {{'f', 0x10000}, {'z', 0x20000},  {'c', 0x40000},
                                     {'h', 0x80000}, {'t', 0x100000}, {'b', 0x200000}};

// Collects the bits of the table's letters that occur anywhere in the text. Order and repeats do
// not matter, unknown letters are ignored, and a null text gives 0.
template <size_t N> int32_t BitsOf(const char *text, const Letter (&letters)[N]) {
    int32_t bits = 0;
    for (const Letter &l : letters)
        if (text && std::strchr(text, l.letter))
            bits |= l.bit;
    return bits;
}

ZTString Narrow(ZTWConfig &config, const char *key) {
    ZTString value;
    ZTDiscard(config.GetStringA(key, value, 0, ""), "a missing key allows nothing");
    return value;
}

// Linear search for an exact match; the first one wins. The key is written only on a hit, so
// callers must look at the result before they use it.
int32_t Find(const LBArray2 &list, const ZTWString &text, int32_t &key) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (*list.GetTextAt(i) == text) {
            key = list.GetKeyAt(i);
            return 1;
        }
    return 0;
}

// 1 when the name is among the document's paragraph (1) or character (0) styles; 0 also when
// they cannot be read.
int32_t HasStyle(const IxUIDRef &document, int32_t paragraph, const ZTWString &name, int32_t *error = nullptr) {
    // The error output lets a caller tell a style list that could not be read from a list that
    // lacks the name, as both give 0.
    LBArray2 names;
    const int32_t rc = IxStyleUtils::GetParaStyleNames(document, paragraph, names);
    if (error)
        *error = rc;
    int32_t key = 0;
    return rc == 0 && Find(names, name, key) ? 1 : 0;
}

// Only a result of exactly 1 counts as a slug; other results, errors included, are treated as no
// slug.
int32_t ReadSlug(const IxUIDRef &item, KomSlug &slug) {
    return IxSlugUtils::GetSlug(item, slug) == 1 ? 1 : 0;
}

} // namespace mod_limit

using namespace mod_limit;

ModLimit::ModLimit() : ModVeskLayoutBase(kModuleId) {}

ModLimit::~ModLimit() {
    ZTDiscard(specialFonts.Reset(0), "the list goes with the module");
}

int32_t ModLimit::Init() {
    return CreateListedReceivers();
}

// Null stands for several cases alike: no factory yet, no routine in the slot, a null reference,
// or a document without a database object. Callers take all of them as "not a database document".
Document *ModLimit::DatabaseDocument(const IxUIDRef &document) const {
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    DataModelFactory *factory = Factory();
    return factory && routines.getDocDbContext && !document.IsNull() ? routines.getDocDbContext(factory, document)
                                                                      : nullptr;
}

// Restricted means that both layout rights are missing; having one of them is enough to be
// unrestricted. A document without a database object is not restricted.
int32_t ModLimit::IsUserRestricted(const IxUIDRef &document) const {
    const Document *db = DatabaseDocument(document);
    if (!db)
        return 0;
    DocumentRightsMgr rights(Factory());
    return rights.MayModifyCompLayout(db->GetDokKey(), nullptr) == 0 &&
                   rights.MayModifyTextCompLayout(db->GetDokKey(), nullptr) == 0
               ? 1
               : 0;
}

// A result of 1 does not mean that limits exist: ReadLimitDefinition also returns 0 when there is
// no blob, so callers must test IsEmpty() as well.
int32_t ModLimit::ReadItemDefinition(const IxUIDRef &document, const KomSlug &slug, LimitTextDefinition &definition) {
    if (slug.kypkey == 0)
        return 0;
    // When the variant type cannot be found out it becomes 0, which is the fallback type itself,
    // so the lookup below then makes just one attempt.
    kvtKeyObj variantType;
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    if (!routines.getDocKvtKey || !routines.getDocKvtKey(Factory(), document, variantType))
        variantType = kvtKeyObj(0);
    // A definition that cannot be read counts as none.
    return ReadLimitDefinition(kypKeyObj(slug.kypkey, variantType.kvtkeyi), variantType.kvtkeyi, 0, definition, 1) == 0 ? 1 : 0;
}

// The style has to exist in the document before the definition is asked, so an unknown name is
// refused even for an item without limits.
int32_t ModLimit::IsParagraphStyleAllowed(const IxUIDRef &document, const IxUIDRef &item, const ZTWString &name) {
    if (document.IsNull() || item.IsNull() || name.GetLength() == 0 || !HasStyle(document, 1, name))
        return 0;
    KomSlug slug;
    LimitTextDefinition definition;
    // No slug, no readable definition or an empty one means that the item sets no limit, and each
    // style of the document is allowed.
    if (!ReadSlug(item, slug) || !ReadItemDefinition(document, slug, definition) || definition.IsEmpty())
        return 1;
    // FindParaStyle gives a position, so 0 is a hit as well.
    return definition.FindParaStyle(name) >= 0 ? 1 : 0;
}

// Follows the same steps as the paragraph check. Only the character style is looked up in the
// document; the paragraph style merely has to be non-empty and serves as the key into the
// definition.
int32_t ModLimit::IsCharacterStyleAllowed(const IxUIDRef &document, const IxUIDRef &item,
                                          const ZTWString &characterStyle, const ZTWString &paragraphStyle) {
    if (document.IsNull() || item.IsNull() || characterStyle.GetLength() == 0 || paragraphStyle.GetLength() == 0 ||
        !HasStyle(document, 0, characterStyle))
        return 0;
    KomSlug slug;
    LimitTextDefinition definition;
    if (!ReadSlug(item, slug) || !ReadItemDefinition(document, slug, definition) || definition.IsEmpty())
        return 1;
    return definition.IsAllowed(paragraphStyle, &characterStyle) ? 1 : 0;
}

// Success does not promise a name: when neither the definition's first style nor the basic one is
// in the document, the result is 0 and the name is empty.
int32_t ModLimit::GetDefaultParagraphStyle(const IxUIDRef &document, const IxUIDRef &item, ZTWString &name) {
    static const ZTWString kBasicParagraph(u"[Basic Paragraph]");
    name = ZTWString();
    if (document.IsNull() || item.IsNull())
        return ZTErr::ZTOP_MISSING_ARGUMENT;
    // This lookup also proves that the style list can be read. Without the error output, an
    // unreadable list would look like a document that lacks the basic style.
    int32_t error = 0;
    const int32_t hasBasic = HasStyle(document, 1, kBasicParagraph, &error);
    if (error)
        return error;
    KomSlug slug;
    LimitTextDefinition definition;
    // A template can name a style that this document does not have, so the first style is taken
    // only after a check against the document.
    if (ReadSlug(item, slug) && ReadItemDefinition(document, slug, definition) && !definition.IsEmpty()) {
        const ZTWString first = definition.GetFirstParaStyleName();
        if (first.GetLength() != 0 && HasStyle(document, 1, first))
            name = first;
    }
    if (name.GetLength() == 0 && hasBasic)
        name = kBasicParagraph;
    return 0;
}

// Goes from the broadest permission to the narrowest: unattended work and non-database documents
// are free, the right to change text limits frees the user entirely, and only then are the single
// items examined.
int32_t ModLimit::MayEditItems(const IxUIDRef &document, const IxUIDRef &item) {
    const Document *db = DatabaseDocument(document);
    if (!NoBatchWorkRunning(0) || !db)
        return 1;
    DocumentRightsMgr rights(Factory());
    if (rights.MayModifyTextLimits(db->GetDokKey(), nullptr))
        return 1;
    int32_t layoutGlobal = 0, textGlobal = 0;
    const int32_t layout = rights.MayModifyCompLayout(db->GetDokKey(), &layoutGlobal);
    const int32_t text = rights.MayModifyTextCompLayout(db->GetDokKey(), &textGlobal);
    // The same test as IsUserRestricted, made here from the two calls because their global outputs
    // are needed further down.
    const bool restricted = layout == 0 && text == 0;
    IxUIDRefList items;
    // A group is replaced by its items so that each is judged by its own slug; a single item goes
    // through the same loop as a list of one.
    if (IxLayObjUtils::IsGroup(item))
        IxLayObjUtils::GetGroupItems(item, items, 1);
    else if (items.Add(item) != 0)
        return 0;
    int32_t result = 1;
    // The loop stops at the first refusal, so one locked member locks the whole group.
    for (int32_t i = 0; i < items.GetCount() && result == 1; ++i) {
        KomSlug slug;
        const int32_t hasSlug = ReadSlug(*items.GetAt(i), slug);
        // For a restricted user the template decides: its textersMayLayout flag when there is a
        // definition, else the configured allowEditWithoutLimitDef.
        if (restricted) {
            LimitTextDefinition definition;
            if (!hasSlug || slug.kypkey == 0 || !ReadItemDefinition(document, slug, definition) ||
                definition.IsEmpty())
                result = allowEditWithoutLimitDef ? 1 : 0;
            else
                result = definition.textersMayLayout ? 1 : 0;
        } else if (hasSlug && slug.kavkey == 0) {
            // An unrestricted user is held back only on items whose slug has kavkey 0, which need
            // one of the two global rights. With layoutGlobal 0 and textGlobal 1 the item may
            // still be edited.
            result = layoutGlobal || textGlobal ? 1 : 0;
        }
    }
    return result;
}

// Widens MayEditItems for images: a restricted user who may not edit the item can still get a 1
// here through the image content right, provided the item is a graphic frame with a slug of the
// asset type.
int32_t ModLimit::MayModifyImageItem(const IxUIDRef &document, const IxUIDRef &item) {
    if (!IsUserRestricted(document) || MayEditItems(document, item))
        return 1;
    const Document *db = DatabaseDocument(document);
    KomSlug slug;
    if (!db || !IxLayObjUtils::IsGraphicFrame(item) || !ReadSlug(item, slug))
        return 0;
    int32_t global = 0;
    const int32_t own = DocumentRightsMgr(Factory()).MayModifyImageContent(db->GetDokKey(), &global);
    constexpr int16_t kAssetComponent = 3;
    return (slug.kavkey == 0 ? own : global) && slug.komtype == kAssetComponent ? 1 : 0;
}

// Null as long as there is no application object, so callers that need the factory check it first.
DataModelFactory *ModLimit::Factory() const {
    IModuleApp *app = GetApp();
    return app ? app->GetDataModelFactory() : nullptr;
}

int32_t ModLimit::InAutomation() const {
    IModuleApp *app = GetApp();
    return app && app->GetAutomationMode() != 0 ? 1 : 0;
}

// Starts from the allowed bits and flips them against the full set. With "BI" and "f" the allowed
// bits are 0x10003 and the result is 0x3E1F7C; two null texts leave the full 0x3F1F7F forbidden.
int32_t ModLimit::ForbiddenFaceMask(const char *allowFace, const char *allowAttrib) {
    return (BitsOf(allowFace, kFaceLetters) | BitsOf(allowAttrib, kAttribLetters)) ^ kAllFaceBits;
}

// Without a factory or a central section the switches stay as they are and the result is still 0.
// The fonts must come last, since loading them depends on the useLimitText just read.
int32_t ModLimit::ReadConfiguration() {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0))
        return rc;
    if (!central)
        return 0;
    IModuleApp *app = GetApp();
    if (const int32_t rc = ReadSwitches(*central, app ? app->GetConfig() : nullptr))
        return rc;
    return LoadHostSpecialFonts();
}

// Unlike GetUseLimitText, which gives the bare switch, this also depends on the document and on
// whether unattended work is running.
int32_t ModLimit::IsLimitActive(const IxUIDRef &document) const {
    if (!useLimitText)
        return 0;
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    if (!routines.getDocDbContext || !routines.getDocDbContext(Factory(), document))
        return 0;
    return NoBatchWorkRunning(0);
}

// With limits off or in automation the list is left as it was; that does no harm, because
// IsSpecialFontAllowed then answers 1 before it looks at the list.
int32_t ModLimit::LoadHostSpecialFonts() {
    if (!useLimitText || InAutomation())
        return 0;
    LBArray2 families;
    if (const int32_t rc = IxFontUtils::GetFontFamilies(families)) {
        ZTDiscard(specialFonts.Reset(0), "emptied on the error");
        return rc;
    }
    return LoadSpecialFonts(families);
}

// The section is a state of the configuration object, so each SetSectionA must come before the
// reads that belong to it.
int32_t ModLimit::ReadSwitches(ZTWConfig &central, ZTConfig *ini) {
    central.SetSectionA("LimitText", 0);
    ZTDiscard(central.GetBool("UseLimitText", useLimitText, useLimitText), "a missing key keeps the default");
    if (useLimitText) {
        ZTDiscard(central.GetBool("AllowEditWithoutLimitDef", allowEditWithoutLimitDef, allowEditWithoutLimitDef),
                  "a missing key keeps the default");
        const ZTString face = Narrow(central, "AllowFace");
        const ZTString attrib = Narrow(central, "AllowAttrib");
        // Computed only while limits are on.
        forbiddenFaceMask = ForbiddenFaceMask(face.GetText(), attrib.GetText());
    } else {
        // With limits off, a missing definition must not block anyone in MayEditItems.
        allowEditWithoutLimitDef = 1;
    }
    central.SetSectionA("LimitComp", 0);
    ZTDiscard(central.GetBool("RestrictImagesToEqualScaling", restrictImagesToEqualScaling,
                              restrictImagesToEqualScaling),
              "a missing key keeps the default");
    central.SetSectionA("Images", 0);
    int32_t percent = 0;
    ZTDiscard(central.GetLong("MinScale", percent, 0), "a missing key is no limit");
    // The configuration holds whole percents, the limits are factors: 50 becomes 0.5. A value of 0
    // stays exactly 0.0, which GetImageScaleLimits takes as "not set".
    minScale = percent / 100.0;
    percent = 0;
    ZTDiscard(central.GetLong("MaxScale", percent, 0), "a missing key is no limit");
    maxScale = percent / 100.0;
    central.SetSectionA("LimitLanguageSettings", 0);
    ZTDiscard(central.GetBool("UseLimitLanguage", useLimitLanguage, useLimitLanguage),
              "a missing key keeps the default");
    if (useLimitLanguage && ini) {
        // The INI object belongs to the application, so its current section is put back after the
        // one read.
        const ZTString section = ini->m_section;
        ini->m_section = "LimitLanguageSettings";
        ZTDiscard(ini->GetBool("MapAllToCurrentVariant", mapAllToCurrentVariant, 0), "a missing key is no mapping");
        ini->m_section = section;
    }
    return 0;
}

// Without a factory both name lists stay empty, and the overload below then just empties the
// special fonts.
int32_t ModLimit::LoadSpecialFonts(const LBArray2 &hostFamilies) {
    DataModelFactory *factory = Factory();
    ZTWStrArr windows, postscript;
    if (factory)
        if (const int32_t rc = ClientFntMgr(factory).FontNames(windows, postscript)) {
            ZTDiscard(specialFonts.Reset(0), "emptied on the error");
            return rc;
        }
    return LoadSpecialFonts(hostFamilies, windows, postscript);
}

// The two name lists run in parallel: the entries at one index are the same font.
int32_t ModLimit::LoadSpecialFonts(const LBArray2 &hostFamilies, const ZTWStrArr &windows,
                                   const ZTWStrArr &postscript) {
    int32_t rc = specialFonts.Reset(0);
    for (int32_t i = 0; i < windows.GetCount() && rc == 0; ++i) {
        const ZTWString windowsName = windows.GetAt(i);
        // The PostScript list may be shorter; the missing names count as empty and are not
        // searched for.
        const ZTWString psName = i < postscript.GetCount() ? postscript.GetAt(i) : ZTWString();
        int32_t key = 0;
        // The name that matched is stored along with the host's key. If the host knows a font only
        // by its PostScript name and lists it under key 4, that name goes in with 4.
        if (windowsName.GetLength() != 0 && Find(hostFamilies, windowsName, key))
            rc = specialFonts.Add(windowsName, key);
        else if (psName.GetLength() != 0 && Find(hostFamilies, psName, key))
            rc = specialFonts.Add(psName, key);
    }
    if (rc != 0)
        ZTDiscard(specialFonts.Reset(0), "emptied on the error");
    return rc;
}

// Once limits apply, a font missing from the list is refused, so an empty list refuses every font
// index.
int32_t ModLimit::IsSpecialFontAllowed(int16_t hostFontIndex) const {
    if (!useLimitText || InAutomation())
        return 1;
    for (int32_t i = 0; i < specialFonts.GetCount(); ++i)
        if (specialFonts.GetKeyAt(i) == hostFontIndex)
            return 1;
    return 0;
}

// One setting is enough for a 1. With only a minimum of 50 percent the outputs are 0.5 and 0.0,
// and the 0.0 means no limit on that side.
int32_t ModLimit::GetImageScaleLimits(double &minimum, double &maximum, int32_t &equalScaling) const {
    if (minScale == 0.0 && maxScale == 0.0 && !restrictImagesToEqualScaling)
        return 0;
    minimum = minScale;
    maximum = maxScale;
    equalScaling = restrictImagesToEqualScaling;
    return 1;
}

// A result of 0 covers a successful read, a missing blob and a missing factory; only a failing
// read of an existing blob gives another value.
int32_t ModLimit::ReadLimitDefinition(const kypKeyObj &componentTemplate, int32_t kvtKey, int32_t lookup,
                                      LimitTextDefinition &definition, int32_t allowFallback) {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ClientBlobMgr blobs(factory);
    const LBlob *blob = blobs.GetBlobObject(bloKeyObj(componentTemplate.kypkeyi, kLimitBlobType, kvtKey), lookup);
    // The second attempt is skipped for variant type 0, because the first one has already asked
    // for exactly that blob.
    if (!blob && kvtKey != 0 && allowFallback)
        blob = blobs.GetBlobObject(bloKeyObj(componentTemplate.kypkeyi, kLimitBlobType, 0), 1);
    return blob ? blob->ReadObject(definition) : 0;
}

ModVeskLayoutBase *MakeModLimit() {
    return new (std::nothrow) ModLimit();
}
