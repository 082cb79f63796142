#pragma once
// The board operations that the notice overview calls, on the seating program's board.

#include "modMeldingen.h"

#include <functional>

namespace seatora {

struct Staat;

class SeatoraAfmeldBord : public afmelding::AfmeldBord {
public:
    // `ververs` shows the window's state again after the run.
    SeatoraAfmeldBord(Staat& st, std::function<void()> ververs) : m_st(st), m_ververs(std::move(ververs)) {}
    int EmailAfm_1(const afmelding::Verwerking& v, const QString& id) override;
    int EmailAfm_2(const afmelding::Verwerking& v, const QString& id) override;
    int EmailAfm_3(const afmelding::Verwerking& v, const QString& idBlijft, const QString& invaller) override;
    void NaVerwerking() override;
    std::vector<Paar> GeplaatsteParen() const override;
    bool HeeftRegels() const override;

private:
    Staat& m_st;
    std::function<void()> m_ververs;
};

}  // namespace seatora
