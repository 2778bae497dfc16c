/*
 * Settles the renderer to start with: a choice stored by SetRequestedRenderer wins, then the
 * environment variable, then the fast one. The environment is read again on each request that
 * finds no stored choice.
 */
#include "RendererChoice.h"

#include <QtGlobal>

#include <cstdio>
#include <optional>

namespace {
// Empty until SetRequestedRenderer assigns through the reference.
std::optional<RendererKind>& CommandLineChoice() {
    static std::optional<RendererKind> choice;
    return choice;
}
} // namespace

// The match is case-sensitive, and on false kind is left untouched; RequestedRenderer counts on
// that to keep Fast after an unknown name.
bool ParseRendererName(const QString& name, RendererKind& kind) {
    if (name == QLatin1String("fast"))
        kind = RendererKind::Fast;
    else if (name == QLatin1String("classic"))
        kind = RendererKind::Classic;
    else
        return false;
    return true;
}

RendererKind RequestedRenderer() {
    if (CommandLineChoice())
        return *CommandLineChoice();
    RendererKind kind = RendererKind::Fast;
    const QString name = qEnvironmentVariable("ORBILITE_RENDERER");
    if (!name.isEmpty() && !ParseRendererName(name, kind)) {
        // Said once: the choice is asked for by every view.
        static bool warned = false;
        if (!warned)
            std::fprintf(stderr,
                         "orbilite: ORBILITE_RENDERER takes fast or classic, not %s; "
                         "drawing with the fast renderer\n",
                         name.toLocal8Bit().constData());
        warned = true;
    }
    return kind;
}

void SetRequestedRenderer(RendererKind kind) {
    CommandLineChoice() = kind;
}
