// The view resource of the image tree editor dialog.
#pragma once

const char *ImageTreeEditorViewResources();
