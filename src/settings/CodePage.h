#pragma once

// Texts between UTF-8, in which the file system and the system's error
// words come, and the 8-bit code page (ISO 8859-1) of the profile and the
// messages.

#include <string>

namespace tonalis {

// ISO 8859-1 bytes as UTF-8, for a name offered as a file name.
std::string Latin1ToUtf8(const std::string& latin1);
// UTF-8 as ISO 8859-1, '?' for what it lacks: a path or file name in a message.
std::string Utf8ToLatin1(const std::string& utf8);
// The system's words for an errno value, which it gives in UTF-8, as a
// message shows them.
std::string ErrorTextLatin1(int error);

}  // namespace tonalis
