#!/usr/bin/env python3
"""Fails on a text in the sources that would reach the screen untranslated.

A text is a string literal of words (two words, or one word that ends a
sentence or a label). It passes when it goes through the translation (tr(),
QCoreApplication::translate, Tr, TrLatin1, TONALIS_TEXT), when it is one of
the texts of the tables that tonalis_textcatalogue writes out (those are
translated where they are shown), or when its file or line is in the allow
list below, each with the reason it is never shown translated.

Usage: check-literals.py SRC_DIR TABLE_TEXTS.cpp
"""
import os
import re
import sys

# Files whose texts never reach the screen of the program, or reach it as
# they are on purpose.
ALLOWED_FILES = {
    # The profile's keys and section names, and the file formats' own words.
    "settings/ProfileStore.cpp", "settings/ProfileStore.h", "settings/QtProfileStore.cpp",
    "settings/IniSplice.cpp", "settings/DrillContent.cpp", "settings/MicrophoneProfile.cpp",
    "scores/ScoreFile.cpp", "scores/TopScores.cpp",
    # SQL and the history's own tables.
    "history/HistoryDb.cpp", "history/LearnTables.cpp", "history/HistoryAggregates.cpp",
    # The command line speaks to a terminal, in English like the program's options.
    "settings/CommandLine.cpp", "app/main.cpp", "app/SingleCopy.cpp", "app/StartupProbe.cpp",
    # Drawn pictures: the letters are part of the artwork.
    "resources/artwork/ToolbarArt.cpp", "resources/artwork/ProgramIcon.cpp", "resources/artwork/Labels.cpp",
    # Sound libraries' names and their diagnostics on standard error.
    "sound/SoundModule.cpp", "sound/sdl/SdlAudio.cpp", "sound/sdl/SdlCapture.cpp", "sound/alsa/AlsaSeqOut.cpp",
    "sound/SoundConfig.h", "sound/SeqInput.h", "sound/fluid/FluidSynthOut.cpp",
    # Font faces.
    "app/Fonts.cpp",
    # The names of items as the practice history stores them: English in
    # every language.
    "drills/grandstaff/GrandStaffPractice.cpp", "drills/keysignature/KeySignaturePractice.cpp",
}
# Names of fonts, which stay what they are in every language.
FONT_NAMES = {"MS Sans Serif", "Noto Music", "Arial", "Times New Roman"}
# Words that a line may carry to say why its text stays as it is.
LINE_MARK = "untranslated:"

CALLS = re.compile(r"\b(?:tr|translate|Tr|TrLatin1|TONALIS_TEXT|QT_TRANSLATE_NOOP|QT_TR_NOOP)\s*\(")
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def is_words(text):
    words = re.findall(r"[A-Za-z]{2,}", text)
    if len(words) >= 2 and " " in text.strip():
        return True
    return len(words) == 1 and re.fullmatch(r"&?[A-Z][a-z]+[.:?!]|&?[A-Z][a-z]+\.\.\.", text) is not None


def table_texts(path):
    texts = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.search(r'QT_TRANSLATE_NOOP3?\("[^"]*", "((?:[^"\\]|\\.)*)"[,)]', line)
            if m:
                texts.add(m.group(1))
    return texts


def strip_comments(text):
    """The code with its comments blanked out (line breaks kept), literals intact."""
    out = []
    i, n = 0, len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif text[i] == '"' or text.startswith('R"', i):
            m = LITERAL.match(text, i)
            if not m:
                out.append(text[i])
                i += 1
                continue
            out.append(m.group(0))
            i = m.end()
        elif text[i] == "'":
            m = re.match(r"'(?:[^'\\\n]|\\.)*'", text[i:])
            j = i + (m.end() if m else 1)
            out.append(text[i:j])
            i = j
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


SEQUENCE = re.compile(r'"(?:[^"\\\n]|\\.)*"(?:\s*"(?:[^"\\\n]|\\.)*")*')


def unescape(body):
    return body.replace("\\n", "\n").replace('\\"', '"').replace("\\t", "\t").replace("\\\\", "\\")


def in_translating_call(code, at):
    """Whether position `at` lies inside the parentheses of a translating call."""
    for call in reversed(list(CALLS.finditer(code, max(0, at - 2000), at))):
        depth = 1
        i = call.end()
        while i < at:
            c = code[i]
            if c == '"':
                m = LITERAL.match(code, i)
                i = m.end() if m else i + 1
                continue
            if c == "(":
                depth += 1
            elif c == ")":
                depth -= 1
                if depth == 0:
                    break
            i += 1
        if depth > 0:
            return True
    return False


def known_text(text, known):
    if text in known:
        return True
    # A menu text with its key, a drop-down list's lines.
    if "\t" in text and text.split("\t")[0] in known:
        return True
    lines = [l for l in text.split("\n") if l]
    return "\n" in text and all(l in known or not is_words(l) for l in lines)


def main():
    src, tables = sys.argv[1], sys.argv[2]
    known = {unescape(t) for t in table_texts(tables)}
    failures = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            if rel in ALLOWED_FILES:
                continue
            with open(path, encoding="utf-8") as f:
                raw = f.read()
            lines = raw.split("\n")
            code = strip_comments(raw)
            # A mark covers its own line and the statement that follows it,
            # up to its semicolon.
            covered = [False] * (len(lines) + 1)
            code_lines = code.split("\n")
            for k, line in enumerate(lines):
                if LINE_MARK not in line:
                    continue
                covered[k] = True
                j = k if code_lines[k].strip() else k + 1
                while j < len(code_lines):
                    covered[j] = True
                    if ";" in code_lines[j]:
                        break
                    j += 1
            for m in SEQUENCE.finditer(code):
                line_start = code.rfind("\n", 0, m.start()) + 1
                if code[line_start:m.start()].lstrip().startswith("#"):
                    continue
                first = code.count("\n", 0, m.start())
                last = code.count("\n", 0, m.end())
                if any(covered[k] for k in range(first, last + 1)):
                    continue
                text = unescape("".join(re.findall(r'"((?:[^"\\\n]|\\.)*)"', m.group(0))))
                if not is_words(text) or text in FONT_NAMES or known_text(text, known) or in_translating_call(code, m.start()):
                    continue
                failures.append(f"{rel}:{first + 1}: {m.group(0)[:100]}")
    if failures:
        print("Texts that reach the screen untranslated (translate them, or say why not with a "
              f"'// {LINE_MARK} why' on the line or above its statement):")
        print("\n".join(failures))
        return 1
    print("every text goes through the translation")
    return 0


if __name__ == "__main__":
    sys.exit(main())
