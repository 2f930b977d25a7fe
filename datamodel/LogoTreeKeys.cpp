// The two logo-tree node keys share their reversed comparison.
#include "datamodel/LogoTreeLogoKey.h"
#include "datamodel/LogoTreeLvaKey.h"

namespace {

// The sign of theirs - mine without the subtraction, which wraps for values far apart.
int32_t Reversed(int32_t mine, int32_t theirs) {
    // With mine 3 and theirs 5 the result is 1, so the larger number sorts first. For -2000000000
    // and 2000000000 the difference of 4000000000 would not fit in 32 bits, while the comparisons
    // still give 1.
    return theirs > mine ? 1 : (theirs < mine ? -1 : 0);
}

} // namespace

// --- LogoTreeLogoKey

LogoTreeLogoKey::LogoTreeLogoKey() : lgoKeyObj(0), nodeNumber(0), parentNumber(0) {}

// The base copy takes only the key columns out of other; the two node numbers have to be copied
// separately.
LogoTreeLogoKey::LogoTreeLogoKey(const LogoTreeLogoKey &other)
    : lgoKeyObj(other), nodeNumber(other.nodeNumber), parentNumber(other.parentNumber) {}

LogoTreeLogoKey::~LogoTreeLogoKey() = default;

int32_t LogoTreeLogoKey::operator=(const LogoTreeLogoKey &other) {
    lgoKeyObj::operator=(other);
    nodeNumber = other.nodeNumber;
    parentNumber = other.parentNumber;
    return 0;
}

int32_t LogoTreeLogoKey::GetClassId() const {
    return kClassId;
}

int32_t LogoTreeLogoKey::Compare(const ZTObject &other) const {
    // Class ids decide first, so keys of different classes never get as far as their node numbers:
    // this key (9046) against a LogoTreeLvaKey (9047) gives 1.
    int32_t rc = Reversed(GetClassId(), other.GetClassId());
    if (rc != 0)
        return rc;
    // An object can report the same class id without being of this type; it has no node numbers to
    // read, so the base comparison decides.
    auto *node = dynamic_cast<const LogoTreeLogoKey *>(&other);
    if (!node)
        return lgoKeyObj::Compare(other);
    // Node 7 compared with node 4 gives -1, so later numbers come first. The parent and the column
    // only break ties.
    rc = Reversed(nodeNumber, node->nodeNumber);
    if (rc == 0)
        rc = Reversed(parentNumber, node->parentNumber);
    if (rc == 0)
        rc = Reversed(lgokeyi, node->lgokeyi);
    return rc;
}

LogoTreeLogoKey *LogoTreeLogoKey::Clone() const {
    // lgoKeyObj's allocator never throws: null here means memory is exhausted.
    return new LogoTreeLogoKey(*this);
}

int32_t LogoTreeLogoKey::HashValue() const {
    // Two nodes that Compare finds equal have the same node number and therefore the same hash.
    return nodeNumber;
}

// --- LogoTreeLvaKey

LogoTreeLvaKey::LogoTreeLvaKey() : nodeNumber(0), parentNumber(0) {}

LogoTreeLvaKey::LogoTreeLvaKey(const LogoTreeLvaKey &other)
    : lvaKeyObj(other), nodeNumber(other.nodeNumber), parentNumber(other.parentNumber) {}

LogoTreeLvaKey::~LogoTreeLvaKey() = default;

int32_t LogoTreeLvaKey::operator=(const LogoTreeLvaKey &other) {
    lvaKeyObj::operator=(other);
    nodeNumber = other.nodeNumber;
    parentNumber = other.parentNumber;
    return 0;
}

int32_t LogoTreeLvaKey::GetClassId() const {
    return kClassId;
}

int32_t LogoTreeLvaKey::Compare(const ZTObject &other) const {
    int32_t rc = Reversed(GetClassId(), other.GetClassId());
    if (rc != 0)
        return rc;
    // As in LogoTreeLogoKey, the cast guards the node numbers, which exist only in this type.
    auto *node = dynamic_cast<const LogoTreeLvaKey *>(&other);
    if (!node)
        return lvaKeyObj::Compare(other);
    rc = Reversed(nodeNumber, node->nodeNumber);
    if (rc == 0)
        rc = Reversed(parentNumber, node->parentNumber);
    if (rc == 0)
        rc = Reversed(lvakeyi, node->lvakeyi);
    // The second key column is the last tie-breaker, so 0 means that both node numbers and both
    // key columns agree.
    if (rc == 0)
        rc = Reversed(lvakvtkeyi, node->lvakvtkeyi);
    return rc;
}

LogoTreeLvaKey *LogoTreeLvaKey::Clone() const {
    // lvaKeyObj's allocator never throws: null here means memory is exhausted.
    return new LogoTreeLvaKey(*this);
}

int32_t LogoTreeLvaKey::HashValue() const {
    return nodeNumber;
}
