// Copying components of one project variant of a document into other project variants, or
// bringing existing copies in line with the source, by the clone dialog's mode: each pair of a
// component and a destination variant in turn (components outside, variants inside), with the
// progress display and its cancel. A dry run first finds the copies whose layout content cannot
// be matched, and the caller decides whether to go on without them.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"

#include <cstdint>

class DataModelFactory;
class Document;
class ZTNotify;

// The modes of the clone dialog's popup (3 is its separator).
enum CloneMode : int16_t {
    kCloneCopy = 0,
    kCloneUpdateContent = 1,
    kCloneCopyOrUpdate = 2,
    kCloneSeparator = 3,
    kCloneAlignPosition = 4,
    kCloneAlignGeometry = 5,
    kCloneAlignGeometryAndPosition = 6,
};

struct CloneRequest {
    Document *source = nullptr; // the document in the From variant; none copies nothing
    int32_t fromVariant = 0;
    ZTKeyArr components; // komkeyi, in copy-list order
    ZTKeyArr toVariants; // kav keys, in the dialog's order
    int16_t mode = kCloneCopy;
};

// What the cloning asks of its caller.
class CloneCaller {
public:
    virtual ~CloneCaller() = default;
    // mismatches: komKeyObj (component, destination variant); goOn is whether to copy the rest.
    [[nodiscard]] virtual int32_t AskMismatch(const ZTObjArr &mismatches, bool &goOn) = 0;
    // The open documents of the destination variants brought up to date after a copy.
    [[nodiscard]] virtual int32_t UpdateDestinations(const CloneRequest &request) = 0;
    // Once the copies ran, also after an error: the front document has changed.
    virtual void MarkFrontModified() {}
};

class ComponentCloner {
public:
    // progress: may be null.
    ComponentCloner(DataModelFactory *factory, ZTNotify *progress) : m_factory(factory), m_progress(progress) {}

    // The position of the pair (component i, destination j), from 1, and its percentage.
    [[nodiscard]] static int32_t ProgressPosition(int32_t component, int32_t variant, int32_t variantCount);
    static int16_t ProgressPercent(int32_t position, int32_t total);

    [[nodiscard]] int32_t CheckCloneMatch(const CloneRequest &request, ZTObjArr &mismatches);
    // A cancel ends with 0x70001 after the current pair; what was written for earlier pairs stays.
    [[nodiscard]] int32_t CloneComponents(const CloneRequest &request, CloneCaller &caller);

private:
    [[nodiscard]] int32_t RunPairs(const CloneRequest &request, bool copying, ZTObjArr &mismatches);
    [[nodiscard]] int32_t Report(const char16_t *text, int32_t position, int32_t total);

    DataModelFactory *m_factory; // not owned
    ZTNotify *m_progress;        // not owned
    bool m_cancelled = false;
};
