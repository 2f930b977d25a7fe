/*
 * Settles one placed component's fate by a chain of early returns whose order matters.
 */
#include "modules/components/CompDocUpdateRule.h"

CompDocUpdateRule::Verdict CompDocUpdateRule::Decide(const Facts &facts) {
    if (!facts.hasVariantFile)
        return Verdict::Keep;
    if (facts.specialBit || (!facts.found && !facts.variantMatchesTemplate))
        return Verdict::Remove;
    // The component was found here, since the test above already removed unfound ones.
    if (!facts.variantMatchesTemplate)
        return Verdict::Keep;
    if (!facts.found)
        return Verdict::Remove;
    if (facts.placedHere || facts.preserve)
        return Verdict::Keep;
    return Verdict::Remove;
}
