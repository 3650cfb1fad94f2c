#pragma once

// File modes that bind, even for the superuser: while a ModesBind lives, the
// calling thread gives up the capabilities that pass over them
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER) from its effective set,
// and takes them back after. A user without them needs nothing.

#include <string>

namespace tonalis::testing {

class ModesBind {
public:
    ModesBind();
    ~ModesBind();
    ModesBind(const ModesBind&) = delete;
    ModesBind& operator=(const ModesBind&) = delete;

    // Whether a file of mode 0444 now refuses writing; see whyNot().
    bool binding() const { return whyNot_.empty(); }
    const std::string& whyNot() const { return whyNot_; }

private:
    bool dropped_ = false;
    unsigned effective_ = 0;
    std::string whyNot_;
};

}  // namespace tonalis::testing
