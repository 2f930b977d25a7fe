// What refreshing one story of a copy-text box decides: for every copy-text mark, from the last to
// the first, whether its text stays, is replaced by the copy text's stored text (with the mark's
// keys rewritten when the copy text was found as a copy or the story carries another variant's
// keys), is cleared because the copy text may no longer be shown, or is deleted because no copy
// text is left for it. The lookups go through CopyTextSource, the host's story is not touched
// here: the caller applies the steps in their order, so that earlier positions stay right.
#pragma once

#include "datamodel/komData.h"

#include <cstdint>
#include <vector>

class Document;
class DataModelFactory;
class IxStory;
class IxUIDRef;

// One component mark of a story in text order: its KomKey and KavKey, and its Version.
struct CopyTextMarkKey {
    komKeyObj key;
    int32_t version = 0;
};

// The copy text a mark names, as the source finds it.
struct CopyTextFound {
    int32_t found = 0;
    // Found as the element's copy of the named component, not as the component itself.
    int32_t asCopy = 0;
    // A print component, no briefing component, not hidden (komspes bit 1), its element alive.
    int32_t valid = 0;
    int32_t version = 0;
    komKeyObj key;
    int32_t element = 0;
};

class CopyTextSource {
public:
    virtual ~CopyTextSource() = default;
    // The copy text of the mark in the document's project variant, else the global one, else a
    // copy of it made for one of the document's elements (first of the mark's variant).
    virtual CopyTextFound Find(const komKeyObj &mark, int32_t documentVariant) = 0;
    // The first story of the copy text's stored layout into text; hasText 0 for a layout without.
    [[nodiscard]] virtual int32_t ReadText(const CopyTextFound &copy, IxStory &text, int32_t &hasText) = 0;
};

// The component and element managers' view of the copy texts of a document.
class ManagerCopyTextSource : public CopyTextSource {
public:
    ManagerCopyTextSource(DataModelFactory *factory, const Document &document)
        : m_factory(factory), m_document(document) {}
    CopyTextFound Find(const komKeyObj &mark, int32_t documentVariant) override;
    [[nodiscard]] int32_t ReadText(const CopyTextFound &copy, IxStory &text, int32_t &hasText) override;

private:
    CopyTextFound Describe(const komData &row, int32_t documentVariant, int32_t asCopy) const;
    DataModelFactory *m_factory;
    const Document &m_document;
};

enum class CopyTextAction {
    Keep,
    Replace,              // the stored text, the mark's Version renewed
    ReplaceRewritingKeys, // the stored text, the mark's keys become the copy text's
    Clear,                // the mark emptied and its text deleted
    Delete,               // no copy text: the marked text deleted
};

struct CopyTextStep {
    int32_t mark = 0; // index into the marks given
    CopyTextAction action = CopyTextAction::Keep;
    CopyTextFound copy;
};

struct CopyTextRefreshOptions {
    int32_t force = 0;
    int32_t ignoreVersion = 0;
    // When not empty only these copy texts are changed.
    std::vector<komKeyObj> requested;
};

class CopyTextRefresh {
public:
    // The steps, last mark first; valid receives the keys of the valid copy texts met (each once).
    static std::vector<CopyTextStep> Plan(const std::vector<CopyTextMarkKey> &marks, int32_t documentVariant,
                                          CopyTextSource &source, const CopyTextRefreshOptions &options,
                                          std::vector<komKeyObj> &valid);
};

// The refresh of one host story: its component marks walked in text order, the plan applied last
// mark first so that the positions of the earlier ones stay right. A copy text whose stored
// layout holds no story ends the refresh without error.
[[nodiscard]] int32_t RefreshCopyTextStory(const IxUIDRef &story, int32_t documentVariant, CopyTextSource &source,
                                           const CopyTextRefreshOptions &options, std::vector<komKeyObj> &valid);
