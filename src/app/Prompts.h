#pragma once

// Every modal question, message and result the program shows goes through this
// one interface, so whole flows can be scripted in tests.

#include <string>

namespace tonalis {

enum class MessageIcon { None, Stop, Question, Warning, Information };
enum class MessageButtons { Ok, YesNo, OkCancel, YesNoCancel };
enum class MessageResult { Ok, Yes, No, Cancel };

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual MessageResult message(const std::string& text, MessageIcon icon,
                                  MessageButtons buttons) = 0;
    // The end-of-run result dialog: the message line over the second line.
    virtual void showResult(const std::string& message, const std::string& second) = 0;
};

}  // namespace tonalis
