#include "HelpDocument.h"

#include "ModuleFolder.h"

#include <QFileInfo>

QString HelpDocumentPath() {
    const QString beside = GetModuleFolder() + QStringLiteral("help/index.html");
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed = QStringLiteral(ORBILITE_INSTALLED_DATA_FOLDER "/help/index.html");
    return QFileInfo::exists(installed) ? installed : beside;
}
