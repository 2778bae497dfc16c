#include "WindowSettings.h"

#include "SettingsFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QRect>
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
// The window's frame rectangle, kept as a plain value beside Qt's geometry blob,
// whose format Qt does not document. Under the digest: files of earlier versions
// have none, and one removed from a newer file no longer matches the digest.
const QString kFrameKey = QStringLiteral("MainWindow/frame");

// The same file and format as QSettings("Northvale", "Orbilite") on Linux, where
// NativeFormat is the INI format, so that files of earlier runs keep loading.
QSettings Settings(const QString& path) {
    return QSettings(path, QSettings::NativeFormat);
}

// Without creating one, as QMainWindow::statusBar() would.
QStatusBar* StatusBarOf(const QMainWindow& window) {
    return window.findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
}

QByteArray Digest(const QByteArray& geometry, const QByteArray& state,
                  const std::optional<QRect>& frame) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(geometry);
    hash.addData(state);
    if (frame)
        hash.addData(QStringLiteral("frame %1 %2 %3 %4")
                         .arg(frame->x())
                         .arg(frame->y())
                         .arg(frame->width())
                         .arg(frame->height())
                         .toLatin1());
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

// The saved frame rectangle: none in a file of an earlier version, and false
// where the value is there but is no rectangle.
bool ReadFrame(const QSettings& settings, std::optional<QRect>& frame) {
    const QVariant value = settings.value(kFrameKey);
    if (!value.isValid())
        return true;
    if (value.typeId() != QMetaType::QRect)
        return false;
    frame = value.toRect();
    return true;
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
    std::optional<QRect> frame;
    if (!ReadFrame(settings, frame) || geometry.isEmpty() ||
        digest != Digest(geometry, state, frame))
        return false;
    // Qt itself moves a window restored off every screen back onto one, which would
    // pass the check after the restore with a placement nobody chose. A file of an
    // earlier version has only that check.
    if (frame && !OnSomeScreen(*frame))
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

Placement PlacementOf(const QMainWindow& window) {
    return {window.saveGeometry(), window.frameGeometry()};
}

void Save(const QMainWindow& window, const std::optional<Placement>& normal) {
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
    const Placement placement = normal ? *normal : PlacementOf(window);
    const QByteArray& geometry = placement.geometry;
    const QByteArray state = window.saveState(kStateVersion);
    const QRect& frame = placement.frame;
    const QStatusBar* statusBar = StatusBarOf(window);
    settings.setValue(QStringLiteral("MainWindow/geometry"), geometry);
    settings.setValue(QStringLiteral("MainWindow/state"), state);
    settings.setValue(kFrameKey, frame);
    settings.setValue(QStringLiteral("MainWindow/digest"), Digest(geometry, state, frame));
    settings.setValue(kStatusBarHiddenKey, statusBar && statusBar->isHidden());
}

} // namespace window_settings
