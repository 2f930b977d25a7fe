// The texts of a document's placeholders taken back into the database after the document was
// edited outside the system (a translation): each element, article and price placeholder's text
// is written into the field it shows. The range's characters go in as they are, without the line
// ends and the host's special characters; nothing of the text is read as a mark or a slug.
#include "modules/fields/ModField.h"

#include "app/contracts/FieldContext.h"
#include "app/core/PlhContextResolver.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dokData.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextBoxScan.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoryUtils.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <cstdio>
#include <vector>

namespace mod_field_import {

// Characters of the host's text that stand for no text: anchored objects, markers, and the
// controls other than the tab.
bool IsHostSpecial(char16_t c) {
    // The tab is the one control that passes. The private-use range 0xE000 to 0xF8FF is dropped
    // whole, so a symbol that a font keeps there never reaches the database. Surrogates (0xD800 to
    // 0xDFFF) lie just below it and pass, so a character stored as a pair keeps both halves.
    return (c < 0x20 && c != u'\t') || c == 0xFEFF || c == 0xFFFC || c == 0xFFFD || (c >= 0xE000 && c <= 0xF8FF);
}

// Dropped characters leave no space behind: "ab", a line end and "cd" become "abcd". A range of
// nothing but dropped characters gives the empty text, which the caller still writes to the field.
ZTWString ImportedText(const ZTWString &range) {
    std::u16string kept;
    for (int32_t i = 0; i < range.GetLength(); ++i) {
        const char16_t c = range.GetText()[i];
        if (c != u'\r' && c != u'\n' && !IsHostSpecial(c))
            kept.push_back(c);
    }
    // The text goes over as a zero-terminated string. No zero can cut it short, because
    // IsHostSpecial drops 0 together with the other controls.
    return ZTWString(kept.c_str());
}

// A story with the first text frame it was found in.
struct StoryEntry {
    // Kept beside the frame because the resolver needs both: the story to find the mark in and the
    // frame as the page item.
    IxUIDRef story;
    IxUIDRef frame;
};

} // namespace mod_field_import

using namespace mod_field_import;

// Works in two passes: first it collects the distinct stories of the document's text frames, then
// it walks the marks of each story and writes their texts back. The return code speaks only for
// the setup and the collecting; a placeholder that fails goes to the log and the run continues. A
// missing factory, a missing template or a blocked translation also answers 0, so 0 does not prove
// that anything was written.
int32_t ModField::ImportPlaceholderFields(const IxUIDRef &document, Document &documentObject, ZTNotify *progress) {
    SubErrHand *errors = SubErrHand::GetInstance();
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    if (DocumentRightsMgr(factory).IsTranslationBlocked(documentObject.GetDokKey(), nullptr))
        return 0;
    DocTemplate *docTemplate = documentObject.GetTemplate();
    if (!docTemplate)
        return 0;
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0)
        return rc;
    // Stays 0 when the section or the value is absent. Kinds '0', '+', '1', '2' and '-' are then
    // left alone, while '3' and '4' are written whatever the setting says.
    int32_t contextPlaceholders = 0;
    if (central && central->SetSectionA("Export", 0) == 0)
        ZTDiscard(central->GetLong("TranslateContextPlaceholders", contextPlaceholders, 0), "absent: the default");
    // Begun only after the last early return. Nothing between here and the End below may return,
    // or the progress would stay open.
    if (progress)
        progress->Begin(0);
    IxUIDRefList frames;
    IxTextBoxScan scan(&frames);
    int32_t rc = IxBoxScaner::Scan(scan, document, 0, 0x7FFFFFFF, 1);
    // Each story once, with its first frame as the context's page item.
    std::vector<StoryEntry> stories;
    IxUIDRefList seen;
    for (int32_t i = 0; rc == 0 && i < frames.GetCount(); ++i) {
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        // The code is dropped because the test on the story decides: it stays null when the frame
        // gave none.
        ZTDiscard(IxTextUtils::GetStoryOfFrame(*frames.GetAt(i), story, start, end, length),
                  "a frame without story holds no placeholder");
        // Linked frames show the same story, so without this test its placeholders would be
        // written once per frame.
        if (story.IsNull() || seen.Find(story) >= 0)
            continue;
        // A failing Add ends this loop through rc, and the same rc keeps the second pass from
        // starting.
        rc = seen.Add(story);
        stories.push_back({story, *frames.GetAt(i)});
    }
    PlhContextResolver resolver(factory, this, errors, IsPlaceholderTracing());
    resolver.SetDocument(document, &documentObject, docTemplate);
    const int32_t count = static_cast<int32_t>(stories.size());
    for (int32_t i = 0; rc == 0 && i < count; ++i) {
        if (progress) {
            char text[96];
            std::snprintf(text, sizeof text, "Update placeholders in text boxes: (%d of %d)", static_cast<int>(i),
                          static_cast<int>(count));
            // Adding half the count rounds to the nearest percent: with 3 stories the steps are 0,
            // 33 and 67. The division cannot meet a count of 0, since the loop body would not run.
            ZTDiscard(progress->Notify(text, static_cast<int16_t>((i * 100 + count / 2) / count)),
                      "the import has no cancel");
        }
        const IxUIDRef &story = stories[static_cast<size_t>(i)].story;
        const IxUIDRef &frame = stories[static_cast<size_t>(i)].frame;
        int32_t position = 0;
        for (;;) {
            PlhMark mark;
            int32_t start = 0, end = 0;
            // A result other than 1 ends this story only; the next story is still read. The test
            // on end stops the walk if the search answers with a mark behind the position.
            if (IxMarkTextUtils::GetNextMark(story, position, start, end, mark) != 1 || end < position)
                break;
            // The context has to be moved to this mark before ResolveFieldParam runs, because one
            // resolver serves all marks of the document.
            resolver.SetTextContext(frame, IxUIDRef(), story, start, nullptr);
            FieldParam param;
            FieldContext context;
            int32_t step = ResolveFieldParam(resolver, document, &documentObject, docTemplate, frame, story, start,
                                             mark, param, context);
            ZTWString text;
            // Each stage runs only if step is still 0, so a mark that could not be resolved or
            // read never overwrites a field with an empty text.
            if (step == 0) {
                IxStory range;
                step = IxStoryUtils::ReadStoryRange(story, range, start, end - start);
                if (step == 0)
                    text = ImportedText(range.GetText());
            }
            if (step == 0) {
                const char16_t field = static_cast<char16_t>(param.field);
                const int16_t number = static_cast<int16_t>(param.priceNumber);
                // The kind comes from the resolved param, not from the raw mark. Kinds without a
                // case have been read by now but are written nowhere.
                switch (param.kind) {
                case '0':
                case '+':
                    // Field 'A' of these two kinds is not written back even when the context
                    // placeholders are switched on.
                    if (contextPlaceholders && param.field != 'A')
                        step = WriteBackProField(field, param.elementKey, param.catalogVariantKey, text);
                    break;
                case '2':
                case '-':
                    if (contextPlaceholders)
                        step = WriteBackPrsField(field, param.elementKey, param.articleKey, param.catalogVariantKey,
                                                 number, text);
                    break;
                // The same write as for '2' and '-', but without the setting.
                case '4':
                    step = WriteBackPrsField(field, param.elementKey, param.articleKey, param.catalogVariantKey,
                                             number, text);
                    break;
                case '1':
                    if (contextPlaceholders)
                        step = WriteBackArtField(field, param.elementKey, param.articleKey, param.catalogVariantKey,
                                                 text);
                    break;
                case '3':
                    step = WriteBackArtField(field, param.elementKey, param.articleKey, param.catalogVariantKey, text);
                    break;
                default:
                    break;
                }
            }
            // The step is logged and not copied to rc, which would end both the count of stories
            // and the result for the caller. The line names the mark's type and field as numbers.
            if (step != 0 && errors) {
                char line[96];
                std::snprintf(line, sizeof line, "ImportPlaceholderFields error %d in PLH type:%d field:%d",
                              static_cast<int>(step), static_cast<int>(mark.plhtype), static_cast<int>(mark.plhfield));
                ZTDiscard(errors->WriteLogA(ZTString(line)), "a log line");
            }
            // Moves on by at least one character, so an empty mark cannot hold the loop: a mark
            // from 7 to 12 continues at 12, one from 7 to 7 at 8.
            position = end > start ? end : start + 1;
        }
    }
    if (progress)
        progress->End();
    return rc;
}
