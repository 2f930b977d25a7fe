// The view resource of the asset import palette.
#pragma once

const char *ImageImportViewResources();
