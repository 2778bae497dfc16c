#pragma once

#include <QString>

// The help document that ships with the program: "help/index.html" beside the
// program, or else in the installed data folder; in German "help/index.de.html".
QString HelpDocumentPath();
