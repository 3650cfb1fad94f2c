#include "settings/Translate.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace tonalis {

namespace {
bool g_active = false;

QString Lookup(const char* context, std::string_view text) {
    // Sources are plain ASCII, where UTF-8 and the 8-bit code page agree.
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate(context, source.constData());
}
}  // namespace

bool TranslationsActive() { return g_active; }
void SetTranslationsActive(bool active) { g_active = active; }

std::string Tr(const char* context, std::string_view text) {
    if (!g_active || text.empty()) return std::string(text);
    return Lookup(context, text).toStdString();
}

std::string TrLatin1(const char* context, std::string_view text) {
    if (!g_active || text.empty()) return std::string(text);
    const QByteArray bytes = Lookup(context, text).toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace tonalis
