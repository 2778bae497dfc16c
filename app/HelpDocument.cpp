#include "HelpDocument.h"

#include "InterfaceLanguage.h"
#include "ModuleFolder.h"

#include <QFileInfo>

QString HelpDocumentPath() {
    // The document in the interface's language where there is one
    // ("help/index.de.html"), else the English one.
    const QString language = InterfaceLanguageCode();
    if (language != QLatin1String("en")) {
        const QString translated = DataFilePath(QStringLiteral("help/index.%1.html").arg(language));
        if (QFileInfo::exists(translated))
            return translated;
    }
    return DataFilePath(QStringLiteral("help/index.html"));
}
