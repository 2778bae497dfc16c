#include "WindowSettings.h"

#include "SettingsFile.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>

#include <chrono>
#include <cstdio>
#include <optional>

namespace window_settings {

namespace {

constexpr int kStateVersion = 1;
// Older than any save in progress: a save takes milliseconds.
constexpr std::chrono::seconds kLeftoverAge(60);

// The bar's hidden state is not part of QMainWindow's state blob. Kept beside
// it, outside the digest, so that files without it still load.
const QString kStatusBarHiddenKey = QStringLiteral("MainWindow/statusBarHidden");

// The same file and format as QSettings("Northvale", "Orbilite") on Linux, where
// NativeFormat is the INI format, so that files of earlier runs keep loading.
QSettings Settings(const QString& path) {
    return QSettings(path, QSettings::NativeFormat);
}

// Without creating one, as QMainWindow::statusBar() would.
QStatusBar* StatusBarOf(const QMainWindow& window) {
    return window.findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
}

QByteArray Digest(const QByteArray& geometry, const QByteArray& state) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(geometry);
    hash.addData(state);
    return hash.result().toHex();
}

// Some part of the window's title bar must be on a screen, or it could not be moved back.
bool OnSomeScreen(const QRect& frame) {
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), 32));
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersected(titleBar).width() >= 48)
            return true;
    return false;
}

// The window's frame rectangle as a saved geometry holds it, read the way
// QWidget::saveGeometry writes it (magic number, version, frame geometry first).
// Qt itself moves a window restored off every screen back onto one, which would
// pass the check above with a placement nobody chose.
std::optional<QRect> SavedFrame(const QByteArray& geometry) {
    QDataStream stream(geometry);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0, minor = 0;
    QRect frame;
    stream >> magic >> major >> minor >> frame;
    if (stream.status() != QDataStream::Ok || magic != 0x1D9D0CB || major < 1)
        return std::nullopt;
    return frame;
}

} // namespace

QString FilePath() {
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(configHome))
        configHome = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(configHome + QStringLiteral("/Northvale/Orbilite.conf"));
}

bool Restore(QMainWindow& window) {
    const QString path = FilePath();
    settings_file::RemoveSaveLeftovers(path, kLeftoverAge);
    if (settings_file::Inspect(path, kMaxFileBytes, false) != settings_file::Kind::Usable)
        return false;
    QSettings settings = Settings(path);
    if (settings.status() != QSettings::NoError)
        return false;
    const QByteArray geometry = settings.value(QStringLiteral("MainWindow/geometry")).toByteArray();
    const QByteArray state = settings.value(QStringLiteral("MainWindow/state")).toByteArray();
    const QByteArray digest = settings.value(QStringLiteral("MainWindow/digest")).toByteArray();
    if (geometry.isEmpty() || digest != Digest(geometry, state))
        return false;
    const std::optional<QRect> frame = SavedFrame(geometry);
    if (!frame || !OnSomeScreen(*frame))
        return false;
    const QRect before = window.geometry();
    if (!window.restoreGeometry(geometry))
        return false;
    if (!OnSomeScreen(window.frameGeometry())) {
        window.setGeometry(before);
        return false;
    }
    if (!state.isEmpty() && !window.restoreState(state, kStateVersion))
        return false;
    QStatusBar* statusBar = StatusBarOf(window);
    if (statusBar && settings.value(kStatusBarHiddenKey).toString() == QLatin1String("true"))
        statusBar->hide();
    return true;
}

void Save(const QMainWindow& window) {
    const QString path = FilePath();
    switch (settings_file::Inspect(path, kMaxFileBytes, true)) {
    case settings_file::Kind::Unusable:
        // Left as it is, and whatever it may point at.
        std::fprintf(
            stderr,
            "orbilite: window placement not saved: %s is not a regular file of this user's\n",
            qPrintable(path));
        return;
    case settings_file::Kind::Oversized:
        // Never read back, and QSettings would read it whole first: written afresh.
        QFile::remove(path);
        break;
    case settings_file::Kind::Missing:
    case settings_file::Kind::Usable:
        break;
    }
    QSettings settings = Settings(path);
    const QByteArray geometry = window.saveGeometry();
    const QByteArray state = window.saveState(kStateVersion);
    const QStatusBar* statusBar = StatusBarOf(window);
    settings.setValue(QStringLiteral("MainWindow/geometry"), geometry);
    settings.setValue(QStringLiteral("MainWindow/state"), state);
    settings.setValue(QStringLiteral("MainWindow/digest"), Digest(geometry, state));
    settings.setValue(kStatusBarHiddenKey, statusBar && statusBar->isHidden());
}

} // namespace window_settings
