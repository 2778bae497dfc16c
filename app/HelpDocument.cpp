#include "HelpDocument.h"

#include "ModuleFolder.h"

QString HelpDocumentPath() {
    return DataFilePath(QStringLiteral("help/index.html"));
}
