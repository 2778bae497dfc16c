#include "ModuleFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString GetModuleFolder() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString DataFilePath(const QString& relative) {
    const QString beside = GetModuleFolder() + relative;
    if (QFileInfo::exists(beside))
        return beside;
    // An installed program: the data folder beside its bin folder, wherever the
    // tree was installed, or else the folder the build was configured for.
    const QStringList installed = {
        QDir::cleanPath(GetModuleFolder() + QStringLiteral("../share/orbilite/") + relative),
        QStringLiteral(ORBILITE_INSTALLED_DATA_FOLDER "/") + relative,
    };
    for (const QString& path : installed)
        if (QFileInfo::exists(path))
            return path;
    return beside;
}

QString PicturePath(const QString& file) {
    // An empty name names the folder beside the program, which loads as no picture.
    const QString relative = QStringLiteral("Data/Images/") + file;
    return file.isEmpty() ? GetModuleFolder() + relative : DataFilePath(relative);
}
