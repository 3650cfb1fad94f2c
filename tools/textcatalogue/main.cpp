// Writes the texts that live in the program's tables (the string table, the
// commands and menus, the rows of drill kinds, every dialog layout) as
// QT_TRANSLATE_NOOP lines, for lupdate to read beside the sources: a new row
// or control in any table reaches the catalogues without being marked.
//
// Usage: tonalis_textcatalogue OUTPUT.cpp

#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/DialogCatalogue.h"
#include "drills/CommandTable.h"
#include "drills/KindTable.h"
#include "resources/Strings.h"

namespace tonalis {
namespace {

// Worth translating: two letters in a row (not "A", "1:00" or "%"), or a
// word spelt out letter by letter ("C O R R E C T").
bool IsWords(const std::string& text) {
    const auto letter = [&](std::size_t i) { return std::isalpha(static_cast<unsigned char>(text[i])) != 0; };
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (letter(i) && letter(i + 1)) return true;
    for (std::size_t i = 0; i + 4 < text.size(); ++i)
        if (letter(i) && text[i + 1] == ' ' && letter(i + 2) && text[i + 3] == ' ' && letter(i + 4)) return true;
    return false;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

class Catalogue {
public:
    void add(const char* context, std::string_view text, const char* disambiguation = nullptr) {
        const std::string t(text);
        if (IsWords(t)) entries_.insert({context, t, disambiguation ? disambiguation : ""});
    }
    void addMenuText(std::string_view menuText) { add("Commands", menuText.substr(0, menuText.find('\t'))); }
    void addLayout(const DialogTemplate& t) {
        add("Layouts", t.caption);
        for (const ControlRow& row : t.controls) {
            if (row.kind != ControlKind::DropDownList) {
                add("Layouts", row.text, row.disambiguation);
                continue;
            }
            std::size_t start = 0;
            while (start <= row.text.size()) {
                const std::size_t end = std::min(row.text.find('\n', start), row.text.size());
                add("Layouts", std::string_view(row.text).substr(start, end - start), row.disambiguation);
                start = end + 1;
            }
        }
    }
    void write(std::ostream& out) const {
        out << "// Written by tonalis_textcatalogue: the texts of the program's tables.\n"
               "static const char* const kTableTexts[] = {\n";
        for (const auto& [context, text, disambiguation] : entries_) {
            if (disambiguation.empty())
                out << "    QT_TRANSLATE_NOOP(" << Quoted(context) << ", " << Quoted(text) << "),\n";
            else
                out << "    QT_TRANSLATE_NOOP3(" << Quoted(context) << ", " << Quoted(text) << ", "
                    << Quoted(disambiguation) << "),\n";
        }
        out << "};\n";
    }

private:
    std::set<std::tuple<std::string, std::string, std::string>> entries_;  // context, text, disambiguation
};

}  // namespace
}  // namespace tonalis

int main(int argc, char** argv) {
    using namespace tonalis;
    if (argc != 2) {
        std::cerr << "usage: tonalis_textcatalogue OUTPUT.cpp\n";
        return 2;
    }
    // The drills beyond the twelve, as the program has them.
    RegisterMoreKinds();
    Catalogue c;
    for (const auto& [id, text] : TranslatableStrings()) c.add("Strings", text);
    for (const CommandRow& row : Commands()) c.addMenuText(row.menuText);
    for (const MenuDef& def : MenuBar()) {
        c.addMenuText(def.title);
        for (const MenuEntry& entry : def.entries) c.addMenuText(entry.submenu);
    }
    for (const KindEntry& k : Kinds()) {
        c.add("Kinds", k.prompt);
        c.add("Kinds", k.scores.topTenPage);
        c.add("Kinds", k.helpTopic);
        c.add("Kinds", k.helpTitle);
    }
    for (const DialogTemplate& layout : EveryDialogLayout()) c.addLayout(layout);
    std::ofstream out(argv[1]);
    c.write(out);
    out.close();
    if (!out) {
        std::cerr << "tonalis_textcatalogue: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
