#pragma once

// Profile texts on screen: each byte of the 8-bit code page (ISO 8859-1) is
// the character of the same code, both ways. Characters beyond it cannot be
// stored and come back as '?'.

#include <QString>
#include <string>

namespace tonalis {

inline QString FromProfileText(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToProfileText(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace tonalis
