#pragma once
// The board operations that the notice overview calls, on the shared board of the program
// it runs in (the seating program or the absence-list editor).

#include "modMeldingen.h"

#include <functional>

namespace afmelding {

struct BordStaat;

class BordAfmeldBord : public AfmeldBord {
public:
    // `ververs` shows the window's state again after the run.
    BordAfmeldBord(BordStaat& st, std::function<void()> ververs) : m_st(st), m_ververs(std::move(ververs)) {}
    int EmailAfm_1(const Verwerking& v, const QString& id) override;
    int EmailAfm_2(const Verwerking& v, const QString& id) override;
    int EmailAfm_3(const Verwerking& v, const QString& idBlijft, const QString& invaller) override;
    void NaVerwerking() override;
    std::vector<Paar> GeplaatsteParen() const override;
    bool HeeftRegels() const override;

private:
    BordStaat& m_st;
    std::function<void()> m_ververs;
};

}  // namespace afmelding

namespace seatora {
using SeatoraAfmeldBord = afmelding::BordAfmeldBord;
}
