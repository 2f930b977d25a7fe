// Carries a placed component's change into the other project variants: a local component's rows
// of the other variants take its content, position, geometry or text as the adapt type says; the
// other variants' open documents are then brought up to date. Database changes are not undone by
// the host; the documents' updates are host commands of their own.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/TwoNumbersArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "datamodel/komData.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class ComponentLayoutStore;
class Document;
class Element;
class IxLayObj;
class IxUIDRef;
class IxStory;
class IxUIDRefList;
class ZTWString;
class LComponent;
class ZTNotify;
class ZTRealPoint;
class IModuleApp;

// What is carried: content (texts, images and frame attributes), position, geometry, both, or a
// text component's text. 2 and 3 carry nothing.
namespace adapt_type {
constexpr int16_t Content = 1;
constexpr int16_t Position = 4;
constexpr int16_t Geometry = 5;
constexpr int16_t PositionAndGeometry = 6;
constexpr int16_t Text = 7;
} // namespace adapt_type

// Adapt flag: rows never placed (komplas 0) are adapted too.
constexpr int16_t AdaptNeverPlaced = 4;

// The story's first text run takes the text, in that run's formatting; a story whose first run
// holds no text or only the no-style placeholder takes it as its whole text.
[[nodiscard]] int32_t ReplaceFirstRunText(IxStory &story, const ZTWString &text);

// The text of the first text run of the layout's first story; empty when there is none.
ZTWString FirstRunText(const IxLayObj &layout);

// The other variant's stored layout, read into the stored one, with the placed layout's stories
// (content) or, for the other adapt types, with the text in its first story.
[[nodiscard]] int32_t ReadStoredAdapted(LComponent &other, int16_t type, const IxLayObj &layout,
                                        const ZTWString &text, IxLayObj &stored);

// The layout serialised by the store and written as the other row's blob, its checksum along.
[[nodiscard]] int32_t StoreAdaptedLayout(LComponent &other, const ComponentLayoutStore &store, const IxLayObj &layout);

// The copy text marked under markKey on the target's pages stored through a nested save as
// saveKey's text; found says whether a marked range was there (nothing is stored without one).
[[nodiscard]] int32_t SaveMarkedText(IModuleApp *app, Document *document, const IxUIDRef &target,
                                     const komKeyObj &markKey, const komKeyObj &saveKey, bool &found);

// A placed component's frames read from the target's pages into layout, with the layout's origin,
// the component's element in the document (null when the document holds none) and the page of the
// first frame counted from the element's first page.
[[nodiscard]] int32_t ReadPlacedLayout(DataModelFactory *factory, Document *document, const komKeyObj &key,
                                       const komData &row, const IxUIDRefList &placed, const IxUIDRef &target,
                                       IxLayObj &layout, ZTRealPoint &origin, Element *&element,
                                       int16_t &pageOffset);

// One row per recorded variant error, in recording order: "Variant <name>: <message><detail>".
// The name is that of the document's project variant in the language (a lan key), its key in
// decimal when the document has no name for it.
[[nodiscard]] int32_t BuildVariantErrorRows(const Document *document, int32_t language, const TwoNumbersArr &errors,
                                            const LBArray2 &details, LBArray2 &rows);

// The rows of the variant errors, the variants named in the current language, in the generic
// selection dialog under the component's name; the dialog's answer is not used.
void ShowVariantErrors(const Document *document, const komData &row, const TwoNumbersArr &errors,
                       const LBArray2 &details);

class CmdSpreadLocalComp : public CompCommand {
public:
    explicit CmdSpreadLocalComp(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetComponent(const komKeyObj &key) { m_key = key; }
    void SetProgress(ZTNotify *notifier) { m_progress = notifier; }
    void SetAdapt(int16_t flags, int16_t type) {
        m_flags = flags;
        m_type = type;
    }
    // The errors of single variants of the last run (variant, code) and their detail texts.
    const TwoNumbersArr &GetVariantErrors() const { return m_errors; }
    const LBArray2 &GetVariantDetails() const { return m_details; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

private:
    // The placed frames' layout carried into the other rows; a variant that fails is recorded.
    [[nodiscard]] int32_t SpreadFrames(LComponent &component, const IxUIDRefList &placed);
    // A copy text: its marked range stored, then its text carried into the other rows' stories
    // (content: the stories' texts; text: the first story's text). Other types do nothing.
    [[nodiscard]] int32_t SpreadText(LComponent &component);
    // The errors listed once the other variants were visited; the answer is not used.
    void ReportVariantErrors(const komData &row);

    Document *m_document = nullptr; // not owned
    komKeyObj m_key{0, 0};
    ZTNotify *m_progress = nullptr; // not owned
    int16_t m_flags = 0;
    int16_t m_type = adapt_type::Geometry;
    TwoNumbersArr m_errors;
    LBArray2 m_details;
};

class CmdSpreadComps : public CompCommand {
public:
    explicit CmdSpreadComps(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    [[nodiscard]] int32_t SetComponents(const ZTObjArr &keys) { return m_components.CopyFrom(keys); }
    void SetProgress(ZTNotify *notifier) { m_progress = notifier; }
    void SetAdapt(int16_t flags, int16_t type) {
        m_flags = flags;
        m_type = type;
    }

    // Every component adapted (the first error stops), then the other variants' open documents
    // updated; message 1030 when all went well.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return PostComponentsChanged(); }
    [[nodiscard]] int32_t Redo() override { return PostComponentsChanged(); }

    // Global mode: the global components' counterparts in the split elements of the other
    // variants (split key column, empty: prospli) instead of a local component's other rows.
    void SetGlobal(int32_t global, const ZTString &splitField) {
        m_global = global;
        m_splitField = splitField;
    }
    const ZTObjArr &GetWrittenCounterparts() const { return m_written; }

    // The update step: every other variant file of the document that is open in the host runs the
    // update-components command; the last one's result.
    [[nodiscard]] int32_t UpdateOtherDocuments();
    // What the other variant's document updates: the written counterparts that still exist, a copy
    // text through the box it is assigned to, each once; in local mode the components' rows of
    // that document's variant.
    [[nodiscard]] int32_t CollectUpdateKeys(const Document &other, ZTObjArr &keys) const;

private:
    Document *m_document = nullptr; // not owned
    ZTObjArr m_components;
    int32_t m_global = 0;
    ZTString m_splitField;
    ZTObjArr m_written;
    ZTNotify *m_progress = nullptr; // not owned
    int16_t m_flags = 0;
    int16_t m_type = adapt_type::Geometry;
};
