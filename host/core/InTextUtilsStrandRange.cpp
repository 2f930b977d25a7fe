/*
 * Asks the story's text strand for the chunk at a position and returns length and spare as
 * FetchChunk leaves them, with a negative length raised to 0. A missing story or strand is
 * UNKNOWN_ERROR, while a negative position counts as success with both values 0.
 */
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/TextTypes.h"

int32_t InTextUtils::GetStrandRange(const IxUIDRef &story, int32_t position, int32_t &length, int32_t &spare) {
    length = spare = 0;
    HostInterfacePtr<IStoryTextStore> model(
        InstantiateInterface(IxUIDRefToUIDRef(story), IStoryTextStore::kDefaultIID));
    HostInterfacePtr<IStoryTextReader> reader(
        model ? model->QueryStrand(hostid::kClass_234, IStoryTextReader::kDefaultIID) : nullptr);
    if (!reader)
        return InErr::UNKNOWN_ERROR;
    // Before the text there is nothing to ask for.
    if (position < 0)
        return 0;
    TextChunk chunk;
    reader->FetchChunk(chunk, position, length, spare);
    if (length < 0)
        length = 0;
    return 0;
}
