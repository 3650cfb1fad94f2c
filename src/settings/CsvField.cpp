/*
 * Escapes one field in two steps, apostrophe first and quotes second, so that =1,2 comes out as
 * "'=1,2" with both applied.
 */
#include "settings/CsvField.h"

namespace tonalis {

std::string CsvField(const std::string& text) {
    std::string t = text;
    if (!t.empty() && (t[0] == '=' || t[0] == '+' || t[0] == '-' || t[0] == '@' || t[0] == '\t' || t[0] == '\r'))
        t.insert(t.begin(), '\'');
    if (t.find_first_of(",\"\r\n") == std::string::npos) return t;
    std::string q = "\"";
    for (const char c : t) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + '"';
}

}  // namespace tonalis
