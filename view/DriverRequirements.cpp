/*
 * Reduces the GLSL version string of the current context to a number and, when that is below
 * kNeededGlslVersion, builds one message from the driver's own strings. A missing or unreadable
 * version counts as 0, so it is reported as well.
 */
#include "DriverRequirements.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRegularExpression>

namespace {

// The context of the messages' texts in the translations.
struct DriverRequirements {
    Q_DECLARE_TR_FUNCTIONS(DriverRequirements)
};

} // namespace

int GlslVersionNumber(const QString& text) {
    static const QRegularExpression version(QStringLiteral("^\\s*(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch match = version.match(text);
    if (!match.hasMatch())
        return 0;
    const int major = match.captured(1).toInt();
    // A single minor digit stands for tens, and digits past the second are dropped: "1.2" and
    // "1.20" both give 120.
    const QString minor = match.captured(2).left(2);
    return major * 100 + (minor.size() == 1 ? minor.toInt() * 10 : minor.toInt());
}

QStringList DriverProblems(QOpenGLContext& context) {
    const auto text = [&](GLenum name) {
        // glGetString returns null on failure; the empty string made of it leads to the fallback
        // wordings below.
        const GLubyte* value = context.functions()->glGetString(name);
        return value ? QString::fromLatin1(reinterpret_cast<const char*>(value)) : QString();
    };
    const QString glsl = text(GL_SHADING_LANGUAGE_VERSION);
    if (GlslVersionNumber(glsl) >= kNeededGlslVersion)
        return {};
    // The text up to the first space is the version number, without what the vendor adds after it.
    const QString gl = text(GL_VERSION).section(QLatin1Char(' '), 0, 0);
    const QString offered = glsl.isEmpty()
                                ? DriverRequirements::tr("no GLSL version it can name")
                                : QStringLiteral("GLSL ") + glsl.section(QLatin1Char(' '), 0, 0);
    return {DriverRequirements::tr("wglCreateContext() failed.\n"
                                   "The graphics driver offers OpenGL %1 with %2, and Orbilite "
                                   "needs GLSL 1.20: update the driver, or start Orbilite with "
                                   "LIBGL_ALWAYS_SOFTWARE=1.")
                .arg(gl.isEmpty() ? QStringLiteral("?") : gl, offered)};
}
