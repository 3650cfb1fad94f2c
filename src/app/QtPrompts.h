#pragma once

#include "app/Prompts.h"

namespace tonalis {

// Message boxes and the result dialog over the window that is active now.
class QtPrompts final : public Prompts {
public:
    MessageResult message(const std::string& text, MessageIcon icon, MessageButtons buttons) override;
    void showResult(const std::string& message, const std::string& second) override;
};

}  // namespace tonalis
