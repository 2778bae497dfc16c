#include "RendererChoice.h"

#include <QtGlobal>

#include <optional>

namespace {
std::optional<RendererKind>& CommandLineChoice() {
    static std::optional<RendererKind> choice;
    return choice;
}
} // namespace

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
    ParseRendererName(qEnvironmentVariable("ORBILITE_RENDERER"), kind);
    return kind;
}

void SetRequestedRenderer(RendererKind kind) {
    CommandLineChoice() = kind;
}
