#include "app/ui/SpellcheckContext.h"

#include "base/core/object/ZTErrors.h"
#include "services/soap/SpellResults.h"

#include <new>

SpellResultsArr::~SpellResultsArr() {
    Clear();
}

void SpellResultsArr::Clear() {
    for (int32_t i = 0; i < GetCount(); ++i)
        delete At(i);
    SetSize(0);
}

int32_t SpellResultsArr::CopyFrom(const SpellResultsArr &other) {
    if (this == &other)
        return 0;
    Clear();
    for (int32_t i = 0; i < other.GetCount(); ++i) {
        auto *copy = new (std::nothrow) SpellResults(*other.At(i));
        if (!copy || Add(copy) != 0) {
            delete copy;
            Clear();
            return ZTErr::ALLOCERR;
        }
        // The finding's own copy leaves the word out.
        copy->SetWord(other.At(i)->GetWord());
    }
    return 0;
}

void SpellResultsArr::RemoveFinding(int32_t i) {
    delete static_cast<SpellResults *>(RemoveAt(i));
}

void SpellcheckContext::Reset() {
    language = ZTWString(u"de_DE");
    text = ZTWString();
    word = ZTWString();
    checked = textLength = komkeyi = komkavkeyi = findingCount = currentFinding = 0;
    document.Clear();
    textFrame.Clear();
    story.Clear();
    storyCopy = IxStory();
    findings.Clear();
}

int32_t SpellcheckContext::CopyFrom(const SpellcheckContext &other) {
    if (this == &other)
        return 0;
    language = other.language;
    text = other.text;
    word = other.word;
    checked = other.checked;
    textLength = other.textLength;
    komkeyi = other.komkeyi;
    komkavkeyi = other.komkavkeyi;
    findingCount = other.findingCount;
    currentFinding = other.currentFinding;
    document = other.document;
    textFrame = other.textFrame;
    story = other.story;
    storyCopy = other.storyCopy;
    const int32_t rc = findings.CopyFrom(other.findings);
    if (rc != 0)
        findingCount = currentFinding = 0;
    return rc;
}

SpellResults *SpellcheckContext::Current() const {
    return currentFinding >= 0 && currentFinding < findings.GetCount() ? findings.At(currentFinding) : nullptr;
}

SpellcheckContextArr::~SpellcheckContextArr() {
    Clear();
}

void SpellcheckContextArr::Clear() {
    for (int32_t i = 0; i < GetCount(); ++i)
        delete At(i);
    SetSize(0);
}

int32_t SpellcheckContextArr::FindStory(const IxUIDRef &story) const {
    for (int32_t i = 0; i < GetCount(); ++i)
        if (At(i)->story == story)
            return i;
    return -1;
}
