// The row lists that the document web services send and answer travel as one attachment under
// this id: named bare in the call's "attachmentId" parameter, in angle brackets as content id.
#pragma once

namespace rowsetattachment {

constexpr const char *kAttachmentId = "8650158750002030483895161215936";
constexpr const char *kAttachmentContentId = "<8650158750002030483895161215936>";

} // namespace rowsetattachment
