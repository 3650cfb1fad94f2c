#pragma once

// Every prompt of the program through one object: the run cycle's, the score
// commands' and the Options command's.

#include "drill/Prompts.h"
#include "options/OptionsPrompts.h"
#include "scores/ClassroomPrompts.h"
#include "scores/ScorePrompts.h"

namespace tonalis {

class AppPrompts : public Prompts, public ScorePrompts, public OptionsPrompts, public ClassroomPrompts {};

}  // namespace tonalis
