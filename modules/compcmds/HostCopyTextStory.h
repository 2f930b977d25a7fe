// The copy texts of a host story: the component marks walked through the mark utilities, a cut
// range kept as a story value with its marks and put back without letting a neighbouring mark
// swallow it.
#pragma once

#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRef.h"
#include "modules/compcmds/CopyTextStory.h"

class IxLayObjErrHandler;

class HostCopyTextStory : public CopyTextStory {
public:
    // errors (may be null): where what a pasted copy text names and the document lacks goes.
    explicit HostCopyTextStory(const IxUIDRef &story, IxLayObjErrHandler *errors = nullptr)
        : m_story(story), m_errors(errors) {}

    [[nodiscard]] int32_t NextMark(int32_t position, CopyTextMark &mark, int32_t &found) override;
    [[nodiscard]] int32_t RemoveCopyText(const CopyTextMark &mark) override;
    [[nodiscard]] int32_t CutCopyText(const CopyTextMark &mark) override;
    [[nodiscard]] int32_t PasteCopyText(int32_t position) override;

private:
    [[nodiscard]] int32_t DeleteKeepingNeighbour(const CopyTextMark &mark);

    IxUIDRef m_story;
    IxLayObjErrHandler *m_errors; // not owned
    // What a cut keeps: a story value of the host's own kind, so that its marks come along.
    IxStory m_kept{IxHostKind::Host};
};
