#include "settings/Translate.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <cstdio>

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

std::string DecimalLatin1(double value, int decimals) {
    if (!g_active) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
        return buf;
    }
    // The language's decimal mark, without its group separator: French
    // groups with a space the 8-bit code page lacks, and a rate has no
    // thousands to group.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QByteArray bytes = locale.toString(value, 'f', decimals).toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string FillArgs(std::string_view format, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        if (format[i] != '%' || next < '1' || next > '9') {
            out += format[i];
            continue;
        }
        const auto n = static_cast<std::size_t>(next - '1');
        if (n < values.size()) out += *(values.begin() + n);
        ++i;
    }
    return out;
}

}  // namespace tonalis
