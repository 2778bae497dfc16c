#include "WindowSettings.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>

#include <optional>

namespace window_settings {

namespace {

constexpr int kStateVersion = 1;

QSettings Settings() {
    return QSettings(QStringLiteral("Northvale"), QStringLiteral("Orbilite"));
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
    return Settings().fileName();
}

bool Restore(QMainWindow& window) {
    const QFileInfo file(FilePath());
    if (!file.exists() || !file.isFile() || file.size() > kMaxFileBytes)
        return false;
    QSettings settings = Settings();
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
    return state.isEmpty() || window.restoreState(state, kStateVersion);
}

void Save(const QMainWindow& window) {
    QSettings settings = Settings();
    const QByteArray geometry = window.saveGeometry();
    const QByteArray state = window.saveState(kStateVersion);
    settings.setValue(QStringLiteral("MainWindow/geometry"), geometry);
    settings.setValue(QStringLiteral("MainWindow/state"), state);
    settings.setValue(QStringLiteral("MainWindow/digest"), Digest(geometry, state));
}

} // namespace window_settings
