// Where a drop held with Alt goes into one frame instead of making a new one.
#pragma once

class IxUIDRef;

// With Alt held: true for the graphic frame under the cursor, or for a text frame, whose story
// then takes the drop at the insertion point under the text tool (switched to when needed).
bool AltDropFrameUnderCursor(IxUIDRef &frame);
