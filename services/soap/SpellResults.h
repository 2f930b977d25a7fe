// One misspelling the server's spell check found: where it lies in the checked text (as found
// and as it may be moved later), and up to ten suggestions.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class SpellcheckImprovementsData;

class SpellResults : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4860;
    static constexpr int32_t kSuggestionCount = 10;

    // context: the registry that answers other interfaces; not owned. The registry's own entry
    // is made over the object model alone and holds no misspelling.
    explicit SpellResults(ZTUnknown *context);
    SpellResults(ZTUnknown *context, const SpellcheckImprovementsData &row);
    // The word text is not copied.
    SpellResults(const SpellResults &other);
    SpellResults &operator=(const SpellResults &other);
    ~SpellResults() override = default;

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_begin; }
    ZTObject *Clone() const override { return new SpellResults(*this); }
    // Itself with a reference added for 4860; any other id from the registry.
    ZTUnknown *QueryInterface(int32_t id) override;

    int32_t GetBegin() const { return m_begin; }
    int32_t GetLength() const { return m_length; }
    void SetBegin(int32_t begin) { m_begin = begin; }
    void SetLength(int32_t length) { m_length = length; }
    int32_t GetOriginalBegin() const { return m_originalBegin; }
    int32_t GetOriginalLength() const { return m_originalLength; }
    const ZTWString &GetWord() const { return m_word; }
    void SetWord(const ZTWString &word) { m_word = word; }
    // An empty text for an index outside 0..9 or a suggestion the server did not send.
    const ZTWString &GetSuggestion(int32_t i) const;

private:
    int32_t m_begin;
    int32_t m_length;
    int32_t m_originalBegin;
    int32_t m_originalLength;
    ZTWString m_word;
    ZTWString m_suggestions[kSuggestionCount];
    ZTUnknown *m_context;
};
