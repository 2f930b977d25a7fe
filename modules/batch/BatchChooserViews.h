// The view resources of the batch print's chooser, in the host's view-resource form: the chooser
// window with its tab control, and the two pages it shows there (the chosen documents and the
// batch settings), with the widget ids their controls attach to.
#pragma once

const char *BatchChooserViewResources();
