#pragma once
// A test on a club's computer, which is Dutch: the C library's language (what printf and
// strtod, and libraries that use them, take for the decimal sign) set to nl_NL.UTF-8 for as
// long as the object lives, as a program has it once Qt has started on such a machine.
// A test executable without a Qt application keeps the "C" language otherwise, whatever
// LANG says, and would never see a number read or written the Dutch way.
#include <clocale>
#include <string>

namespace tlm::toets {

class NederlandseTaal {
public:
    NederlandseTaal() {
        const char* oud = std::setlocale(LC_ALL, nullptr);
        m_oud = oud ? oud : "C";
        m_actief = std::setlocale(LC_ALL, "nl_NL.UTF-8") != nullptr;
    }
    ~NederlandseTaal() { std::setlocale(LC_ALL, m_oud.c_str()); }
    NederlandseTaal(const NederlandseTaal&) = delete;
    NederlandseTaal& operator=(const NederlandseTaal&) = delete;
    // True when the machine has the language and it is in force (its decimal sign a comma).
    bool actief() const {
        const std::lconv* l = std::localeconv();
        return m_actief && l && l->decimal_point && l->decimal_point[0] == ',';
    }

private:
    std::string m_oud;
    bool m_actief = false;
};

}  // namespace tlm::toets

// Stops the test when the machine lacks the language (scripts/install-deps makes it).
#define TLM_VEREIS_NEDERLANDSE_TAAL(taal)                                                                 \
    if (!(taal).actief()) GTEST_FAIL() << "de taal nl_NL.UTF-8 ontbreekt op deze machine; "              \
                                          "scripts/install-deps maakt hem aan"
