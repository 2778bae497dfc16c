#pragma once

#include <QString>

// The help document that ships with the program: "help/index.html" beside the
// program, or else in the installed data folder.
QString HelpDocumentPath();
