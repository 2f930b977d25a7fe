/*
 * Constructing the handler registers it for the whole process, LoadTextResources fills its
 * provider, and the lookups then read from that provider, the 8-bit one by way of the wide one. A
 * resource that cannot be loaded is only logged, so the gap shows later, as a lookup that fails.
 */
#include "app/core/AppTxtHand.h"

#include "base/core/container/LBArray2.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/TextResources.h"

namespace {

// The resources the module loads after the error texts, in load order; ids of the range
// that are not listed here are never read.
constexpr struct {
    // Both ends are inclusive: {30000, 30005} loads six resources, {30203, 30203} just one. The
    // pairs are not sorted, since 30203 comes before 30047.
    int32_t first;
    int32_t last;
} kLoadList[] = {
    {30000, 30005}, {30007, 30018}, {30026, 30036}, {30038, 30046}, {30203, 30203}, {30047, 30047},
    {30049, 30059}, {30061, 30097}, {30099, 30101}, {30106, 30107}, {30109, 30113}, {30206, 30206},
    {30114, 30114}, {30199, 30199}, {30117, 30124}, {30127, 30138}, {30140, 30143}, {30145, 30147},
    {30149, 30150}, {30152, 30153}, {30155, 30155}, {30157, 30167}, {30169, 30169}, {30171, 30198},
    {30200, 30202}, {30204, 30204}, {30207, 30207}, {30205, 30205}, {30208, 30208}, {30210, 30211},
};

void LoadOne(ZTTextProvider &provider, const LBArray2 &languages, int32_t id) {
    const int32_t err = ZTLoadTextResource(provider, languages, id);
    // The load is already done at this point, so without a log handler only the log line is lost.
    SubErrHand *handler = SubErrHand::GetInstance();
    if (!handler)
        return;
    ZTString line;
    if (err == ZTErr::RES_NOTFOUND)
        line.Format("XML resource file \"%d\" was not found. Error [%d]", static_cast<int>(id),
                    static_cast<int>(ZTErr::RES_NOTFOUND));
    else if (err)
        line.Format("Wrong structue of XML resource file \"%d\". Error [%d]", static_cast<int>(id),
                    static_cast<int>(err));
    else
        line.Format("Loaded XML resource file \"%d\".", static_cast<int>(id));
    handler->WriteLogA(line);
}

} // namespace

AppTxtHand::AppTxtHand() {
    ZTSetApplicationTextHandler(this);
}

// The comparison protects a handler registered after this one: it stays in place when this object
// goes.
AppTxtHand::~AppTxtHand() {
    // No lookup may reach a handler that is gone.
    if (ZTGetApplicationTextHandler() == this)
        ZTSetApplicationTextHandler(nullptr);
}

int32_t AppTxtHand::GetText(int32_t key, ZTWString &out) {
    int32_t err = m_provider.GetText(GetLanguage(), key, out);
    // Only a text that was not found leads to the English lookup; any other error goes straight
    // back to the caller. If the language is English already, the same lookup simply runs twice.
    if (err == ZTErr::MS_NOTFOUND)
        err = m_provider.GetText(AppLanguageEnglish, key, out);
    if (err)
        out.Empty();
    return err;
}

int32_t AppTxtHand::GetTextA(int32_t key, ZTString &out) {
    ZTWString text;
    const int32_t err = GetText(key, text);
    if (err) {
        out.Empty();
        return err;
    }
    out = ZTWideToString(text, ZTCodePageMerged);
    return 0;
}

int32_t AppTxtHand::GetLanguage() {
    return ZTTextHandler::GetLanguage();
}

// A nonzero answer does not undo the change. GetText goes on asking for the new language first and
// turns to English for each text not found.
int32_t AppTxtHand::SetLanguage(int32_t language) {
    ZTTextHandler::SetLanguage(language);
    return m_provider.HasLanguage(language);
}

int32_t AppTxtHand::LoadTextResources() {
    LBArray2 languages;
    if (ZTSetDefaultTextLanguages(languages))
        return 0;
    LoadOne(m_provider, languages, ZTTextResourceErrorsId);
    for (const auto &range : kLoadList)
        for (int32_t id = range.first; id <= range.last; ++id)
            LoadOne(m_provider, languages, id);
    return 0;
}

AppTxtHand *GetApplicationTextHandler() {
    // The cast gives null in two cases: no handler is registered, or the registered one is of
    // another class.
    return dynamic_cast<AppTxtHand *>(ZTGetApplicationTextHandler());
}

int32_t GetClientName(ZTString &out) {
    out = "VESK CS";
    return 0;
}
