#include "InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// lrelease compiles the translations into the resources under this folder.
const char kTranslationFolder[] = ":/translations";

struct Language {
    QPointer<QTranslator> own, qt; // owned by the application
    QString code = QStringLiteral("en");
    QLocale numbers = QLocale::c();
};

Language& Current() {
    static Language language;
    return language;
}

void Remove(QTranslator* translator) {
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

bool UseInterfaceLanguage(const QLocale& locale) {
    Language& current = Current();
    Remove(current.own);
    Remove(current.qt);
    current = Language();
    QCoreApplication* app = QCoreApplication::instance();
    auto* own = new QTranslator(app);
    if (!own->load(locale, QStringLiteral("orbilite"), QStringLiteral("_"),
                   QString::fromLatin1(kTranslationFolder))) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    current.own = own;
    // Qt's texts in the language found, not in the next of the locale's languages.
    const QLocale found(own->language());
    auto* qt = new QTranslator(app);
    if (qt->load(found, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        current.qt = qt;
    } else {
        delete qt; // without qt6-translations-l10n Qt's own texts stay English
    }
    current.code = QLocale::languageToCode(found.language());
    current.numbers = locale.language() == found.language() ? locale : found;
    current.numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    return true;
}

QString InterfaceLanguageCode() {
    return Current().code;
}

QLocale InterfaceLocale() {
    return Current().numbers;
}
