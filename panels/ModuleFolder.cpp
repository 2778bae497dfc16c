#include "ModuleFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString GetModuleFolder() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString PicturePath(const QString& file) {
    const QString beside = GetModuleFolder() + QStringLiteral("Data/Images/") + file;
    if (file.isEmpty() || QFileInfo::exists(beside))
        return beside;
    const QString installed = QStringLiteral(ORBILITE_INSTALLED_DATA_FOLDER "/Data/Images/") + file;
    return QFileInfo::exists(installed) ? installed : beside;
}
